#pragma once

#include "engine/ui/layout/LineLayout.h"
#include "helpcenter/async/LockedEvent.h"
#include "helpcenter/elements/ElementCollection.h"
#include "helpcenter/elements/ElementFactory.h"
#include "helpcenter/views/IViewModel.h"

namespace Bramblewick::JovCenterTool {

class NavigationController;

/// A screen of the help center: a column of elements that hangs from the top of its parent.
class ViewController : public Component {
public:
    LockedEvent<> OnWillShow;
    LockedEvent<> OnShown;
    LockedEvent<> OnWillHide;
    LockedEvent<> OnHidden;
    ViewModelPtr Model;

    virtual void Show();
    virtual void Hide();

    ElementCollection& Collection() { return _collection; }
    /// Works on the help center's element source.
    ElementFactory& Factory();

protected:
    /// The help center's view stack.
    static NavigationController& Navigation();

    /// Runs at creation, before the view is laid out.
    virtual void OnAwake() {}
    void OnDestroyed() override;
    void OnEnabled() override { TriggerOnShown(); }
    void OnDisabled() override { TriggerOnHidden(); }

    void TriggerOnWillShow() { OnWillShow.Raise(); }
    void TriggerOnShown() { OnShown.Raise(); }
    void TriggerOnWillHide() { OnWillHide.Raise(); }
    void TriggerOnHidden() { OnHidden.Raise(); }

private:
    void OnCreated() final;

    ElementCollection _collection;
    std::optional<ElementFactory> _factory;
    Ref<VerticalLayout> _layoutGroup;
};

} // namespace Bramblewick::JovCenterTool
