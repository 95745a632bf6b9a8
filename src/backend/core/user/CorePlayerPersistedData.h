#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/user/CorePlayerData.h"

namespace Bramblewick::FernholdApi {

/// The stored player. Without a record, reads give the empty defaults; every change is written at once.
class CorePlayerPersistedData : public FernholdPersistedData<CorePlayerData> {
public:
    using FernholdPersistedData::Set;

    std::int64_t GetUserId() { return GetOrCreateNew()->UserId(); }
    OptionalText GetUsername() { return GetOrCreateNew()->Username(); }
    OptionalText GetUsernameForTag() { return GetOrCreateNew()->UsernameForTag(); }
    OptionalText GetUsernameDigitTag() { return GetOrCreateNew()->UsernameDigitTag(); }
    OptionalText GetEmail() { return GetOrCreateNew()->Email(); }
    OptionalText GetPassword() { return GetOrCreateNew()->Password(); }
    OptionalText GetLocale() { return GetOrCreateNew()->Locale(); }
    OptionalText GetFirebaseToken() { return GetOrCreateNew()->FirebaseToken(); }
    /// The second avatar id, as in `SetAvatarId`.
    int GetAvatarId() { return GetOrCreateNew()->AvatarId2(); }
    std::vector<std::int64_t> GetBlockedUsers() { return GetOrCreateNew()->BlockedUsers(); }
    bool HasFirebaseToken() { return HasText(GetFirebaseToken()); }
    bool IsOrganicInstall() { return GetOrCreateNew()->IsOrganicInstall(); }
    /// The player has chosen a name; one that the server made up does not count.
    bool HasUsername();

    /// False, with nothing stored, when there is no record.
    bool SetLocale(OptionalText locale);
    void SetAvatarId(int avatarId);
    void SetFirebaseToken(OptionalText token);
    void ClearFirebaseToken() { SetFirebaseToken(std::nullopt); }
    void SetTokens(OptionalText deviceToken, OptionalText firebaseToken);
    void SetUsernames(const SessionUser& user);
    void SetCredentials(std::int64_t userId, const OptionalText& username, const OptionalText& email,
                        const OptionalText& password);
    void Set(const SessionUser& user);
};

} // namespace Bramblewick::FernholdApi
