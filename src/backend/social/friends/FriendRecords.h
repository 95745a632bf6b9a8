/*
 * Defines the messages of the friend service and the paths for its push updates. A request type
 * names its answer through its base class and its endpoint through the API constant, so sending
 * one needs nothing but a filled record. Most of the requests share the "friends" queue. The
 * friend list is the one answer here that is cached, and its request carries the keys of the copy
 * already held.
 */
#pragma once

#include "backend/core/records/User.h"
#include "backend/social/Caching.h"
#include "net/connector/json/JsonConverters.h"
#include "net/connector/push/ObservablePath.h"

namespace Bramblewick::FernholdApi {

// Holds the three lists exactly as the server answers them; FriendshipListData is the form made
// from it for callers.
struct CacheableFriendshipList : TessaroConnector::Cached<CacheableFriendshipList> {
    static constexpr const char* ClassName = "CacheableFriendshipList";

    // An absent list and an empty one are different values here, though the Has methods below
    // treat them alike.
    OptionalList<User> users;
    OptionalList<User> pendingFriendshipRequestsReceived;
    OptionalList<User> pendingFriendshipRequestsSent;

    // OrEmpty stands in for an absent list, so this is false both when the list is missing and
    // when it has no entries.
    bool HasUsers() const { return !OrEmpty(users).empty(); }
    bool HasPendingFriendshipRequestsReceived() const { return !OrEmpty(pendingFriendshipRequestsReceived).empty(); }
    bool HasPendingFriendshipRequestsSent() const { return !OrEmpty(pendingFriendshipRequestsSent).empty(); }

    // Static, so that a lookup can be made before there is a record. The text is constant and
    // holds no user id, so every list reports the same identifier.
    static std::string GetCachedIdentifier() { return "friendshipList"; }
    std::string CacheIdentifier() const override { return GetCachedIdentifier(); }

    static void Describe(Fields<CacheableFriendshipList>& fields);
};

// The state of one user, matched to a friend by userId, as the answer carries a list of these.
struct OnlineStatus {
    std::int64_t userId = 0;
    bool online = false;
    int applicationActivityId = 0;
    std::int64_t timeSinceLastSeen = 0;

    static void Describe(Fields<OnlineStatus>& fields);
};

struct OnlineStatusResponse : Response {
    OptionalList<OnlineStatus> onlineStatuses;

    static void Describe(Fields<OnlineStatusResponse>& fields);
};

struct RequestInviteToFriendship : Request<Response> {
    // The uri picks the endpoint and the queueId puts the request in the queue shared by the
    // friend calls.
    static constexpr APIAttribute API{
        .uri = "friends/inviteFriend",
        .description = "Send friendship invitation to other user - you will not be friends until invite accepted",
        .queueId = "friends"};
    // Zero is only the starting value, and nothing here checks that the sender has replaced it.
    std::int64_t friendUserId = 0;

    static void Describe(Fields<RequestInviteToFriendship>& fields);
};

struct RequestAcceptFriendshipInvite : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "friends/acceptInvite", .description = "Accept friendship invitation", .queueId = "friends"};
    std::int64_t friendUserId = 0;

    static void Describe(Fields<RequestAcceptFriendshipInvite>& fields);
};

struct RequestDeclineFriendshipInvite : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "friends/declineInvite", .description = "Decline friendship invitation", .queueId = "friends"};
    std::int64_t friendUserId = 0;

    static void Describe(Fields<RequestDeclineFriendshipInvite>& fields);
};

struct RequestTerminateFriendship : Request<Response> {
    static constexpr APIAttribute API{
        .uri = "friends/terminateFriendship", .description = "Terminate friendship", .queueId = "friends"};
    std::int64_t friendUserId = 0;

    static void Describe(Fields<RequestTerminateFriendship>& fields);
};

// Adds no fields to its base, so it needs no Describe of its own. FriendsRequests copies the cache
// keys in before sending.
struct RequestListFriends : TessaroConnector::CacheableRequest<CacheableFriendshipList> {
    static constexpr APIAttribute API{
        .uri = "friends/listFriends",
        .description = "List friends and pending invitations sent to you as well as those sent from you",
        .queueId = "friends"};
};

struct RequestCheckOnlineStatusForUsers : Request<OnlineStatusResponse> {
    // The one request in this header that forbids duplicates; the others leave that setting at its
    // default.
    static constexpr APIAttribute API{.uri = "friends/checkOnlineStatus",
                                      .description = "Check online status for a list of userIds",
                                      .queueId = "friends",
                                      .allowDuplicate = false};
    std::vector<std::int64_t> friendsToCheck;

    static void Describe(Fields<RequestCheckOnlineStatusForUsers>& fields);
};

// Unlike the other requests here it names no queue, and its uri lies under "user" instead of
// "friends".
struct RequestFindFriend : Request<SessionUser> {
    static constexpr APIAttribute API{.uri = "user/findFriend", .description = "finds a user from a string(username)"};
    /// Only the user name is set.
    SessionUser user;

    static void Describe(Fields<RequestFindFriend>& fields);
};

// Starts following someone, despite the name; RequestInviteToFriendship is the one that asks for a
// friendship.
struct RequestAddFriend : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "friends/addFriend", .description = "Follows another user", .queueId = "friends"};
    /// Only the user id is set.
    SessionUser user;

    static void Describe(Fields<RequestAddFriend>& fields);
};

// Undoes a follow, while RequestTerminateFriendship ends a friendship.
struct RequestRemoveFriend : Request<SessionUser> {
    static constexpr APIAttribute API{
        .uri = "friends/removeFriend", .description = "Unfollows another user", .queueId = "friends"};
    /// Only the user id is set.
    SessionUser user;

    static void Describe(Fields<RequestRemoveFriend>& fields);
};

struct FriendListObservablePath : TessaroConnector::ObservablePath {
    FriendListObservablePath() : ObservablePath(Of("friends", "friendList")) {}
};

/// Names the online status of all friends, or of one.
struct FriendOnlineStatusObservablePath : TessaroConnector::ObservablePath {
    // Without an id the path stops at "onlineStatus" and stands for all friends.
    FriendOnlineStatusObservablePath() : ObservablePath(Of("friends", "onlineStatus")) {}
    // The id becomes a third part: friend 42 gives "friends", "onlineStatus", 42. The constructor
    // is explicit, so a bare number never turns into a path by accident.
    explicit FriendOnlineStatusObservablePath(std::int64_t friendId)
        : ObservablePath(Of("friends", "onlineStatus", friendId)) {}
};

using OnlineStatusSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<OnlineStatus>;

} // namespace Bramblewick::FernholdApi
