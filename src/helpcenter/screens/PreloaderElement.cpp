/*
 * Shows loading and error messages, and hides an error by itself after a delay. `Show` cancels
 * pending hides, shows the element and passes on to `State`, which sets text and colours. The
 * colours depend on the stored state, so a new theme can be applied at any time.
 */
#include "helpcenter/screens/PreloaderElement.h"

#include "engine/async/Waits.h"
#include "helpcenter/localisation/Localisation.h"

namespace Bramblewick::JovCenterTool {

namespace {

constexpr float ErrorSeconds = 5;

} // namespace

void PreloaderElement::Describe(Fields<PreloaderElement>& fields) {
    fields.Inherit<BaseElement>().Add("_loadingTextField", &PreloaderElement::_loadingTextField);
}

void PreloaderElement::Show(PreloaderState state) {
    // Without this, an error shown at 0 seconds would hide a loading message that replaced it at 3
    // seconds when its own 5 seconds ran out.
    _scheduledHides.StopAll();
    BaseElement::Show();
    State(state);
}

void PreloaderElement::Show(std::string_view customLoadingText) {
    Show(PreloaderState::Loading);
    // Must follow `Show`, which writes the plain loading text.
    _loadingTextField->SetText(fmt::format("{0}: {1}", Localisation::GetString("loading"), customLoadingText));
}

void PreloaderElement::State(PreloaderState state) {
    _state = state;
    switch (state) {
    case PreloaderState::Error:
        _loadingTextField->SetText(Localisation::GetString("loading_error"));
        TriggerAutoHide(ErrorSeconds);
        break;
    case PreloaderState::Loading:
        _loadingTextField->SetText(Localisation::GetString("loading"));
        break;
    // Only empties the text; the element itself is hidden by `Hide`.
    case PreloaderState::Hidden:
        _loadingTextField->SetText("");
        break;
    default:
        return;
    }
    ApplyStateColors();
}

void PreloaderElement::TriggerAutoHide(float delay) {
    _scheduledHides.Start(HideAfter(delay));
}

// An error may already be on show when the element starts, and keeps its colours then.
void PreloaderElement::ApplyTheme() {
    // Applies the loading colour, which `ApplyStateColors` then replaces if the state is an error.
    Style(_loadingTextField, Theme().TitleFont(), Theme().BodyFontSize(), Theme().PreloaderLoadingForegroundColor());
    ApplyStateColors();
}

Routine PreloaderElement::HideAfter(float delay) {
    co_await Seconds(delay);
    Hide();
}

void PreloaderElement::ApplyStateColors() {
    const bool failed = _state == PreloaderState::Error;
    SetBackgroundColor(failed ? Theme().PreloaderErrorBackgroundColor() : Theme().PreloaderLoadingBackgroundColor());
    Tint(_loadingTextField,
         failed ? Theme().PreloaderErrorForegroundColor() : Theme().PreloaderLoadingForegroundColor());
}

} // namespace Bramblewick::JovCenterTool
