/*
 * Shows a number and lets it run to each new value over a set time. _value is the target and
 * _displayedValue the number on the label, so a count that is cut short continues from what the
 * player sees.
 */
#include "merge/view/currency/CurrencyDisplay.h"

#include "engine/async/Waits.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "merge/model/config/SettingsController.h"

namespace Bramblewick::MergePackage {

void CurrencyDisplay::Describe(Fields<CurrencyDisplay>& fields) {
    fields.Add("value", &CurrencyDisplay::value).Add("_animObject", &CurrencyDisplay::_animObject);
}

void CurrencyDisplay::ResetState() {
    value->SetText("");
}

void CurrencyDisplay::SetValue(int newValue, bool animate) {
    const bool first = std::exchange(_value, newValue) == NoValue;
    // The old count has to stop first, or two routines would write the label. If a count from 100
    // to 200 is stopped at 150 by a new value of 300, the next one starts at 150.
    _currencyDisplayRoutine.Stop();
    if (first || newValue == _displayedValue) {
        Display(newValue);
    } else {
        _currencyDisplayRoutine = StartRoutine(Count(animate));
    }
}

Routine CurrencyDisplay::Count(bool animate) {
    const int start = _displayedValue;
    if (start < _value && animate && _animObject) {
        _animObject->SetActive(false);
        _animObject->SetActive(true);
    }
    const float duration = SettingsController::Settings().EconomyDisplaySettings.CoinAnimTime;
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        // Interpolates in double because a float cannot hold every whole number above 16,777,216.
        Display(ClampCast<int>(Lerp<double>(start, _value, t / duration)));
        co_await NextFrame();
    }
    // Ends on the exact value whatever the last frame's length; with a duration of 0 this is the
    // only step.
    Display(_value);
}

void CurrencyDisplay::Display(int number) {
    _displayedValue = number;
    value->SetText(std::to_string(number));
}

} // namespace Bramblewick::MergePackage
