/*
 * Describes the multiplayer answers and gives them comparison, text and caching. A refresh brings
 * rooms in three places: directly, inside received invites and inside sent invites. ExtraCache
 * passes them all through the cache and writes the results back, so the answer then holds the
 * rooms that the cache returned. GetAllRooms gathers the same three places into one list.
 */
#include "backend/social/multiplayer/MultiplayerRooms.h"

#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi {

// The timestamp is serialized like the rest, but Equals and GetHashCode leave it out.
void MultiplayerRoomParticipant::Describe(Fields<MultiplayerRoomParticipant>& fields) {
    fields.Add("userId", &MultiplayerRoomParticipant::userId)
        .Add("username", &MultiplayerRoomParticipant::username)
        .Add("usernameForTag", &MultiplayerRoomParticipant::usernameForTag)
        .Add("usernameDigitTag", &MultiplayerRoomParticipant::usernameDigitTag)
        .Add("avatarId", &MultiplayerRoomParticipant::avatarId)
        .Add("avatarUrl", &MultiplayerRoomParticipant::avatarUrl)
        .Add("publicReadState", &MultiplayerRoomParticipant::publicReadState)
        .Add("publicWriteState", &MultiplayerRoomParticipant::publicWriteState)
        .Add("metadata", &MultiplayerRoomParticipant::metadata)
        .Add("timestamp", &MultiplayerRoomParticipant::timestamp);
}

void MultiplayerGameState::Describe(Fields<MultiplayerGameState>& fields) {
    fields.Add("json", &MultiplayerGameState::json).Add("md5Hex", &MultiplayerGameState::md5Hex);
}

// Both participant lists are marked SingleOrList, each by the call that follows its own Add. The
// inherited fields are those of a cached response, because rooms are cached one by one.
void MultiplayerRoom::Describe(Fields<MultiplayerRoom>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("id", &MultiplayerRoom::id)
        .Add("type", &MultiplayerRoom::type)
        .Add("roomStatus", &MultiplayerRoom::roomStatus)
        .Add("visibility", &MultiplayerRoom::visibility)
        .Add("lastUpdatedInUtc", &MultiplayerRoom::lastUpdatedInUtc)
        .Add("createdInUtc", &MultiplayerRoom::createdInUtc)
        .Add("participants", &MultiplayerRoom::participants)
        .SingleOrList()
        .Add("participantHistory", &MultiplayerRoom::participantHistory)
        .SingleOrList()
        .Add("gameId", &MultiplayerRoom::gameId)
        .Add("gameType", &MultiplayerRoom::gameType)
        .Add("gameState", &MultiplayerRoom::gameState)
        .Add("chatThreadId", &MultiplayerRoom::chatThreadId);
}

// An invite has no cached base; the room inside it is what goes into the cache.
void MultiplayerReceivedInvite::Describe(Fields<MultiplayerReceivedInvite>& fields) {
    fields.Add("room", &MultiplayerReceivedInvite::room).Add("inviter", &MultiplayerReceivedInvite::inviter);
}

void MultiplayerSentInvite::Describe(Fields<MultiplayerSentInvite>& fields) {
    fields.Add("room", &MultiplayerSentInvite::room).Add("invitee", &MultiplayerSentInvite::invitee);
}

void MultiplayerRoomResponse::Describe(Fields<MultiplayerRoomResponse>& fields) {
    fields.Inherit<Response>().Add("room", &MultiplayerRoomResponse::room);
}

// The refresh answer is cacheable itself and also contains cacheable rooms, which is why
// ExtraCache exists.
void MultiplayerRefreshResponse::Describe(Fields<MultiplayerRefreshResponse>& fields) {
    fields.Inherit<CachedResponse>()
        .Add("rooms", &MultiplayerRefreshResponse::rooms)
        .SingleOrList()
        .Add("receivedInvites", &MultiplayerRefreshResponse::receivedInvites)
        .SingleOrList()
        .Add("sentInvites", &MultiplayerRefreshResponse::sentInvites)
        .SingleOrList();
}

void Match::Describe(Fields<Match>& fields) {
    fields.Add("id", &Match::id).Add("status", &Match::status).Add("matchmakerName", &Match::matchmakerName);
}

// Inherits plain Response, so unlike the refresh it has no cache fields, even though it can bring
// updated rooms.
void MatchmakingResponse::Describe(Fields<MatchmakingResponse>& fields) {
    fields.Inherit<Response>()
        .Add("roomId", &MatchmakingResponse::roomId)
        .Add("matchId", &MatchmakingResponse::matchId)
        .Add("updatedMatches", &MatchmakingResponse::updatedMatches)
        .SingleOrList()
        .Add("updatedRooms", &MatchmakingResponse::updatedRooms)
        .SingleOrList();
}

