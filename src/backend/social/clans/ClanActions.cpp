/*
 * Turns the arguments of clan actions into the text that travels with them.
 * `ClanActionOf::Convert` picks an `ArgumentText` overload by its argument's type, so a new
 * argument type needs an overload, and a `Describe` if it is a record of its own.
 */
#include "backend/social/clans/ClanActions.h"

namespace Bramblewick::FernholdApi::Clans {

void MessageReaction::Describe(Fields<MessageReaction>& fields) {
    fields.Add("messageTimeStamp", &MessageReaction::MessageTimeStamp)
        .Add("senderUserId", &MessageReaction::SenderUserId)
        .Add("emojiId", &MessageReaction::EmojiId);
}

void MessageToRemove::Describe(Fields<MessageToRemove>& fields) {
    fields.Add("messageTimeStamp", &MessageToRemove::MessageTimeStamp)
        .Add("senderUserId", &MessageToRemove::SenderUserId);
}

void MemberUserId::Describe(Fields<MemberUserId>& fields) {
    fields.Add("id", &MemberUserId::Id);
}

// An absent text stays absent; it isn't turned into an empty one.
OptionalText ArgumentText(const OptionalText& text) {
    return text;
}

OptionalText ArgumentText(NoArgument) {
    return "";
}

// Only the inner map is written, without a wrapping object for the request.
OptionalText ArgumentText(const NonClanMemberRequest& request) {
    return ToJson(request.request);
}

OptionalText ArgumentText(const JsonMap& map) {
    return ToJson(map);
}

OptionalText ArgumentText(const MessageReaction& reaction) {
    return ToJson(reaction);
}

OptionalText ArgumentText(const MessageToRemove& message) {
    return ToJson(message);
}

OptionalText ArgumentText(const MemberUserId& member) {
    return ToJson(member);
}

// The member is a plain string, so this action's argument is never absent.
ClanApiInvocation MembershipRequest::Convert() const {
    return {{"MembershipRequest"}, _optionalArgument};
}

} // namespace Bramblewick::FernholdApi::Clans
