/*
 * Holds the friend list in the form callers use, built from a CacheableFriendshipList and read
 * through const accessors.
 */
#pragma once

#include "backend/core/user/CorePlayerData.h"
#include "backend/social/friends/FriendRecords.h"

namespace Bramblewick::FernholdApi {

/// The player's friends, and the invitations that wait for an answer.
class FriendshipListData {
public:
    // Gives three empty lists, so all the Has methods return false.
    FriendshipListData() = default;
    explicit FriendshipListData(const CacheableFriendshipList& list);

    static void Describe(Fields<FriendshipListData>& fields);

    // Returns a reference into this object, as the two accessors below do, so it must not outlive
    // the object. Copy the vector to keep it longer.
    const std::vector<CorePlayerData>& Friends() const { return _friends; }
    const std::vector<CorePlayerData>& PendingFriendRequestsReceived() const { return _pendingFriendRequestsReceived; }
    const std::vector<CorePlayerData>& PendingFriendRequestsSent() const { return _pendingFriendRequestsSent; }

    bool HasFriends() const { return !_friends.empty(); }
    bool HasPendingFriendRequestsReceived() const { return !_pendingFriendRequestsReceived.empty(); }
    bool HasPendingFriendRequestsSent() const { return !_pendingFriendRequestsSent.empty(); }

private:
    // A plain vector rather than an optional list, so readers need no test for absence.
    std::vector<CorePlayerData> _friends;
    std::vector<CorePlayerData> _pendingFriendRequestsReceived;
    std::vector<CorePlayerData> _pendingFriendRequestsSent;
};

} // namespace Bramblewick::FernholdApi
