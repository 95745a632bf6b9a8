#pragma once

#include "engine/data/Fields.h"

#include <optional>

namespace Bramblewick::MergePackage {

/// The player's level and balances, kept in the preferences beside the board's save text.
struct PlayerState {
    static constexpr const char* PreferenceKey = "PlayerState";

    int CurrentLevel = 0;
    int CurrentEnergy = 0;
    int CurrentCoins = 0;

    /// None when nothing is stored, or when the text is empty or unreadable. The last is logged as an error.
    static std::optional<PlayerState> Load();
    void Store() const;

    bool operator==(const PlayerState&) const = default;
    static void Describe(Fields<PlayerState>& fields);
};

} // namespace Bramblewick::MergePackage
