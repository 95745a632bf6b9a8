#pragma once

#include "backend/core/userstate/UserStatePersistedData.h"

namespace Bramblewick {

/// What the game remembers about the player on the server.
struct MiscUserState : FernholdApi::UserState::UserStateData {
    struct RateUsUserStateData {
        /// The rate button was pressed in some show.
        bool HasResonded = false;
        /// Server time; 0 when never shown.
        std::int64_t LastShownDateInTicks = 0;
        int TimesShown = 0;

        static void Describe(Fields<RateUsUserStateData>& fields);
    };

    /// Raised by every local store.
    std::uint64_t version = 0;
    RateUsUserStateData RateUsData;

    static void Describe(Fields<MiscUserState>& fields);
};

/// Of the local copy and the server's, the one with the higher version wins.
class MiscUserStatePersistedData : public FernholdApi::UserState::UserStatePersistedData<MiscUserState> {
public:
    using UserStatePersistedData::UpdateFromServerData;

    /// Raises the record's version and stores it.
    void Set(std::shared_ptr<MiscUserState> data);

    FernholdApi::UserState::ServerAction UpdateFromServerData(std::shared_ptr<MiscUserState> serverData) override;
};

} // namespace Bramblewick
