/*
 * Loads and stores the player's level and balances as one JSON record under a single preference
 * key. A record that cannot be read counts as absent.
 */
#include "merge/model/save/PlayerState.h"

#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"

namespace Bramblewick::MergePackage {

std::optional<PlayerState> PlayerState::Load() {
    const std::string text = Preferences::GetString(PreferenceKey);
    try {
        // Empty text is sorted out before parsing, so a first start is not logged as an error.
        return text.empty() ? std::nullopt : FromJson<std::optional<PlayerState>>(text);
    } catch (const DataError& error) {
        Log::Error("Cannot read \"{0}\": {1}", PreferenceKey, error.what());
        return std::nullopt;
    }
}

void PlayerState::Store() const {
    Preferences::SetString(PreferenceKey, ToJson(*this));
}

void PlayerState::Describe(Fields<PlayerState>& fields) {
    fields.Add("CurrentLevel", &PlayerState::CurrentLevel)
        .Add("CurrentEnergy", &PlayerState::CurrentEnergy)
        .Add("CurrentCoins", &PlayerState::CurrentCoins);
}

} // namespace Bramblewick::MergePackage
