#pragma once

#include "backend/social/Caching.h"
#include "net/connector/json/JsonConverters.h"

namespace Bramblewick::FernholdApi {

struct MultiplayerRoomParticipant {
    std::int64_t userId = 0;
    OptionalText username;
    OptionalText usernameForTag;
    OptionalText usernameDigitTag;
    int avatarId = 0;
    OptionalText avatarUrl;
    OptionalText publicReadState;
    OptionalText publicWriteState;
    std::shared_ptr<std::vector<KeyValue>> metadata;
    std::int64_t timestamp = 0;

    /// The metadata is compared by identity, and the time stamp not at all.
    bool Equals(const MultiplayerRoomParticipant& other) const;
    bool operator==(const MultiplayerRoomParticipant& other) const { return Equals(other); }
    int GetHashCode() const;
    std::string ToString() const;

    static void Describe(Fields<MultiplayerRoomParticipant>& fields);
};

struct MultiplayerGameState {
    OptionalText json;
    OptionalText md5Hex;

    std::string ToString() const;

    static void Describe(Fields<MultiplayerGameState>& fields);
};

struct MultiplayerRoom : TessaroConnector::Cached<MultiplayerRoom> {
    static constexpr const char* ClassName = "MultiplayerRoom";

    OptionalText id;
    OptionalText type;
    OptionalText roomStatus;
    OptionalText visibility;
    std::int64_t lastUpdatedInUtc = 0;
    std::int64_t createdInUtc = 0;
    OptionalList<MultiplayerRoomParticipant> participants;
    /// Everyone who ever took part.
    OptionalList<MultiplayerRoomParticipant> participantHistory;
    OptionalText gameId;
    OptionalText gameType;
    std::optional<MultiplayerGameState> gameState;
    std::optional<std::int64_t> chatThreadId;

    std::string CacheIdentifier() const override { return id.value_or(""); }
    std::string ToString() const;

    static void Describe(Fields<MultiplayerRoom>& fields);
};

/// Rooms are shared with the response cache.
using MultiplayerRoomPtr = std::shared_ptr<MultiplayerRoom>;

struct MultiplayerReceivedInvite {
    MultiplayerRoomPtr room;
    std::optional<MultiplayerRoomParticipant> inviter;

    std::string ToString() const;

    static void Describe(Fields<MultiplayerReceivedInvite>& fields);
};

struct MultiplayerSentInvite {
    MultiplayerRoomPtr room;
    std::optional<MultiplayerRoomParticipant> invitee;

    std::string ToString() const;

    static void Describe(Fields<MultiplayerSentInvite>& fields);
};

struct MultiplayerRoomResponse : Response {
    MultiplayerRoomPtr room;

    static void Describe(Fields<MultiplayerRoomResponse>& fields);
};

struct MultiplayerRefreshResponse : TessaroConnector::Cached<MultiplayerRefreshResponse> {
    static constexpr const char* ClassName = "MultiplayerRefreshResponse";

    OptionalList<MultiplayerRoomPtr> rooms;
    OptionalList<MultiplayerReceivedInvite> receivedInvites;
    OptionalList<MultiplayerSentInvite> sentInvites;

    /// The player's rooms, then those of the sent invitations, then those of the received ones.
    std::vector<MultiplayerRoomPtr> GetAllRooms() const;

    std::string CacheIdentifier() const override { return "MultiplayerRefreshResponse"; }
    /// Caches each room under its id, and replaces an unchanged one by its stored copy. A room that is absent or has no
    /// stored copy is dropped, together with its invitation.
    void ExtraCache(TessaroConnector::TessaroCache& cache) override;

    static void Describe(Fields<MultiplayerRefreshResponse>& fields);
};

struct Match {
    OptionalText id;
    OptionalText status;
    OptionalText matchmakerName;

    static void Describe(Fields<Match>& fields);
};

/// Its `status` is that of the matchmaking.
struct MatchmakingResponse : Response {
    OptionalText roomId;
    OptionalText matchId;
    OptionalList<Match> updatedMatches;
    OptionalList<MultiplayerRoomPtr> updatedRooms;

    static void Describe(Fields<MatchmakingResponse>& fields);
};

using MatchSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<Match>;
using MultiplayerRoomSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<MultiplayerRoomPtr>;
using MultiplayerReceivedInviteSingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<MultiplayerReceivedInvite>;
using MultiplayerSentInviteSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<MultiplayerSentInvite>;
using MultiplayerRoomParticipantSingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<MultiplayerRoomParticipant>;

} // namespace Bramblewick::FernholdApi
