#pragma once

#include "backend/social/clans/ClanRecords.h"

#include <algorithm>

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

/// A clan chat message is addressed by its time stamp together with its author.
struct MessageReaction {
    std::int64_t MessageTimeStamp = 0;
    std::int64_t SenderUserId = 0;
    OptionalText EmojiId;

    static void Describe(Fields<MessageReaction>& fields);
};

struct MessageToRemove {
    std::int64_t MessageTimeStamp = 0;
    std::int64_t SenderUserId = 0;

    static void Describe(Fields<MessageToRemove>& fields);
};

struct MemberUserId {
    std::int64_t Id = 0;

    static void Describe(Fields<MemberUserId>& fields);
};

/// What an action without an argument holds.
struct NoArgument {};

// The argument texts: a text as it stands, no argument as the empty text, a membership request as its map, and
// everything else as its compact JSON.
OptionalText ArgumentText(const OptionalText& text);
OptionalText ArgumentText(NoArgument);
OptionalText ArgumentText(const NonClanMemberRequest& request);
OptionalText ArgumentText(const JsonMap& map);
OptionalText ArgumentText(const MessageReaction& reaction);
OptionalText ArgumentText(const MessageToRemove& message);
OptionalText ArgumentText(const MemberUserId& member);

/// An action's name, given as a template argument.
template <std::size_t Size>
struct ActionName {
    // Implicit, so that a string literal can stand for it.
    constexpr ActionName(const char (&name)[Size]) { std::copy_n(name, Size, Text); }

    char Text[Size]{};
};

/// An action that keeps one `Argument` and travels under `Name`. It is built from what makes an `Argument`.
template <ActionName Name, class Argument = NoArgument>
class ClanActionOf final : public IActionInvocationConvertable {
public:
    template <class... Values>
        requires requires(Values&&... values) { Argument{std::forward<Values>(values)...}; }
    explicit ClanActionOf(Values&&... values) : _argument{std::forward<Values>(values)...} {}

    ClanApiInvocation Convert() const override { return {{Name.Text}, ArgumentText(_argument)}; }

private:
    Argument _argument;
};

using ChatMessageSend = ClanActionOf<"ChatMessageSend", OptionalText>;
using ChatMessageClientControlled = ClanActionOf<"ChatMessageClientControlled", OptionalText>;
/// Built from the message's time stamp, its author and the emoji.
using ChatMessageReaction = ClanActionOf<"ChatMessageReaction", MessageReaction>;
using ChatMessageReactionRemove = ClanActionOf<"ChatMessageReactionRemove", MessageReaction>;
/// Built from the message's time stamp and its author.
using ChatMessageRemove = ClanActionOf<"ChatMessageRemove", MessageToRemove>;
using ClanDictionaryUpdate = ClanActionOf<"ClanDictionaryUpdate", JsonMap>;
using ClanDictionaryUpdateAdditive = ClanActionOf<"ClanDictionaryUpdateAdditive", JsonMap>;
using PublicDictionaryUpdate = ClanActionOf<"PublicDictionaryUpdate", JsonMap>;
using PublicDictionaryUpdateAdditive = ClanActionOf<"PublicDictionaryUpdateAdditive", JsonMap>;
using LeadershipHandover = ClanActionOf<"LeadershipHandover", MemberUserId>;
using MembershipKickout = ClanActionOf<"MembershipKickout", MemberUserId>;
using ModeratorPromote = ClanActionOf<"ModeratorPromote", MemberUserId>;
using ModeratorDemote = ClanActionOf<"ModeratorDemote", MemberUserId>;
using MembershipRequestApprove = ClanActionOf<"MembershipRequestApprove", NonClanMemberRequest>;
using MembershipRequestDeny = ClanActionOf<"MembershipRequestDeny", NonClanMemberRequest>;
using MembershipRequestCancel = ClanActionOf<"MembershipRequestCancel", NonClanMemberRequest>;
using MembershipLeave = ClanActionOf<"MembershipLeave">;
/// Joins the clan if it has a free seat.
using MembershipMaxMembersLimit = ClanActionOf<"MembershipMaxMembersLimit">;

/// Asks the leader for a seat. Without an argument it sends the empty text.
class MembershipRequest : public IActionInvocationConvertable {
public:
    explicit MembershipRequest(const OptionalText& optionalArgument = std::nullopt)
        : _optionalArgument(optionalArgument.value_or("")) {}
    ClanApiInvocation Convert() const override;

private:
    std::string _optionalArgument;
};

} // namespace Bramblewick::FernholdApi::Clans
