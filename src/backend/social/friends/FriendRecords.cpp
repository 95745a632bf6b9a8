/*
 * Binds the members of the friend records to their serialized names. The requests and responses
 * first inherit the fields of their envelope or base response, then add their own. The names are
 * plain strings, separate from the member names, so renaming a member leaves the message unchanged
 * while editing a string changes it.
 */
#include "backend/social/friends/FriendRecords.h"

namespace Bramblewick::FernholdApi {

// SingleOrList acts on the Add just before it, so each of the three lists needs its own call and
// the order of the chain matters.
void CacheableFriendshipList::Describe(Fields<CacheableFriendshipList>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("users", &CacheableFriendshipList::users)
        .SingleOrList()
        .Add("pendingFriendshipRequestsReceived", &CacheableFriendshipList::pendingFriendshipRequestsReceived)
        .SingleOrList()
        .Add("pendingFriendshipRequestsSent", &CacheableFriendshipList::pendingFriendshipRequestsSent)
        .SingleOrList();
}

// Has no Inherit call because this is an element inside OnlineStatusResponse, not a message of its
// own.
void OnlineStatus::Describe(Fields<OnlineStatus>& fields) {
    fields.Add("userId", &OnlineStatus::userId)
        .Add("online", &OnlineStatus::online)
        .Add("applicationActivityId", &OnlineStatus::applicationActivityId)
        .Add("timeSinceLastSeen", &OnlineStatus::timeSinceLastSeen);
}

void OnlineStatusResponse::Describe(Fields<OnlineStatusResponse>& fields) {
    fields.Inherit<Response>().Add("onlineStatuses", &OnlineStatusResponse::onlineStatuses).SingleOrList();
}

// The invite, accept, decline and terminate requests add the same single field, so the record type
// and its uri tell them apart, not the body.
void RequestInviteToFriendship::Describe(Fields<RequestInviteToFriendship>& fields) {
    fields.Inherit<RequestEnvelope>().Add("friendUserId", &RequestInviteToFriendship::friendUserId);
}

void RequestAcceptFriendshipInvite::Describe(Fields<RequestAcceptFriendshipInvite>& fields) {
    fields.Inherit<RequestEnvelope>().Add("friendUserId", &RequestAcceptFriendshipInvite::friendUserId);
}

void RequestDeclineFriendshipInvite::Describe(Fields<RequestDeclineFriendshipInvite>& fields) {
    fields.Inherit<RequestEnvelope>().Add("friendUserId", &RequestDeclineFriendshipInvite::friendUserId);
}

void RequestTerminateFriendship::Describe(Fields<RequestTerminateFriendship>& fields) {
    fields.Inherit<RequestEnvelope>().Add("friendUserId", &RequestTerminateFriendship::friendUserId);
}

void RequestCheckOnlineStatusForUsers::Describe(Fields<RequestCheckOnlineStatusForUsers>& fields) {
    fields.Inherit<RequestEnvelope>().Add("friendsToCheck", &RequestCheckOnlineStatusForUsers::friendsToCheck);
}

// The user is nested as a whole record, so the name to look for sits one level down, inside
// "user".
void RequestFindFriend::Describe(Fields<RequestFindFriend>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestFindFriend::user);
}

void RequestAddFriend::Describe(Fields<RequestAddFriend>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestAddFriend::user);
}

void RequestRemoveFriend::Describe(Fields<RequestRemoveFriend>& fields) {
    fields.Inherit<RequestEnvelope>().Add("user", &RequestRemoveFriend::user);
}

} // namespace Bramblewick::FernholdApi
