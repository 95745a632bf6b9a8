/*
 * Links any number of click listeners to the one button on the view's object. The button is hooked
 * when a listener registers and released when the last one leaves.
 */
#include "economy/views/ClickableItemView.h"

#include "engine/scene/SceneObject.h"

namespace Bramblewick::Jov::Core::Economy {

void ClickableItemView::RegisterCallback(const AsyncNavigationSystem::CellCallback& callback) {
    m_button = Object().Get<Button>();
    // Removing first keeps a single subscription; otherwise two listeners would make one click
    // raise the event twice.
    m_button->OnClick.Remove(this, &ClickableItemView::ButtonClicked);
    m_button->OnClick.Add(this, &ClickableItemView::ButtonClicked);
    _onClick.Add(callback.Owner, callback.Function);
}

void ClickableItemView::UnregisterCallback(const AsyncNavigationSystem::CellCallback& callback) {
    _onClick.RemoveLatest(callback.Owner);
    // The button is null until the first registration, and an unregister may come before that.
    if (m_button && _onClick.Empty()) {
        m_button->OnClick.Remove(this, &ClickableItemView::ButtonClicked);
    }
}

} // namespace Bramblewick::Jov::Core::Economy
