#include "backend/social/clans/ClanActions.h"

namespace Bramblewick::FernholdApi::Clans {
namespace {

struct MessageReaction {
    std::int64_t MessageTimeStamp = 0;
    std::int64_t SenderUserId = 0;
    OptionalText EmojiId;

    static void Describe(Fields<MessageReaction>& fields) {
        fields.Add("messageTimeStamp", &MessageReaction::MessageTimeStamp)
            .Add("senderUserId", &MessageReaction::SenderUserId)
            .Add("emojiId", &MessageReaction::EmojiId);
    }
};

struct MessageToRemove {
    std::int64_t MessageTimeStamp = 0;
    std::int64_t SenderUserId = 0;

    static void Describe(Fields<MessageToRemove>& fields) {
        fields.Add("messageTimeStamp", &MessageToRemove::MessageTimeStamp)
            .Add("senderUserId", &MessageToRemove::SenderUserId);
    }
};

struct MemberUserId {
    std::int64_t Id = 0;

    static void Describe(Fields<MemberUserId>& fields) { fields.Add("id", &MemberUserId::Id); }
};

} // namespace

ClanApiInvocation ChatMessageSend::Convert() const {
    return {{"ChatMessageSend"}, _message};
}

ClanApiInvocation ChatMessageClientControlled::Convert() const {
    return {{"ChatMessageClientControlled"}, _message};
}

ClanApiInvocation ChatMessageReaction::Convert() const {
    return {{"ChatMessageReaction"}, ToJson(MessageReaction{_messageTimeStamp, _messageUserId, _emojiId})};
}

ClanApiInvocation ChatMessageReactionRemove::Convert() const {
    return {{"ChatMessageReactionRemove"}, ToJson(MessageReaction{_messageTimeStamp, _messageUserId, _emojiId})};
}

ClanApiInvocation ChatMessageRemove::Convert() const {
    return {{"ChatMessageRemove"}, ToJson(MessageToRemove{_timeStamp, _sendingUserId})};
}

ClanApiInvocation ClanDictionaryUpdate::Convert() const {
    return {{"ClanDictionaryUpdate"}, ToJson(_dictionaryUpdate)};
}

ClanApiInvocation ClanDictionaryUpdateAdditive::Convert() const {
    return {{"ClanDictionaryUpdateAdditive"}, ToJson(_dictionaryUpdate)};
}

ClanApiInvocation PublicDictionaryUpdate::Convert() const {
    return {{"PublicDictionaryUpdate"}, ToJson(_dictionaryUpdate)};
}

ClanApiInvocation PublicDictionaryUpdateAdditive::Convert() const {
    return {{"PublicDictionaryUpdateAdditive"}, ToJson(_dictionaryUpdate)};
}

ClanApiInvocation LeadershipHandover::Convert() const {
    return {{"LeadershipHandover"}, ToJson(MemberUserId{_newLeader})};
}

ClanApiInvocation MembershipKickout::Convert() const {
    return {{"MembershipKickout"}, ToJson(MemberUserId{_memberToKick})};
}

ClanApiInvocation ModeratorPromote::Convert() const {
    return {{"ModeratorPromote"}, ToJson(MemberUserId{_moderatorUserId})};
}

ClanApiInvocation ModeratorDemote::Convert() const {
    return {{"ModeratorDemote"}, ToJson(MemberUserId{_moderatorUserId})};
}

ClanApiInvocation MembershipRequest::Convert() const {
    return {{"MembershipRequest"}, _optionalArgument};
}

ClanApiInvocation MembershipRequestApprove::Convert() const {
    return {{"MembershipRequestApprove"}, ToJson(_requestToApprove.request)};
}

ClanApiInvocation MembershipRequestDeny::Convert() const {
    return {{"MembershipRequestDeny"}, ToJson(_requestToDeny.request)};
}

ClanApiInvocation MembershipRequestCancel::Convert() const {
    return {{"MembershipRequestCancel"}, ToJson(_requestToCancel.request)};
}

ClanApiInvocation MembershipLeave::Convert() const {
    return {{"MembershipLeave"}, ""};
}

ClanApiInvocation MembershipMaxMembersLimit::Convert() const {
    return {{"MembershipMaxMembersLimit"}, ""};
}

} // namespace Bramblewick::FernholdApi::Clans
