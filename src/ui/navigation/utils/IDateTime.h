/*
 * Puts the current UTC time behind an interface, so that code can be given a clock other than the
 * system's.
 */
#pragma once

#include "engine/core/Clock.h"

namespace Bramblewick::Jov::Core::Utils {

class IDateTime {
public:
    virtual ~IDateTime() = default;

    [[nodiscard]] virtual DateTime UtcNow() const = 0;
};

/// The system's clock.
class DateTimeCore : public IDateTime {
public:
    [[nodiscard]] DateTime UtcNow() const override { return Clock::UtcNow(); }
};

} // namespace Bramblewick::Jov::Core::Utils
