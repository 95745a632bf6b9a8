/*
 * Keeps one current popup and a queue of waiting ones. Each way of showing a popup instantiates a
 * template under `_popupContainer` and ends in CheckDisplayPopup, which makes the popup current if
 * nothing is shown and otherwise deactivates and queues it. DismissPopup hides the current one and
 * promotes the front of the queue. The manager also registers itself with Surroundings and opens
 * the out-of-energy popup on the merge controller's event.
 */
#include "game/popups/PopupManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/host/BootManager.h"
#include "game/popups/AdPopup.h"
#include "game/resources/ResourceController.h"
#include "game/tutorial/TutorialController.h"
#include "merge/model/MergeController.h"

namespace Bramblewick {

using MergePackage::Surroundings;

namespace {

constexpr int LastLevelWithPlayArrow = 2;

} // namespace

void PopupManager::Describe(Fields<PopupManager>& fields) {
    fields.Add("_popupContainer", &PopupManager::_popupContainer)
        .Method("ShowOutOfEnergyPopup", &PopupManager::ShowOutOfEnergyPopup)
        .Method("ShowTaskPopup", &PopupManager::ShowTaskPopup)
        .Method("ShowHowToPlayPopup", &PopupManager::ShowHowToPlayPopup);
}

void PopupManager::OnCreated() {
    Surroundings::Current().Popups = this;
}

void PopupManager::OnStart() {
    Scenes::KeepAcrossScenes(&Object());
    Surroundings::HostedController().OnOutOfEnergy.Add(this, &PopupManager::ShowOutOfEnergyPopup);
}

void PopupManager::ShowAreaCompletePopup() {
    Show(PopupTypes::AreaComplete);
    const Ref<TutorialController> tutorial = TutorialController::Instance();
    if (tutorial && BootManager::Instance()->PlayerState().CurrentLevel <= LastLevelWithPlayArrow) {
        OnPopupDismissed.Add(tutorial.Get(), &TutorialController::ShowPlayArrowAfterAreaComplete);
    }
}

void PopupManager::ShowFakeAd(const std::string& currencyName, int currencyAmount) {
    // Created here and not through Show, because the ad must have its reward before it can be
    // displayed.
    if (const Ref<SceneObject> popup = Create(PopupTypes::FakeAd)) {
        popup->Get<AdPopup>()->Init(currencyName, currencyAmount);
        CheckDisplayPopup(popup, PopupTypes::FakeAd);
    }
}

bool PopupManager::ShowPopup(PopupTypes type, Ref<PopUp>& instance) {
    const Ref<PopUp> original = GetAndCacheTemplate(type);
    if (!original) {
        return false;
    }
    // The caller's reference is filled before the popup is displayed, so it is already valid when
    // listeners of OnPopupDisplayed run.
    instance = Instantiate(original, _popupContainer);
    CheckDisplayPopup(&instance->Object(), type);
    return true;
}

void PopupManager::DismissPopup() {
    // Empties the slot before anything else; the local copy still supplies the object to hide and
    // the type for the events. With A shown and B and C waiting, A is hidden, B becomes current,
    // OnPopupDismissed is raised for A, and C stays queued.
    const Entry dismissed = std::exchange(_currentPopup, {});
    _currentPopupType = PopupTypes::None;
    if (dismissed.Object) {
        dismissed.Object->Get<PopUp>()->HidePopup();
    }
    // Nothing is current while these events are raised, so a popup opened by a listener is
    // displayed directly instead of being queued.
    if (_popupQueue.empty()) {
        OnPopupDismissed.Raise(dismissed.Type);
        OnLastPopupDismissed.Raise(dismissed.Type);
        return;
    }
    const Entry next = _popupQueue.front();
    _popupQueue.pop_front();
    MakeCurrent(next);
    OnPopupDismissed.Raise(dismissed.Type);
}

void PopupManager::DismissAllPopups() {
    // Each pass promotes the next waiting popup, which the following pass then hides. Waiting
    // popups are thus activated briefly, and each raises its own OnPopupDismissed.
    while (HasPopup() || !_popupQueue.empty()) {
        DismissPopup();
    }
}

bool PopupManager::HasPopupTypeActive(PopupTypes popupType) const {
    // With nothing shown the current type is `None`, so asking for `None` gives true.
    return _currentPopup.Type == popupType || IsPopupQueued(popupType);
}

bool PopupManager::IsPopupQueued(PopupTypes popupType) const {
    return Lists::Contains(_popupQueue, popupType, &Entry::Type);
}

void PopupManager::Show(PopupTypes type) {
    if (const Ref<SceneObject> popup = Create(type)) {
        CheckDisplayPopup(popup, type);
    }
}

template <class T>
Ref<T> PopupManager::GetResourceOfType(PopupTypes type) {
    return JOV::Framework::Resources::ResourceController::Instance()->GetResource<T>(POPUP_RES_DIR + EnumName(type));
}

Ref<SceneObject> PopupManager::Create(PopupTypes type) const {
    const Ref<SceneObject> original = GetResourceOfType<SceneObject>(type);
    if (!original) {
        Log::Error("There is no popup template \"{0}{1}\"", POPUP_RES_DIR, EnumName(type));
        return nullptr;
    }
    return Instantiate(original, _popupContainer);
}

void PopupManager::MakeCurrent(const Entry& popup) {
    // The slot is filled before activation, so code that runs when the popup is enabled already
    // finds it current.
    _currentPopup = popup;
    _currentPopupType = popup.Type;
    popup.Object->SetActive(true);
}

void PopupManager::CheckDisplayPopup(const Ref<SceneObject>& newPopup, PopupTypes popupType) {
    if (HasPopup()) {
        _popupQueue.push_back({newPopup, popupType});
        newPopup->SetActive(false);
        return;
    }
    MakeCurrent({newPopup, popupType});
    OnPopupDisplayed.Raise(popupType);
}

Ref<PopUp> PopupManager::GetAndCacheTemplate(PopupTypes type) {
    if (const auto known = _typeToTemplateCache.find(type); known != _typeToTemplateCache.end()) {
        return known->second;
    }
    const Ref<SceneObject> object = Templates::Find(POPUP_RES_DIR + EnumName(type));
    const Ref<PopUp> original = object ? object->Get<PopUp>() : nullptr;
    // Only successful lookups are cached; a missing template, or one without a PopUp component, is
    // looked up again next time.
    if (original) {
        _typeToTemplateCache[type] = original;
    }
    return original;
}

} // namespace Bramblewick