namespace {

// Hashes a value that may be absent, with 0 for absence, and keeps the low 32 bits. std::hash may
// differ between library implementations, so the result suits lookups in memory, not storage or
// messages.
template <class T>
std::uint32_t HashOf(const T& value) {
    return value ? static_cast<std::uint32_t>(std::hash<T>()(value)) : 0;
}

// Lets the invite texts be built without a room, as a null pointer gives an empty text.
std::string TextOf(const MultiplayerRoomPtr& room) {
    return room ? room->ToString() : "";
}

/// `roomOf` gives the place where an element holds its room.
template <class Element, class RoomOf>
void CacheRooms(OptionalList<Element>& list, TessaroConnector::TessaroCache& cache, RoomOf roomOf) {
    // An absent list stays absent instead of becoming an empty one.
    if (!list) {
        return;
    }
    for (Element& element : *list) {
        // roomOf is either std::identity, for a list of rooms, or a pointer to the room member of
        // an invite. std::invoke handles both and yields a reference, so the assignment below
        // changes the element itself.
        MultiplayerRoomPtr& room = std::invoke(roomOf, element);
        room = cache.DoCache(room);
    }
    // Drops elements left without a room, and an invite goes as a whole. This waits until the loop
    // is done, since erasing during it would invalidate the iteration. The order of the rest is
    // kept.
    std::erase_if(*list, [&](const Element& element) { return !std::invoke(roomOf, element); });
}

} // namespace

// Compares all fields but the timestamp, so two copies of a participant that differ only in age
// count as equal.
bool MultiplayerRoomParticipant::Equals(const MultiplayerRoomParticipant& other) const {
    return userId == other.userId && username == other.username && usernameForTag == other.usernameForTag &&
           usernameDigitTag == other.usernameDigitTag && avatarId == other.avatarId && avatarUrl == other.avatarUrl &&
           publicReadState == other.publicReadState && publicWriteState == other.publicWriteState &&
           metadata == other.metadata;
}

// Uses the fields that Equals compares and also skips the timestamp, because equal participants
// must have equal hashes. A field that Equals ignores must not be added here.
int MultiplayerRoomParticipant::GetHashCode() const {
    // Folds the upper half of the id into the lower one, so ids that differ only above 32 bits
    // still differ here: 4294967301 has the halves 1 and 5 and gives 4.
    auto hash = static_cast<std::uint32_t>(userId ^ (userId >> 32));
    for (const std::uint32_t next :
         {HashOf(username), HashOf(usernameForTag), HashOf(usernameDigitTag), static_cast<std::uint32_t>(avatarId),
          HashOf(avatarUrl), HashOf(publicReadState), HashOf(publicWriteState), HashOf(metadata)}) {
        // Multiplying before each step makes the order of the fields count. With a hash of 4 and
        // no username, 4 * 397 ^ 0 gives 1588. The arithmetic is unsigned, so an overflow wraps,
        // where a signed one would be undefined.
        hash = (hash * 397) ^ next;
    }
    // The upper half of the unsigned range comes out negative, so do not use the result directly
    // as an index.
    return static_cast<int>(hash);
}

std::string MultiplayerRoomParticipant::ToString() const {
    return Text::Format("[MultiplayerRoomParticipant] userId:{0} userName:{1}", userId, username);
}

std::string MultiplayerGameState::ToString() const {
    return Text::Format("[MultiplayerGameState] json:{0} md5Hex:{1}", json, md5Hex);
}

std::string MultiplayerRoom::ToString() const {
    // Prints the number of participants, not the participants: three give "participants:3", an
    // empty list gives 0 and an absent one "NULL". A missing game state also prints "NULL".
    return Text::Format("[MultiplayerRoom] id:{0} type:{1} roomStatus:{2} participants:{3}, gameState:{4}", id, type,
                        roomStatus, participants ? std::to_string(participants->size()) : "NULL",
                        gameState ? gameState->ToString() : "NULL");
}

std::string MultiplayerReceivedInvite::ToString() const {
    return Text::Format("[MultiplayerReceivedInvite] inviter:{0}, room:{1}", inviter, TextOf(room));
}

std::string MultiplayerSentInvite::ToString() const {
    return Text::Format("[MultiplayerSentInvite] invitee:{0} room:{1} ", invitee, TextOf(room));
}

std::vector<MultiplayerRoomPtr> MultiplayerRefreshResponse::GetAllRooms() const {
    // Starts from a copy, so the additions and the removal below leave the response's own lists
    // untouched.
    std::vector<MultiplayerRoomPtr> all = OrEmpty(rooms);
    // Takes the room out of each sent invite, then of each received one, so the result runs:
    // direct rooms, sent, received.
    std::ranges::transform(OrEmpty(sentInvites), std::back_inserter(all), &MultiplayerSentInvite::room);
    std::ranges::transform(OrEmpty(receivedInvites), std::back_inserter(all), &MultiplayerReceivedInvite::room);
    // Invites may have no room, so null pointers are removed and callers need no test. Duplicates
    // stay: a room listed directly and in an invite appears twice.
    std::erase(all, nullptr);
    return all;
}

// Changes this response in place. Afterwards none of the three lists has an element without a
// room, and they may be shorter than what the server sent. A room that occurs in two lists is
// passed to the cache once for each.
void MultiplayerRefreshResponse::ExtraCache(TessaroConnector::TessaroCache& cache) {
    CacheRooms(rooms, cache, std::identity());
    CacheRooms(receivedInvites, cache, &MultiplayerReceivedInvite::room);
    CacheRooms(sentInvites, cache, &MultiplayerSentInvite::room);
}

} // namespace Bramblewick::FernholdApi
