#pragma once

#include "backend/social/clans/ClanRecords.h"

namespace Bramblewick::FernholdApi::Clans {

using ClanApiInvocation = TessaroConnector::ClanRequests::ClanApiInvocation;

/// Something that a player does to a clan. It travels under its class's name, with one argument text.
class IActionInvocationConvertable {
public:
    virtual ~IActionInvocationConvertable() = default;

    virtual ClanApiInvocation Convert() const = 0;
};

using ActionList = std::vector<std::shared_ptr<const IActionInvocationConvertable>>;

template <std::derived_from<IActionInvocationConvertable>... Actions>
ActionList ActionsOf(Actions... actions) {
    return {std::make_shared<Actions>(std::move(actions))...};
}

class ChatMessageSend : public IActionInvocationConvertable {
public:
    explicit ChatMessageSend(OptionalText message) : _message(std::move(message)) {}
    ClanApiInvocation Convert() const override;

private:
    OptionalText _message;
};

class ChatMessageClientControlled : public IActionInvocationConvertable {
public:
    explicit ChatMessageClientControlled(OptionalText message) : _message(std::move(message)) {}
    ClanApiInvocation Convert() const override;

private:
    OptionalText _message;
};

/// A message is addressed by its time stamp and its author.
class ChatMessageReaction : public IActionInvocationConvertable {
public:
    ChatMessageReaction(std::int64_t messageTimeStamp, std::int64_t messageUserId, OptionalText emojiId)
        : _messageTimeStamp(messageTimeStamp), _messageUserId(messageUserId), _emojiId(std::move(emojiId)) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _messageTimeStamp;
    std::int64_t _messageUserId;
    OptionalText _emojiId;
};

class ChatMessageReactionRemove : public IActionInvocationConvertable {
public:
    ChatMessageReactionRemove(std::int64_t messageTimeStamp, std::int64_t messageUserId, OptionalText emojiId)
        : _messageTimeStamp(messageTimeStamp), _messageUserId(messageUserId), _emojiId(std::move(emojiId)) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _messageTimeStamp;
    std::int64_t _messageUserId;
    OptionalText _emojiId;
};

class ChatMessageRemove : public IActionInvocationConvertable {
public:
    ChatMessageRemove(std::int64_t timeStampOfMessageToRemove, std::int64_t sendingUserId)
        : _timeStamp(timeStampOfMessageToRemove), _sendingUserId(sendingUserId) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _timeStamp;
    std::int64_t _sendingUserId;
};

class ClanDictionaryUpdate : public IActionInvocationConvertable {
public:
    explicit ClanDictionaryUpdate(JsonMap dictionaryUpdate) : _dictionaryUpdate(std::move(dictionaryUpdate)) {}
    ClanApiInvocation Convert() const override;

private:
    JsonMap _dictionaryUpdate;
};

class ClanDictionaryUpdateAdditive : public IActionInvocationConvertable {
public:
    explicit ClanDictionaryUpdateAdditive(JsonMap dictionaryUpdate) : _dictionaryUpdate(std::move(dictionaryUpdate)) {}
    ClanApiInvocation Convert() const override;

private:
    JsonMap _dictionaryUpdate;
};

class PublicDictionaryUpdate : public IActionInvocationConvertable {
public:
    explicit PublicDictionaryUpdate(JsonMap publicDictionaryUpdate)
        : _dictionaryUpdate(std::move(publicDictionaryUpdate)) {}
    ClanApiInvocation Convert() const override;

private:
    JsonMap _dictionaryUpdate;
};

class PublicDictionaryUpdateAdditive : public IActionInvocationConvertable {
public:
    explicit PublicDictionaryUpdateAdditive(JsonMap dictionaryUpdate)
        : _dictionaryUpdate(std::move(dictionaryUpdate)) {}
    ClanApiInvocation Convert() const override;

private:
    JsonMap _dictionaryUpdate;
};

class LeadershipHandover : public IActionInvocationConvertable {
public:
    explicit LeadershipHandover(std::int64_t userIdOfNewLeaderMember) : _newLeader(userIdOfNewLeaderMember) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _newLeader;
};

class MembershipKickout : public IActionInvocationConvertable {
public:
    explicit MembershipKickout(std::int64_t userIdOfMemberToKick) : _memberToKick(userIdOfMemberToKick) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _memberToKick;
};

class ModeratorPromote : public IActionInvocationConvertable {
public:
    explicit ModeratorPromote(std::int64_t userIdOfUserToPromoteToClanModerator)
        : _moderatorUserId(userIdOfUserToPromoteToClanModerator) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _moderatorUserId;
};

class ModeratorDemote : public IActionInvocationConvertable {
public:
    explicit ModeratorDemote(std::int64_t userIdOfModeratorToDemote) : _moderatorUserId(userIdOfModeratorToDemote) {}
    ClanApiInvocation Convert() const override;

private:
    std::int64_t _moderatorUserId;
};

/// Asks the leader for a seat.
class MembershipRequest : public IActionInvocationConvertable {
public:
    explicit MembershipRequest(const OptionalText& optionalArgument = std::nullopt)
        : _optionalArgument(optionalArgument.value_or("")) {}
    ClanApiInvocation Convert() const override;

private:
    std::string _optionalArgument;
};

class MembershipRequestApprove : public IActionInvocationConvertable {
public:
    explicit MembershipRequestApprove(NonClanMemberRequest requestToApprove)
        : _requestToApprove(std::move(requestToApprove)) {}
    ClanApiInvocation Convert() const override;

private:
    NonClanMemberRequest _requestToApprove;
};

class MembershipRequestDeny : public IActionInvocationConvertable {
public:
    explicit MembershipRequestDeny(NonClanMemberRequest requestToDeny) : _requestToDeny(std::move(requestToDeny)) {}
    ClanApiInvocation Convert() const override;

private:
    NonClanMemberRequest _requestToDeny;
};

class MembershipRequestCancel : public IActionInvocationConvertable {
public:
    explicit MembershipRequestCancel(NonClanMemberRequest requestToCancel)
        : _requestToCancel(std::move(requestToCancel)) {}
    ClanApiInvocation Convert() const override;

private:
    NonClanMemberRequest _requestToCancel;
};

class MembershipLeave : public IActionInvocationConvertable {
public:
    ClanApiInvocation Convert() const override;
};

/// Joins the clan if it has a free seat.
class MembershipMaxMembersLimit : public IActionInvocationConvertable {
public:
    ClanApiInvocation Convert() const override;
};

} // namespace Bramblewick::FernholdApi::Clans
