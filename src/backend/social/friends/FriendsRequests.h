/*
 * Declares the sending side of the friend calls, which FriendMethods wraps. Answers come back here
 * in their raw record form, with no conversion and no cache lookup.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/friends/FriendRecords.h"

namespace Bramblewick::FernholdApi {

class FriendsRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    AnswerPromise<Response> SendFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> AcceptFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> DeclineFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> TerminateFriendship(std::int64_t friendUserId);
    /// Where a cached copy is given, the answer may be "CACHE_OK".
    AnswerPromise<CacheableFriendshipList> GetFriendshipList(const std::shared_ptr<CacheableFriendshipList>& cached);
    AnswerPromise<OnlineStatusResponse> CheckOnlineStatusForUsers(std::vector<std::int64_t> friendUserIds);
    // Resolves with the SessionUser that was found, as do the two calls below; FriendMethods turns
    // it into CorePlayerData.
    AnswerPromise<SessionUser> FindFriend(std::string friendUsername);
    // Backs FriendMethods::Follow, so it creates no friendship.
    AnswerPromise<SessionUser> AddFriend(std::int64_t userId);
    AnswerPromise<SessionUser> RemoveFriend(std::int64_t userId);
};

} // namespace Bramblewick::FernholdApi
