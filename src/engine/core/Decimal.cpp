/*
 * Stores a number as an integer of up to 96 bits plus a count of digits after the point. Parsing
 * first takes the text apart into a `Numeral` with the exponent already applied, then looks for
 * the largest scale at which the digits fit. The 128-bit type leaves room above the 96-bit limit,
 * which lets the steps check for overflow after the arithmetic.
 */
#include "engine/core/Decimal.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Bramblewick {
namespace {

constexpr __int128 MaxDigits = (__int128{1} << 96) - 1;
// Bounds the zeros that an exponent can add to the digits in `ReadNumeral`.
constexpr int MaxExponent = 1000;

constexpr __int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

/// The first `count` digits as a number, rounded half up by the next one. None when that does not fit.
std::optional<__int128> LeadingDigits(std::string_view digits, std::size_t count) {
    __int128 value = 0;
    for (const char digit : digits.substr(0, count)) {
        value = value * 10 + (digit - '0');
        // Checked after each digit, so the next multiplication by ten stays well within 128 bits.
        if (value > MaxDigits) {
            return std::nullopt;
        }
    }
    // Only the next digit counts: "125" cut to two gives 13, "1249" gives 12. Rounding up can pass
    // the limit, hence the second check.
    value += count < digits.size() && digits[count] >= '5';
    return value > MaxDigits ? std::nullopt : std::optional(value);
}

/// A number's text taken apart: its value is `Digits` with the point after the first `WholeCount` of them.
struct Numeral {
    bool IsNegative = false;
    std::string Digits;
    std::size_t WholeCount = 0;
};

std::optional<Numeral> ReadNumeral(std::string_view text) {
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::optional<int> exponent = exponentAt == text.npos ? 0 : Text::ParseInt(text.substr(exponentAt + 1));
    Numeral numeral{.IsNegative = text.starts_with('-')};
    std::string& digits = numeral.Digits;
    digits = text.substr(0, exponentAt);
    digits.erase(0, numeral.IsNegative || text.starts_with('+') ? 1 : 0);
    const std::size_t pointAt = std::min(digits.find('.'), digits.size());
    // Removes the first point only; a second one fails the digit check below.
    digits.erase(pointAt, 1);
    if (!exponent || *exponent < -MaxExponent || *exponent > MaxExponent || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }

    // A negative exponent puts zeros in front and leaves the point alone: "5e-3" becomes "0005"
    // with one whole digit, 0.005. A positive one moves the point and fills up behind: "1.5e3"
    // becomes "1500" with four whole digits.
    digits.insert(0, std::max(-*exponent, 0), '0');
    numeral.WholeCount = pointAt + std::max(*exponent, 0);
    digits.resize(std::max(digits.size(), numeral.WholeCount), '0');
    return numeral;
}

} // namespace

Decimal::Decimal(std::int64_t digits, int scale) : _digits(digits), _scale(scale) {
    if (scale < 0 || scale > MaxScale) {
        throw std::out_of_range(fmt::format("A decimal cannot have the scale {}", scale));
    }
}

Decimal Decimal::Min() {
    return -Max();
}

Decimal Decimal::Max() {
    Decimal max;
    max._digits = MaxDigits;
    return max;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::optional<Numeral> numeral = ReadNumeral(Text::Trim(text));
    if (!numeral) {
        return std::nullopt;
    }
    Decimal result;
    result._scale = static_cast<int>(std::min<std::size_t>(numeral->Digits.size() - numeral->WholeCount, MaxScale));
    // Gives up one fraction digit at a time until the number fits. Each try rounds the original
    // digits, so no rounding builds on another. If even scale 0 is too large, there is no result.
    for (; result._scale >= 0; --result._scale) {
        if (const auto digits = LeadingDigits(numeral->Digits, numeral->WholeCount + result._scale)) {
            result._digits = numeral->IsNegative ? -*digits : *digits;
            return result;
        }
    }
    return std::nullopt;
}

double Decimal::ToDouble() const {
    return Text::ParseDouble(ToString()).value();
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale guarantees a digit before the point: 5 at scale 2
    // becomes "005", then "0.05".
    std::string text = fmt::format("{:0{}}", _digits < 0 ? -_digits : _digits, _scale + 1);
    if (_scale > 0) {
        text.insert(text.size() - _scale, 1, '.');
    }
    return _digits < 0 ? '-' + text : text;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated._digits = -_digits;
    return negated;
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // Whole and fraction apart, since bringing all the digits to one scale could overflow.
    const auto parts = [](const Decimal& value) {
        const Digits one = PowerOfTen(value._scale);
        // Both parts carry the number's sign, so -1.5 compares as -1 and then a negative fraction.
        // Fractions are brought to 28 digits, which makes 1.5 and 1.50 equal.
        return std::pair(value._digits / one, value._digits % one * PowerOfTen(MaxScale - value._scale));
    };
    return parts(*this) <=> parts(other);
}

} // namespace Bramblewick
