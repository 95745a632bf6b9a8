#include "backend/core/records/User.h"

namespace Bramblewick::FernholdApi {

void User::Describe(Fields<User>& fields) {
    fields.Inherit<TessaroConnector::CachedResponse>()
        .Add("userId", &User::userId)
        .Add("username", &User::username)
        .Add("userNameForTag", &User::userNameForTag)
        .Add("userNameDigitTag", &User::userNameDigitTag)
        .Add("publicClientReadState", &User::publicClientReadState)
        .Add("publicClientReadWriteState", &User::publicClientReadWriteState)
        .Add("applications", &User::applications)
        .SingleOrList()
        .Computed("usernameStripped", &User::usernameStripped)
        .Add("avatarId", &User::avatarId)
        .Add("facebookId", &User::facebookId)
        .Add("useFacebookImage", &User::useFacebookImage)
        .Add("avatarId2", &User::avatarId2)
        .Add("applicationAvatarUrl", &User::applicationAvatarUrl)
        .Add("banned", &User::banned);
}

void FacebookIdsForBusiness::Describe(Fields<FacebookIdsForBusiness>& fields) {
    fields.Add("appId", &FacebookIdsForBusiness::appId)
        .Add("appScopedUserId", &FacebookIdsForBusiness::appScopedUserId);
}

void ABTest::Describe(Fields<ABTest>& fields) {
    fields.Add("data", &ABTest::data).Add("group", &ABTest::group).Add("name", &ABTest::name);
}

void SessionUser::Describe(Fields<SessionUser>& fields) {
    fields.Inherit<User>()
        .Add("password", &SessionUser::password)
        .Add("email", &SessionUser::email)
        .Add("session", &SessionUser::session)
        .Add("deviceId", &SessionUser::deviceId)
        .Add("facebookAccessToken", &SessionUser::facebookAccessToken)
        .Add("facebookTokenForBusiness", &SessionUser::facebookTokenForBusiness)
        .Add("facebookName", &SessionUser::facebookName)
        .Add("sex", &SessionUser::sex)
        .Add("locale", &SessionUser::locale)
        .Add("deviceToken", &SessionUser::deviceToken)
        .Add("firebaseToken", &SessionUser::firebaseToken)
        .Add("tessaroTags", &SessionUser::tessaroTags)
        .SingleOrList()
        .Add("payer", &SessionUser::payer)
        .Add("facebookIdsForBusiness", &SessionUser::facebookIdsForBusiness)
        .SingleOrList()
        .Add("abTests", &SessionUser::abTests)
        .SingleOrList()
        .Add("inventory", &SessionUser::inventory)
        .SingleOrList()
        .Add("blockedUsers", &SessionUser::blockedUsers)
        .SingleOrList()
        .Add("adNetworkKey", &SessionUser::adNetworkKey);
}

void SessionUserAndWallet::Describe(Fields<SessionUserAndWallet>& fields) {
    fields.Add("user", &SessionUserAndWallet::user).Add("wallets", &SessionUserAndWallet::wallets).SingleOrList();
}

void UserList::Describe(Fields<UserList>& fields) {
    fields.Inherit<Response>().Add("user", &UserList::user).SingleOrList();
}

void UserDescription::Describe(Fields<UserDescription>& fields) {
    fields.Add("username", &UserDescription::username)
        .Add("userNameForTag", &UserDescription::userNameForTag)
        .Add("userNameDigitTag", &UserDescription::userNameDigitTag);
}

OptionalText WithoutLineBreaks(OptionalText text) {
    if (text) {
        std::erase_if(*text, [](char character) { return character == '\r' || character == '\n'; });
    }
    return text;
}

} // namespace Bramblewick::FernholdApi
