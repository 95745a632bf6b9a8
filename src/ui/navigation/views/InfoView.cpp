/*
 * Shows a text and pops itself at a click on its close button, with an empty result.
 */
#include "ui/navigation/views/InfoView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void InfoView::Describe(Fields<InfoView>& fields) {
    fields.Inherit<AnimationViewController>().Add("text", &InfoView::_text).Add("closeButton", &InfoView::_closeButton);
}

InfoView& InfoView::Setup(std::string_view text) {
    _text->SetText(text);
    return *this;
}

Async<std::any> InfoView::Behaviour() {
    // Cancellation leaves the coroutine here, so the `Pop` below follows a click alone.
    co_await _closeButton->NextClick(CancelToken());
    Pop();
    co_return {};
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
