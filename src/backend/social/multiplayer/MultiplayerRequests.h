/*
 * Defines the requests for matchmaking and for the life of a room, from creation and invitation to
 * leaving. They share the "multiplayer" queue and name their answer through the base class: a
 * matchmaking response, a single room, or the full refresh. Engine commands can ride along with
 * most of them, so a room action and its effect on the game go out in one message.
 */
#pragma once

#include "backend/social/multiplayer/MultiplayerRooms.h"

// No module sends these: a game queues them on the facade's executor, and passes a refresh answer through the cache.
namespace Bramblewick::FernholdApi {

/// A command to a room's rules on the server.
struct EngineCommand {
    // The three texts are optional and independent, and nothing here requires one of them to be
    // set.
    OptionalText command;
    OptionalText payload;
    OptionalText genericPayload;

    static void Describe(Fields<EngineCommand>& fields);
};

// Settings for a new room, given as key-value pairs and used by RequestMultiplayerCreateRoom.
struct InitEngineParameters {
    OptionalList<KeyValue> clientParameters;

    static void Describe(Fields<InitEngineParameters>& fields);
};

struct MatchmakerParameters {
    OptionalList<KeyValue> clientParameters;
    // Commands sit inside the parameters here, while the room requests carry them as a field of
    // their own.
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<MatchmakerParameters>& fields);
};

// Ties a participant to the timestamp of the copy that the client holds.
struct UserIdTimeStampPair {
    std::int64_t userId = 0;
    std::int64_t timestamp = 0;

    std::string ToString() const;

    static void Describe(Fields<UserIdTimeStampPair>& fields);
};

/// Says which copy of one room the client holds. It is never cached itself.
struct CacheEntryMultiplayerRequest : TessaroConnector::Cached<CacheEntryMultiplayerRequest> {
    static constexpr const char* ClassName = "CacheEntryMultiplayerRequest";

    // One pair per participant, so that single participants can be compared and not just the room
    // as a whole.
    OptionalList<UserIdTimeStampPair> cachedParticipants;

    /// Throws `std::logic_error`.
    std::string CacheIdentifier() const override;

    static void Describe(Fields<CacheEntryMultiplayerRequest>& fields);
};

// Persisted and closed to duplicates. The answer is a MatchmakingResponse, which has fields for a
// room id, a match id, and updated matches and rooms.
struct RequestStartMatchmaking : Request<MatchmakingResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/startMatchmaking", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText matchmakerTemplateName;
    std::optional<MatchmakerParameters> matchmakerParameters;

    static void Describe(Fields<RequestStartMatchmaking>& fields);
};

// Has the same fields, settings and answer type as RequestStartMatchmaking; the uri is what
// differs.
struct RequestPeekMatchmaking : Request<MatchmakingResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/peekMatchmaking", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText matchmakerTemplateName;
    std::optional<MatchmakerParameters> matchmakerParameters;

    static void Describe(Fields<RequestPeekMatchmaking>& fields);
};

struct RequestMultiplayerRefresh : TessaroConnector::CacheableRequest<MultiplayerRefreshResponse> {
    // The one request here that is not marked as persisted.
    static constexpr APIAttribute API{.uri = "multiplayer/refresh", .queueId = "multiplayer", .allowDuplicate = false};
    // Describes the rooms already held, one entry each, next to the cache keys that the base
    // carries for the refresh answer as a whole.
    OptionalList<CacheEntryMultiplayerRequest> roomCacheEntries;

    static void Describe(Fields<RequestMultiplayerRefresh>& fields);
};

struct RequestMultiplayerInvokeEngineCommands : Request<MultiplayerRoomResponse> {
    // The one request here that leaves allowDuplicate at its default. The others turn duplicates
    // off, so check this before copying the line to a new request.
    static constexpr APIAttribute API{
        .uri = "multiplayer/invokeEngineCommands", .persisted = true, .queueId = "multiplayer"};
    OptionalText roomId;
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<RequestMultiplayerInvokeEngineCommands>& fields);
};

struct RequestMultiplayerCreateRoom : Request<MultiplayerRoomResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/createRoom", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText roomTemplateName;
    OptionalList<std::int64_t> invitees;
    // Optional as a whole, so leaving it out differs from sending it with no parameters.
    std::optional<InitEngineParameters> initEngineParameters;
    OptionalList<EngineCommand> commands;
    // Off unless the sender sets it.
    bool matchAlreadyInvited = false;

    static void Describe(Fields<RequestMultiplayerCreateRoom>& fields);
};

struct RequestMultiplayerInviteToRoom : Request<MultiplayerRoomResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/inviteToRoom", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText roomId;
    // User ids, as in RequestMultiplayerCreateRoom, so players can be invited with the new room or
    // later through this request.
    OptionalList<std::int64_t> invitees;
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<RequestMultiplayerInviteToRoom>& fields);
};

struct RequestMultiplayerDeclineRoomInvite : Request<MultiplayerRoomResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/declineRoomInvite", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText roomId;
    // Zero until the sender fills it in; the room id alone does not say whose invitation is
    // declined.
    std::int64_t inviterUserId = 0;
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<RequestMultiplayerDeclineRoomInvite>& fields);
};

// Joins by room id and may carry commands for the engine in the same message.
struct RequestMultiplayerJoinRoom : Request<MultiplayerRoomResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/joinRoom", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText roomId;
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<RequestMultiplayerJoinRoom>& fields);
};

struct RequestMultiplayerLeaveRoom : Request<MultiplayerRoomResponse> {
    static constexpr APIAttribute API{
        .uri = "multiplayer/leaveRoom", .persisted = true, .queueId = "multiplayer", .allowDuplicate = false};
    OptionalText roomId;
    OptionalList<EngineCommand> commands;

    static void Describe(Fields<RequestMultiplayerLeaveRoom>& fields);
};

} // namespace Bramblewick::FernholdApi
