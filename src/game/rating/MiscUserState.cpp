/*
 * Lists the record's fields by key and settles which copy of the record counts. Only the version
 * numbers are compared: a higher local one asks for the local state to be written, a lower one
 * takes in the server's record, and equal ones change nothing.
 */
#include "game/rating/MiscUserState.h"

namespace Bramblewick {

using FernholdApi::UserState::ServerAction;

void MiscUserState::RateUsUserStateData::Describe(Fields<RateUsUserStateData>& fields) {
    fields.Add("HasResonded", &RateUsUserStateData::HasResonded)
        .Add("LastShownDateInTicks", &RateUsUserStateData::LastShownDateInTicks)
        .Add("TimesShown", &RateUsUserStateData::TimesShown);
}

void MiscUserState::Describe(Fields<MiscUserState>& fields) {
    fields.Add("version", &MiscUserState::version).Add("RateUsData", &MiscUserState::RateUsData);
}

void MiscUserStatePersistedData::Set(std::shared_ptr<MiscUserState> data) {
    // The caller's own object is changed before the pointer is moved on, so whoever still holds it
    // sees the raised version.
    ++data->version;
    UserStatePersistedData::Set(std::move(data));
}

ServerAction MiscUserStatePersistedData::UpdateFromServerData(std::shared_ptr<MiscUserState> serverData) {
    const std::uint64_t localVersion = GetOrCreateNew()->version;
    if (localVersion > serverData->version) {
        return ServerAction::WriteLocalState;
    }
    if (localVersion < serverData->version) {
        Set(std::move(serverData));
    }
    return ServerAction::None;
}

} // namespace Bramblewick
