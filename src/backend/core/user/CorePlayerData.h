#pragma once

#include "backend/core/records/User.h"

namespace Bramblewick::FernholdApi {

/// What the server last said about a player.
class CorePlayerData {
public:
    static void Describe(Fields<CorePlayerData>& fields);

    /// Takes only an id that is not 0 and texts that are not empty.
    void SetCredentials(std::int64_t userId, const OptionalText& username, const OptionalText& email,
                        const OptionalText& password);
    /// Copies the whole account, except an empty password and the push tokens.
    void Set(const SessionUser& user);
    void Set(const User& user);

    /// "#0000" without a digit tag.
    std::string GetTag() const { return "#" + (HasText(_usernameDigitTag) ? *_usernameDigitTag : "0000"); }
    OptionalText GetUserNameStripped() const { return WithoutLineBreaks(_username); }
    bool IsOrganicInstall() const { return !HasText(_adNetworkKey); }

    std::int64_t UserId() const { return _userId; }
    const OptionalText& Username() const { return _username; }
    const OptionalText& UsernameForTag() const { return _usernameForTag; }
    const OptionalText& UsernameDigitTag() const { return _usernameDigitTag; }
    int AvatarId() const { return _avatarId; }
    int AvatarId2() const { return _avatarId2; }
    const OptionalText& ApplicationAvatarUrl() const { return _applicationAvatarUrl; }
    const OptionalText& Email() const { return _email; }
    const OptionalText& Password() const { return _password; }
    const OptionalText& Session() const { return _session; }
    const OptionalText& DeviceId() const { return _deviceId; }
    const OptionalText& Sex() const { return _sex; }
    const OptionalText& Locale() const { return _locale; }
    const OptionalText& DeviceToken() const { return _deviceToken; }
    const OptionalText& FirebaseToken() const { return _firebaseToken; }
    const OptionalText& AdNetworkKey() const { return _adNetworkKey; }
    const std::vector<int>& ApplicationIds() const { return _applicationIds; }
    const std::vector<std::int64_t>& BlockedUsers() const { return _blockedUsers; }
    bool Payer() const { return _payer; }
    const OptionalText& PublicClientReadState() const { return _publicClientReadState; }
    const OptionalText& PublicClientReadWriteState() const { return _publicClientReadWriteState; }

    void SetUsername(OptionalText value) { _username = std::move(value); }
    void SetUsernameForTag(OptionalText value) { _usernameForTag = std::move(value); }
    void SetUsernameDigitTag(OptionalText value) { _usernameDigitTag = std::move(value); }
    void SetAvatarId(int value) { _avatarId = value; }
    void SetAvatarId2(int value) { _avatarId2 = value; }
    void SetEmail(OptionalText value) { _email = std::move(value); }
    void SetLocale(OptionalText value) { _locale = std::move(value); }
    void SetDeviceToken(OptionalText value) { _deviceToken = std::move(value); }
    void SetFirebaseToken(OptionalText value) { _firebaseToken = std::move(value); }

private:
    std::int64_t _userId = 0;
    OptionalText _username;
    OptionalText _usernameForTag;
    OptionalText _usernameDigitTag;
    int _avatarId = 0;
    int _avatarId2 = 0;
    OptionalText _applicationAvatarUrl;
    OptionalText _email;
    OptionalText _password;
    OptionalText _session;
    OptionalText _deviceId;
    OptionalText _sex;
    OptionalText _locale;
    OptionalText _deviceToken;
    OptionalText _firebaseToken;
    OptionalText _adNetworkKey;
    std::vector<int> _applicationIds;
    std::vector<std::int64_t> _blockedUsers;
    bool _payer = false;
    OptionalText _publicClientReadState;
    OptionalText _publicClientReadWriteState;
};

} // namespace Bramblewick::FernholdApi
