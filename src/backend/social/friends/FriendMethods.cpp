/*
 * Forwards friend calls to Requests and adapts some of the answers. Users become CorePlayerData
 * through ToPlayer, and the friend list is first settled against the cache and then turned into
 * FriendshipListData.
 */
#include "backend/social/friends/FriendMethods.h"

namespace Bramblewick::FernholdApi {
namespace {

// The user must not be null, since it is dereferenced without a test.
CorePlayerData ToPlayer(const std::shared_ptr<SessionUser>& user) {
    CorePlayerData player;
    player.Set(*user);
    return player;
}

} // namespace

AnswerPromise<Response> FriendMethods::SendFriendRequest(std::int64_t friendUserId) {
    return Requests->SendFriendRequest(friendUserId);
}

AnswerPromise<Response> FriendMethods::AcceptFriendRequest(std::int64_t friendUserId) {
    return Requests->AcceptFriendRequest(friendUserId);
}

AnswerPromise<Response> FriendMethods::DeclineFriendRequest(std::int64_t friendUserId) {
    return Requests->DeclineFriendRequest(friendUserId);
}

AnswerPromise<Response> FriendMethods::TerminateFriendship(std::int64_t friendUserId) {
    return Requests->TerminateFriendship(friendUserId);
}

Promise<FriendshipListData> FriendMethods::GetFriendshipList() {
    // Uses the same identifier that the record reports from CacheIdentifier, so lookup and storage
    // agree on the key.
    const auto cached =
        TessaroCache->GetCacheEntry<CacheableFriendshipList>(CacheableFriendshipList::GetCachedIdentifier());
    // The answer may only confirm the cached copy, so CacheOrRecall picks the list to use before
    // it is converted. The lambda reads TessaroCache through this, so the object must still exist
    // when the answer arrives.
    return Requests->GetFriendshipList(cached).Then(
        this, [this](const auto& answer) { return FriendshipListData(*CacheOrRecall(*TessaroCache, answer)); });
}

AnswerPromise<OnlineStatusResponse> FriendMethods::CheckOnlineStatusForUsers(std::vector<std::int64_t> friendUserIds) {
    return Requests->CheckOnlineStatusForUsers(std::move(friendUserIds));
}

Promise<CorePlayerData> FriendMethods::FindFriend(std::string friendUsername) {
    return Requests->FindFriend(std::move(friendUsername)).Then(ToPlayer);
}

Promise<CorePlayerData> FriendMethods::Follow(std::int64_t userId) {
    return Requests->AddFriend(userId).Then(ToPlayer);
}

Promise<CorePlayerData> FriendMethods::Unfollow(std::int64_t userId) {
    return Requests->RemoveFriend(userId).Then(ToPlayer);
}

} // namespace Bramblewick::FernholdApi
