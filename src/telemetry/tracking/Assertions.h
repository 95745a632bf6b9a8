#pragma once

#include "engine/core/Decimal.h"
#include "engine/data/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Bramblewick::Jov::Core::Tracking {

// Each of these is one rule for a tracked value; `Assert` tells whether a value keeps it.

struct BoolAssertions {
    enum class AvailableAssertions { IsTrue = 0, IsFalse = 1 };

    AvailableAssertions SelectedAssertion{};

    [[nodiscard]] bool Assert(bool value) const;
    static void Describe(Fields<BoolAssertions>& fields);
};

/// A bound must hold against every entry of the list, so an empty list passes it; it fails `PossibleValues`.
enum class NumberAssertion { LessThanOrEqual = 0, GreaterThanOrEqual = 1, PossibleValues = 2 };

struct IntAssertions {
    using AvailableAssertions = NumberAssertion;

    AvailableAssertions SelectedAssertion{};
    std::vector<int32_t> IntList;

    [[nodiscard]] bool Assert(int32_t value) const;
    static void Describe(Fields<IntAssertions>& fields);
};

struct LongAssertions {
    using AvailableAssertions = NumberAssertion;

    AvailableAssertions SelectedAssertion{};
    std::vector<int64_t> LongList;

    [[nodiscard]] bool Assert(int64_t value) const;
    static void Describe(Fields<LongAssertions>& fields);
};

/// Values that differ by less than a millionth of the larger one count as equal.
struct FloatAssertions {
    using AvailableAssertions = NumberAssertion;

    AvailableAssertions SelectedAssertion{};
    std::vector<float> FloatList;

    [[nodiscard]] bool Assert(float value) const;
    static void Describe(Fields<FloatAssertions>& fields);
};

struct DecimalAssertions {
    using AvailableAssertions = NumberAssertion;

    AvailableAssertions SelectedAssertion{};
    std::vector<Decimal> DecimalList;

    [[nodiscard]] bool Assert(const Decimal& value) const;
    static void Describe(Fields<DecimalAssertions>& fields);
};

/// Comparison is case-sensitive, and a missing text keeps neither rule.
struct StringAssertions {
    enum class AvailableAssertions { PossibleValues = 0, IsNotEmpty = 1 };

    AvailableAssertions SelectedAssertion{};
    std::vector<std::string> StringList;

    [[nodiscard]] bool Assert(const std::optional<std::string>& value) const;
    static void Describe(Fields<StringAssertions>& fields);
};

} // namespace Bramblewick::Jov::Core::Tracking
