#pragma once

#include "backend/core/records/Possessions.h"
#include "engine/data/Serialize.h"

namespace Bramblewick::FernholdApi {

/// The text without its carriage returns and line feeds.
OptionalText WithoutLineBreaks(OptionalText text);

/// What anyone may know about a user.
struct User : TessaroConnector::Cached<User> {
    static constexpr const char* ClassName = "User";

    std::int64_t userId = 0;
    OptionalText username;
    OptionalText userNameForTag;
    OptionalText userNameDigitTag;
    /// Both hold JSON.
    OptionalText publicClientReadState;
    OptionalText publicClientReadWriteState;
    OptionalList<int> applications;
    OptionalText usernameStripped() const { return WithoutLineBreaks(username); }
    int avatarId = 0;
    OptionalText facebookId;
    bool useFacebookImage = false;
    int avatarId2 = 0;
    OptionalText applicationAvatarUrl;
    bool banned = false;

    std::string CacheIdentifier() const override { return std::to_string(userId); }
    std::string GetTag() const { return "#" + userNameDigitTag.value_or("0000"); }

    /// These give a new `T` when there is no state, and throw when it is not JSON of that shape.
    template <class T>
    T GetPublicClientReadState() const {
        return publicClientReadState ? FromJson<T>(*publicClientReadState) : T();
    }
    template <class T>
    T GetPublicClientReadWriteState() const {
        return publicClientReadWriteState ? FromJson<T>(*publicClientReadWriteState) : T();
    }

    static void Describe(Fields<User>& fields);
};

struct FacebookIdsForBusiness {
    OptionalText appId;
    OptionalText appScopedUserId;

    static void Describe(Fields<FacebookIdsForBusiness>& fields);
};

/// The user's group in one test.
struct ABTest {
    OptionalText data;
    OptionalText group;
    OptionalText name;

    static void Describe(Fields<ABTest>& fields);
};

/// The player's own account.
struct SessionUser : TessaroConnector::Cached<SessionUser, User> {
    static constexpr const char* ClassName = "SessionUser";

    OptionalText password;
    OptionalText email;
    OptionalText session;
    OptionalText deviceId;
    OptionalText facebookAccessToken;
    OptionalText facebookTokenForBusiness;
    OptionalText facebookName;
    OptionalText sex;
    OptionalText locale;
    OptionalText deviceToken;
    OptionalText firebaseToken;
    OptionalList<std::string> tessaroTags;
    bool payer = false;
    OptionalList<FacebookIdsForBusiness> facebookIdsForBusiness;
    OptionalList<ABTest> abTests;
    OptionalList<TessaroConnector::Item> inventory;
    OptionalList<std::int64_t> blockedUsers;
    OptionalText adNetworkKey;

    bool IsOrganic() const { return !HasText(adNetworkKey); }

    static void Describe(Fields<SessionUser>& fields);
};

/// One of the accounts that a device matches.
struct SessionUserAndWallet {
    std::optional<SessionUser> user;
    OptionalList<CommerceWallet> wallets;

    static void Describe(Fields<SessionUserAndWallet>& fields);
};

struct UserList : Response {
    OptionalList<User> user;

    static void Describe(Fields<UserList>& fields);
};

struct UserDescription {
    OptionalText username;
    OptionalText userNameForTag;
    OptionalText userNameDigitTag;

    static void Describe(Fields<UserDescription>& fields);
};

} // namespace Bramblewick::FernholdApi
