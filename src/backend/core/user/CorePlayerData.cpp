#include "backend/core/user/CorePlayerData.h"

namespace Bramblewick::FernholdApi {

void CorePlayerData::Describe(Fields<CorePlayerData>& fields) {
    fields.Add("_userId", &CorePlayerData::_userId)
        .Add("_username", &CorePlayerData::_username)
        .Add("_usernameForTag", &CorePlayerData::_usernameForTag)
        .Add("_usernameDigitTag", &CorePlayerData::_usernameDigitTag)
        .Add("_avatarId", &CorePlayerData::_avatarId)
        .Add("_avatarId2", &CorePlayerData::_avatarId2)
        .Add("_applicationAvatarUrl", &CorePlayerData::_applicationAvatarUrl)
        .Add("_email", &CorePlayerData::_email)
        .Add("_password", &CorePlayerData::_password)
        .Add("_session", &CorePlayerData::_session)
        .Add("_deviceId", &CorePlayerData::_deviceId)
        .Add("_sex", &CorePlayerData::_sex)
        .Add("_locale", &CorePlayerData::_locale)
        .Add("_deviceToken", &CorePlayerData::_deviceToken)
        .Add("_firebaseToken", &CorePlayerData::_firebaseToken)
        .Add("_adNetworkKey", &CorePlayerData::_adNetworkKey)
        .Add("_applicationIds", &CorePlayerData::_applicationIds)
        .Add("_blockedUsers", &CorePlayerData::_blockedUsers)
        .Add("_payer", &CorePlayerData::_payer)
        .Add("_publicClientReadState", &CorePlayerData::_publicClientReadState)
        .Add("_publicClientReadWriteState", &CorePlayerData::_publicClientReadWriteState);
}

void CorePlayerData::SetCredentials(std::int64_t userId, const OptionalText& username, const OptionalText& email,
                                    const OptionalText& password) {
    if (userId != 0) {
        _userId = userId;
    }
    if (HasText(username)) {
        _username = username;
    }
    if (HasText(email)) {
        _email = email;
    }
    if (HasText(password)) {
        _password = password;
    }
}

void CorePlayerData::Set(const SessionUser& user) {
    Set(static_cast<const User&>(user));
    _session = user.session;
    _email = user.email;
    if (HasText(user.password)) {
        _password = user.password;
    }
    _deviceId = user.deviceId;
    _locale = user.locale;
    _blockedUsers = OrEmpty(user.blockedUsers);
    _sex = user.sex;
    _adNetworkKey = user.adNetworkKey;
    _payer = user.payer;
}

void CorePlayerData::Set(const User& user) {
    _userId = user.userId;
    _username = user.username;
    _usernameDigitTag = user.userNameDigitTag;
    _usernameForTag = user.userNameForTag;
    _publicClientReadState = user.publicClientReadState;
    _publicClientReadWriteState = user.publicClientReadWriteState;
    _avatarId = user.avatarId;
    _avatarId2 = user.avatarId2;
    _applicationAvatarUrl = user.applicationAvatarUrl;
    if (user.applications) {
        _applicationIds = *user.applications;
    }
}

} // namespace Bramblewick::FernholdApi
