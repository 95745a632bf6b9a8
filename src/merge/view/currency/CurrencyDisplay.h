#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Bramblewick {
class Label;
class SceneObject;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// A number that counts up or down to its new value.
class CurrencyDisplay : public Component {
public:
    static constexpr int NoValue = -1;

    void Initialise() { ResetState(); }
    /// Empties the label. The value stays.
    void ResetState();
    /// The very first value shows at once. With `animate`, a rise also pulses.
    void SetValue(int newValue, bool animate);
    /// The number that it shows or counts towards; `NoValue` before the first.
    [[nodiscard]] int GetValue() const { return _value; }

    static void Describe(Fields<CurrencyDisplay>& fields);

private:
    Routine Count(bool animate);
    void Display(int number);

    Ref<Label> value;
    Ref<SceneObject> _animObject;
    int _value = NoValue;
    int _displayedValue = 0;
    RoutineHandle _currencyDisplayRoutine;
};

} // namespace Bramblewick::MergePackage
