/*
 * Declares a pure interface with one getter for each value that tracking events fetch themselves
 * instead of taking it from their caller.
 */
#pragma once

#include "engine/core/Decimal.h"

#include <string>

namespace Bramblewick::Jov::Core::Tracking {

/// The player's situation, read anew for every tracking event.
class ICustomTrackingParameters {
public:
    virtual ~ICustomTrackingParameters() = default;

    virtual int GetTutorial_step_1() = 0;
    virtual int GetCore_level() = 0;
    virtual int GetProgression() = 0;
    virtual int GetPrimary_currency_balance() = 0;
    // Among the `TrackingApi` events only `Tutorial_step_entered` reads this one; the other
    // getters serve them all.
    virtual std::string GetTutorial_step_name() = 0;
    virtual int GetEnergy_currency_balance() = 0;
    virtual int GetMerge_board_fillrate() = 0;
    virtual Decimal GetJovic_track_ver() = 0;
};

} // namespace Bramblewick::Jov::Core::Tracking
