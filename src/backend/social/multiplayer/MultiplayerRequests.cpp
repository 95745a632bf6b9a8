/*
 * Binds the members of the multiplayer requests to their serialized names. The requests inherit
 * the envelope fields first and then add their own, while the small parameter records nested
 * inside them have no envelope. Two methods at the end serve UserIdTimeStampPair and the room
 * cache entry.
 */
#include "backend/social/multiplayer/MultiplayerRequests.h"

#include "engine/core/Text.h"

namespace Bramblewick::FernholdApi {

// Two members travel under other names: payload goes out as "bytePayload" and genericPayload as
// "dictionaryPayload". Search for those strings when reading a message.
void EngineCommand::Describe(Fields<EngineCommand>& fields) {
    fields.Add("command", &EngineCommand::command)
        .Add("bytePayload", &EngineCommand::payload)
        .Add("dictionaryPayload", &EngineCommand::genericPayload);
}

void InitEngineParameters::Describe(Fields<InitEngineParameters>& fields) {
    fields.Add("clientParameters", &InitEngineParameters::clientParameters);
}

void MatchmakerParameters::Describe(Fields<MatchmakerParameters>& fields) {
    fields.Add("clientParameters", &MatchmakerParameters::clientParameters)
        .Add("commands", &MatchmakerParameters::commands);
}

void UserIdTimeStampPair::Describe(Fields<UserIdTimeStampPair>& fields) {
    fields.Add("userId", &UserIdTimeStampPair::userId).Add("timestamp", &UserIdTimeStampPair::timestamp);
}

// Inherits the fields of a cached response although it is sent to the server, since it describes a
// copy that the client already has.
void CacheEntryMultiplayerRequest::Describe(Fields<CacheEntryMultiplayerRequest>& fields) {
    fields.Inherit<CachedResponse>().Add("cachedParticipants", &CacheEntryMultiplayerRequest::cachedParticipants);
}

void RequestStartMatchmaking::Describe(Fields<RequestStartMatchmaking>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("matchmakerTemplateName", &RequestStartMatchmaking::matchmakerTemplateName)
        .Add("matchmakerParameters", &RequestStartMatchmaking::matchmakerParameters);
}

// Adds the same two fields as RequestStartMatchmaking, so a change to the matchmaking body usually
// belongs in both.
void RequestPeekMatchmaking::Describe(Fields<RequestPeekMatchmaking>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("matchmakerTemplateName", &RequestPeekMatchmaking::matchmakerTemplateName)
        .Add("matchmakerParameters", &RequestPeekMatchmaking::matchmakerParameters);
}

// Builds on CacheableEnvelope, not RequestEnvelope, to match its CacheableRequest base. The
// entries for single rooms are added to the fields inherited from there.
void RequestMultiplayerRefresh::Describe(Fields<RequestMultiplayerRefresh>& fields) {
    fields.Inherit<CacheableEnvelope>().Add("roomCacheEntries", &RequestMultiplayerRefresh::roomCacheEntries);
}

void RequestMultiplayerInvokeEngineCommands::Describe(Fields<RequestMultiplayerInvokeEngineCommands>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomId", &RequestMultiplayerInvokeEngineCommands::roomId)
        .Add("commands", &RequestMultiplayerInvokeEngineCommands::commands);
}

// Engine parameters and commands are separate fields: the first is one record of key-value pairs,
// the second a list of commands.
void RequestMultiplayerCreateRoom::Describe(Fields<RequestMultiplayerCreateRoom>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomTemplateName", &RequestMultiplayerCreateRoom::roomTemplateName)
        .Add("invitees", &RequestMultiplayerCreateRoom::invitees)
        .Add("initEngineParameters", &RequestMultiplayerCreateRoom::initEngineParameters)
        .Add("commands", &RequestMultiplayerCreateRoom::commands)
        .Add("matchAlreadyInvited", &RequestMultiplayerCreateRoom::matchAlreadyInvited);
}

void RequestMultiplayerInviteToRoom::Describe(Fields<RequestMultiplayerInviteToRoom>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomId", &RequestMultiplayerInviteToRoom::roomId)
        .Add("invitees", &RequestMultiplayerInviteToRoom::invitees)
        .Add("commands", &RequestMultiplayerInviteToRoom::commands);
}

// Names the inviter as well as the room, unlike joining or leaving, where the room id is enough.
void RequestMultiplayerDeclineRoomInvite::Describe(Fields<RequestMultiplayerDeclineRoomInvite>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomId", &RequestMultiplayerDeclineRoomInvite::roomId)
        .Add("inviterUserId", &RequestMultiplayerDeclineRoomInvite::inviterUserId)
        .Add("commands", &RequestMultiplayerDeclineRoomInvite::commands);
}

void RequestMultiplayerJoinRoom::Describe(Fields<RequestMultiplayerJoinRoom>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomId", &RequestMultiplayerJoinRoom::roomId)
        .Add("commands", &RequestMultiplayerJoinRoom::commands);
}

void RequestMultiplayerLeaveRoom::Describe(Fields<RequestMultiplayerLeaveRoom>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("roomId", &RequestMultiplayerLeaveRoom::roomId)
        .Add("commands", &RequestMultiplayerLeaveRoom::commands);
}

std::string UserIdTimeStampPair::ToString() const {
    // User 7 with timestamp 100 gives "userId: 7, timestamp: 100".
    return Text::Format("{0}: {1}, {2}: {3}", "userId", userId, "timestamp", timestamp);
}

std::string CacheEntryMultiplayerRequest::CacheIdentifier() const {
    // The base class asks for an identifier, but this record just travels inside roomCacheEntries.
    // A call means that it was handed to the cache by mistake, so it fails loudly instead of
    // returning a key that entries would share.
    throw std::logic_error("A CacheEntryMultiplayerRequest does not support a cache identifier");
}

} // namespace Bramblewick::FernholdApi
