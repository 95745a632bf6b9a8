#pragma once

#include "backend/core/facade/Singleton.h"
#include "game/popups/PopUp.h"
#include "game/popups/PopupTypes.h"
#include "merge/model/surroundings/Surroundings.h"

#include <deque>
#include <map>

namespace Bramblewick {

/// Shows the game scene's popups one at a time; the others wait, inactive, in the order of their coming.
/// A popup whose template is missing is logged as an error and not shown.
class PopupManager : public FernholdApi::Singleton::Singleton<PopupManager>, public MergePackage::IMergePopups {
public:
    struct Entry {
        Ref<SceneObject> Object;
        PopupTypes Type = PopupTypes::None;
    };

    static void Describe(Fields<PopupManager>& fields);

    /// Not raised for a popup that had to wait.
    Event<PopupTypes> OnPopupDisplayed;
    /// Raised when the next popup, if there is one, is current already.
    Event<PopupTypes> OnPopupDismissed;
    Event<PopupTypes> OnLastPopupDismissed;

    void ShowOutOfEnergyPopup() { Show(PopupTypes::OutOfEnergy); }
    void ShowTaskPopup() { Show(PopupTypes::Task); }
    void ShowHowToPlayPopup() { Show(PopupTypes::HowToPlay); }
    /// After the first area, its dismissal brings up the tutorial's play arrow.
    void ShowAreaCompletePopup() override;
    void ShowFakeAd(const std::string& currencyName, int currencyAmount);
    /// False, with `instance` untouched and nothing logged, when the type has no template.
    bool ShowPopup(PopupTypes type, Ref<PopUp>& instance);

    /// With nothing shown, it still raises the events, with `None`.
    void DismissPopup();
    void DismissAllPopups();

    [[nodiscard]] bool HasPopup() const { return static_cast<bool>(_currentPopup.Object); }
    /// Current or waiting.
    [[nodiscard]] bool HasPopupTypeActive(PopupTypes popupType) const;
    [[nodiscard]] bool IsPopupQueued(PopupTypes popupType) const;
    [[nodiscard]] PopupTypes CurrentPopupType() const { return _currentPopupType; }
    [[nodiscard]] const Entry& CurrentPopup() const { return _currentPopup; }

    static void SetPopupActive(SceneObject& popupToHide, bool active) { popupToHide.SetActive(active); }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    static constexpr const char* POPUP_RES_DIR = "Popups/";

    void Show(PopupTypes type);
    [[nodiscard]] Ref<SceneObject> Create(PopupTypes type) const;
    void MakeCurrent(const Entry& popup);
    void CheckDisplayPopup(const Ref<SceneObject>& newPopup, PopupTypes popupType);

    template <class T>
    static Ref<T> GetResourceOfType(PopupTypes type);
    Ref<PopUp> GetAndCacheTemplate(PopupTypes type);

    Ref<SceneObject> _popupContainer;
    PopupTypes _currentPopupType = PopupTypes::None;
    std::deque<Entry> _popupQueue;
    Entry _currentPopup;
    std::map<PopupTypes, Ref<PopUp>> _typeToTemplateCache;
};

} // namespace Bramblewick
