#pragma once

#include "engine/data/Asset.h"
#include "telemetry/tracking/ICustomTrackingParameters.h"

namespace Bramblewick {

/// Reads the player's situation from the game scene. What the scene cannot tell yet is 0.
class CustomTrackingParams : public Asset, public Jov::Core::Tracking::ICustomTrackingParameters {
public:
    /// How many tutorial steps have been shown.
    int GetTutorial_step_1() override;
    /// The step after the furthest one shown, or "TutorialComplete".
    std::string GetTutorial_step_name() override;
    int GetCore_level() override;
    /// How many orders have been completed.
    int GetProgression() override;
    int GetPrimary_currency_balance() override;
    int GetEnergy_currency_balance() override;
    /// In whole percent; 100 while the board has no cell views.
    int GetMerge_board_fillrate() override;
    Decimal GetJovic_track_ver() override;
};

} // namespace Bramblewick
