#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/social/friends/FriendsRequests.h"
#include "backend/social/friends/FriendshipListData.h"

namespace Bramblewick::FernholdApi {

/// Friendships, which the other player has to accept, and following, which needs no consent.
class FriendMethods : public FernholdMethods<FriendsRequests> {
public:
    AnswerPromise<Response> SendFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> AcceptFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> DeclineFriendRequest(std::int64_t friendUserId);
    AnswerPromise<Response> TerminateFriendship(std::int64_t friendUserId);
    /// Always asks the server, which may confirm the cached list.
    Promise<FriendshipListData> GetFriendshipList();
    /// Never settles when an equal check is still waiting in the queue.
    AnswerPromise<OnlineStatusResponse> CheckOnlineStatusForUsers(std::vector<std::int64_t> friendUserIds);

    /// These resolve with the other player.
    Promise<CorePlayerData> FindFriend(std::string friendUsername);
    Promise<CorePlayerData> Follow(std::int64_t userId);
    Promise<CorePlayerData> Unfollow(std::int64_t userId);
};

} // namespace Bramblewick::FernholdApi
