#pragma once

#include "economy/views/UIItemView.h"
#include "engine/ui/controls/Button.h"
#include "ui/navigation/cells/IClickableCell.h"

namespace Bramblewick::Jov::Core::Economy {

/// An item view that reports the clicks of the button on its object, as button 0.
class ClickableItemView : public UIItemView, public AsyncNavigationSystem::IClickableCell {
public:
    void RegisterCallback(const AsyncNavigationSystem::CellCallback& callback) override;
    void UnregisterCallback(const AsyncNavigationSystem::CellCallback& callback) override;
    void ButtonClicked() { _onClick.Raise(this, 0); }

private:
    Ref<Button> m_button;
    AsyncNavigationSystem::CellClickEvent _onClick;
};

} // namespace Bramblewick::Jov::Core::Economy
