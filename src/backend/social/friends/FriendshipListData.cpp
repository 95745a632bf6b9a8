/*
 * Converts the three user lists of the cached record into player data once, at construction.
 */
#include "backend/social/friends/FriendshipListData.h"

namespace Bramblewick::FernholdApi {
namespace {

// Keeps the order of the users. An absent list gives an empty vector, so the difference between
// missing and empty ends here.
std::vector<CorePlayerData> ToPlayers(const OptionalList<User>& users) {
    std::vector<CorePlayerData> players;
    for (const User& user : OrEmpty(users)) {
        // emplace_back returns the new element, so Set fills it in place.
        players.emplace_back().Set(user);
    }
    return players;
}

} // namespace

FriendshipListData::FriendshipListData(const CacheableFriendshipList& list)
    : _friends(ToPlayers(list.users)),
      _pendingFriendRequestsReceived(ToPlayers(list.pendingFriendshipRequestsReceived)),
      _pendingFriendRequestsSent(ToPlayers(list.pendingFriendshipRequestsSent)) {}

void FriendshipListData::Describe(Fields<FriendshipListData>& fields) {
    fields.Add("_friends", &FriendshipListData::_friends)
        .Add("_pendingFriendRequestsReceived", &FriendshipListData::_pendingFriendRequestsReceived)
        .Add("_pendingFriendRequestsSent", &FriendshipListData::_pendingFriendRequestsSent);
}

} // namespace Bramblewick::FernholdApi
