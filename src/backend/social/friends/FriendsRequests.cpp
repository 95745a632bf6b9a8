/*
 * Fills one request record per call and hands it to Send, which returns the promise for the answer
 * type that the record names. The friendship calls carry a bare user id, while find, follow and
 * unfollow wrap the id or name in a SessionUser.
 */
#include "backend/social/friends/FriendsRequests.h"

namespace Bramblewick::FernholdApi {

AnswerPromise<Response> FriendsRequests::SendFriendRequest(std::int64_t friendUserId) {
    return Send(RequestInviteToFriendship{.friendUserId = friendUserId});
}

AnswerPromise<Response> FriendsRequests::AcceptFriendRequest(std::int64_t friendUserId) {
    return Send(RequestAcceptFriendshipInvite{.friendUserId = friendUserId});
}

AnswerPromise<Response> FriendsRequests::DeclineFriendRequest(std::int64_t friendUserId) {
    return Send(RequestDeclineFriendshipInvite{.friendUserId = friendUserId});
}

AnswerPromise<Response> FriendsRequests::TerminateFriendship(std::int64_t friendUserId) {
    return Send(RequestTerminateFriendship{.friendUserId = friendUserId});
}

AnswerPromise<CacheableFriendshipList>
FriendsRequests::GetFriendshipList(const std::shared_ptr<CacheableFriendshipList>& cached) {
    RequestListFriends request;
    // The keys must be copied before Send, because the request is moved away there. They are what
    // lets the server confirm the cached list instead of sending it again.
    request.CopyCacheKeys(cached);
    return Send(std::move(request));
}

AnswerPromise<OnlineStatusResponse>
FriendsRequests::CheckOnlineStatusForUsers(std::vector<std::int64_t> friendUserIds) {
    return Send(RequestCheckOnlineStatusForUsers{.friendsToCheck = std::move(friendUserIds)});
}

AnswerPromise<SessionUser> FriendsRequests::FindFriend(std::string friendUsername) {
    RequestFindFriend request;
    // Sets just the name; the remaining user fields keep their defaults, and the search goes by
    // this text.
    request.user.username = std::move(friendUsername);
    return Send(std::move(request));
}

AnswerPromise<SessionUser> FriendsRequests::AddFriend(std::int64_t userId) {
    RequestAddFriend request;
    // Sets just the id, which is enough to name the player to follow.
    request.user.userId = userId;
    return Send(std::move(request));
}

AnswerPromise<SessionUser> FriendsRequests::RemoveFriend(std::int64_t userId) {
    RequestRemoveFriend request;
    request.user.userId = userId;
    return Send(std::move(request));
}

} // namespace Bramblewick::FernholdApi
