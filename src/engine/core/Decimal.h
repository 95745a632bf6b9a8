#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Bramblewick {

/// An exact decimal number: up to 96 bits of digits, 28 of them at most after the point.
/// It keeps its scale, so 1.50 equals 1.5 and still prints as "1.50".
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T whole) : _digits(whole) {}
    /// `Decimal(199, 2)` is 1.99. Throws `std::out_of_range` for a scale outside 0 to `MaxScale`.
    Decimal(std::int64_t digits, int scale);

    static Decimal Min();
    static Decimal Max();

    /// Reads "-12.50" or "1.5e3". Fraction digits that do not fit are rounded off; too large a number gives none.
    static std::optional<Decimal> Parse(std::string_view text);

    int Scale() const { return _scale; }
    double ToDouble() const;
    /// With a point and no grouping, in every locale.
    std::string ToString() const;

    Decimal operator-() const;
    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    __extension__ using Digits = __int128;

    Digits _digits = 0;
    int _scale = 0;
};

} // namespace Bramblewick
