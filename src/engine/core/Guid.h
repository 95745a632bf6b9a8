#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace Bramblewick {

/// A 128-bit identifier, all zeros by default.
class Guid {
public:
    /// A version 4 identifier from the system's secure random bytes; `Random::Seed` has no bearing on it.
    static Guid New();

    /// Lower case, in groups of 8-4-4-4-12 digits.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace Bramblewick
