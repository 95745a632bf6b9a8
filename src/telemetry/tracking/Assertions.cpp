/*
 * Checks values against configured rules and names the rules' fields for `Fields`. The four number
 * types share `Holds`, which applies the selected rule to the list; floats pass `Approximately` as
 * their equality, and the others compare exactly. Booleans and texts have rules of their own.
 */
#include "telemetry/tracking/Assertions.h"

namespace Bramblewick::Jov::Core::Tracking {

namespace {

bool Approximately(float a, float b) {
    constexpr float SmallestTolerance = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance follows the larger magnitude: near 1000 it is about 0.001, so 1000.0005 equals
    // 1000 and 1000.01 does not. The tiny floor is needed because the comparison is strict:
    // without it, 0 would not equal 0.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), SmallestTolerance);
}

template <class Number, class Equal = std::equal_to<>>
bool Holds(NumberAssertion rule, const std::vector<Number>& list, const Number& value, Equal equal = {}) {
    switch (rule) {
    case NumberAssertion::LessThanOrEqual:
        // `equal` matters for floats: a value a hair above the bound still passes.
        return std::ranges::all_of(list, [&](const Number& entry) { return value <= entry || equal(value, entry); });
    case NumberAssertion::GreaterThanOrEqual:
        return std::ranges::all_of(list, [&](const Number& entry) { return value >= entry || equal(value, entry); });
    case NumberAssertion::PossibleValues:
        return std::ranges::any_of(list, [&](const Number& entry) { return equal(value, entry); });
    }
    // Reached only when the rule is none of the enum's values; no number keeps such a rule.
    return false;
}

} // namespace

bool BoolAssertions::Assert(bool value) const {
    // For `IsFalse` the right side is false, so a false value passes and a true one fails.
    return value == (SelectedAssertion == AvailableAssertions::IsTrue);
}

bool IntAssertions::Assert(int32_t value) const {
    return Holds(SelectedAssertion, IntList, value);
}

bool LongAssertions::Assert(int64_t value) const {
    return Holds(SelectedAssertion, LongList, value);
}

bool FloatAssertions::Assert(float value) const {
    return Holds(SelectedAssertion, FloatList, value, Approximately);
}

bool DecimalAssertions::Assert(const Decimal& value) const {
    return Holds(SelectedAssertion, DecimalList, value);
}

bool StringAssertions::Assert(const std::optional<std::string>& value) const {
    if (!value) {
        return false;
    }
    // `IsNotEmpty` ignores the list. Otherwise the text must be in it, so an empty list rejects
    // every text, and an empty text passes only when it is listed.
    return SelectedAssertion == AvailableAssertions::IsNotEmpty ? !value->empty()
                                                                : std::ranges::count(StringList, *value) > 0;
}

void BoolAssertions::Describe(Fields<BoolAssertions>& fields) {
    fields.Add("SelectedAssertion", &BoolAssertions::SelectedAssertion);
}

void IntAssertions::Describe(Fields<IntAssertions>& fields) {
    fields.Add("SelectedAssertion", &IntAssertions::SelectedAssertion).Add("IntList", &IntAssertions::IntList);
}

void LongAssertions::Describe(Fields<LongAssertions>& fields) {
    fields.Add("SelectedAssertion", &LongAssertions::SelectedAssertion).Add("LongList", &LongAssertions::LongList);
}

void FloatAssertions::Describe(Fields<FloatAssertions>& fields) {
    fields.Add("SelectedAssertion", &FloatAssertions::SelectedAssertion).Add("FloatList", &FloatAssertions::FloatList);
}

void DecimalAssertions::Describe(Fields<DecimalAssertions>& fields) {
    fields.Add("SelectedAssertion", &DecimalAssertions::SelectedAssertion)
        .Add("DecimalList", &DecimalAssertions::DecimalList);
}

void StringAssertions::Describe(Fields<StringAssertions>& fields) {
    fields.Add("SelectedAssertion", &StringAssertions::SelectedAssertion)
        .Add("StringList", &StringAssertions::StringList);
}

} // namespace Bramblewick::Jov::Core::Tracking
