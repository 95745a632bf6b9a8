/*
 * Passes a button's clicks on to the registered callbacks, and listens to the button only while
 * there are callbacks.
 */
#include "ui/navigation/cells/BaseClickableCell.h"

#include "engine/core/Log.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void BaseClickableCell::Describe(Fields<BaseClickableCell>& fields) {
    fields.Add("button", &BaseClickableCell::_button);
}

void BaseClickableCell::RegisterCallback(const CellCallback& callback) {
    // Removed before it is added, so that several registrations leave one listener and a click is
    // raised once.
    _button->OnClick.Remove(this, &BaseClickableCell::OnButtonClicked);
    _button->OnClick.Add(this, &BaseClickableCell::OnButtonClicked);
    _onClick.Add(callback.Owner, callback.Function);
}

void BaseClickableCell::UnregisterCallback(const CellCallback& callback) {
    _onClick.RemoveLatest(callback.Owner);
    // At teardown the button may already be gone.
    if (_button && _onClick.Empty()) {
        _button->OnClick.Remove(this, &BaseClickableCell::OnButtonClicked);
    }
}

void BaseClickableCell::OnButtonClicked() {
    Log::Info("Button clicked!");
    _onClick.Raise(this, 0);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
