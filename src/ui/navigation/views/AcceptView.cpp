/*
 * Offers two buttons as actions and turns the one that ran into a bool result. `Setup` fills the
 * label, and `Behaviour` pops the view once `RunAsync` has returned.
 */
#include "ui/navigation/views/AcceptView.h"

#include "ui/navigation/actions/ViewActions.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void AcceptView::Describe(Fields<AcceptView>& fields) {
    fields.Inherit<AnimationViewController>()
        .Add("text", &AcceptView::_text)
        .Add("acceptButton", &AcceptView::_acceptButton)
        .Add("declineButton", &AcceptView::_declineButton);
}

AcceptView& AcceptView::Setup(std::string_view text) {
    _text->SetText(text);
    return *this;
}

Async<std::any> AcceptView::Behaviour() {
    // Stays false unless the accept action runs. Declared before `actions`, so it outlives the
    // lambdas that refer to it.
    bool accepted = false;
    ViewActions actions(CancelToken(), ViewPath(), /*handlesInteractive=*/false, /*deeplinkingAllowed=*/false);
    actions.AddAction(_acceptButton->NextClick(actions.Token()), [&accepted] { accepted = true; }, "Accept");
    actions.AddAction(_declineButton->NextClick(actions.Token()), [&accepted] { accepted = false; }, "Decline");
    co_await actions.RunAsync();
    Pop();
    co_return accepted;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
