#include "backend/core/user/CorePlayerPersistedData.h"

#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi {

bool CorePlayerPersistedData::HasUsername() {
    const std::string username = Text::ToLower(GetUsername().value_or(""));
    const bool isChosen = !username.empty() && !username.starts_with("auto");
    return isChosen || HasText(GetUsernameForTag());
}

bool CorePlayerPersistedData::SetLocale(OptionalText locale) {
    if (!IsSet()) {
        return false;
    }
    UpdateData([&](CorePlayerData& player) { player.SetLocale(std::move(locale)); });
    return true;
}

void CorePlayerPersistedData::SetAvatarId(int avatarId) {
    UpdateData([&](CorePlayerData& player) { player.SetAvatarId2(avatarId); });
}

void CorePlayerPersistedData::SetFirebaseToken(OptionalText token) {
    UpdateData([&](CorePlayerData& player) { player.SetFirebaseToken(std::move(token)); });
}

void CorePlayerPersistedData::SetTokens(OptionalText deviceToken, OptionalText firebaseToken) {
    UpdateData([&](CorePlayerData& player) {
        player.SetDeviceToken(std::move(deviceToken));
        player.SetFirebaseToken(std::move(firebaseToken));
    });
}

void CorePlayerPersistedData::SetUsernames(const SessionUser& user) {
    UpdateData([&](CorePlayerData& player) {
        player.SetUsername(user.username);
        player.SetUsernameForTag(user.userNameForTag);
        player.SetUsernameDigitTag(user.userNameDigitTag);
    });
}

void CorePlayerPersistedData::SetCredentials(std::int64_t userId, const OptionalText& username,
                                             const OptionalText& email, const OptionalText& password) {
    UpdateData([&](CorePlayerData& player) { player.SetCredentials(userId, username, email, password); });
}

void CorePlayerPersistedData::Set(const SessionUser& user) {
    UpdateData([&](CorePlayerData& player) { player.Set(user); });
}

} // namespace Bramblewick::FernholdApi
