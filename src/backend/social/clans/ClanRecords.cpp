/*
 * Ties the clan records and requests to their JSON keys and reads the JSON that arrives as text
 * inside them. Each `Describe` pairs a key with a field, and the keys are the contract with the
 * server: a field can be renamed freely, a key cannot. `SingleOrList` belongs to the list added
 * just before it. The helpers between the two groups of descriptions look up members, decode
 * membership requests and build the cache key.
 */
#include "backend/social/clans/ClanRecords.h"

namespace Bramblewick::FernholdApi {

// The key here is "id", whereas a clan and the requests carry the same number under "clanId".
void ClanId::Describe(Fields<ClanId>& fields) {
    fields.Add("id", &ClanId::clanId);
}

void ClanTemplateId::Describe(Fields<ClanTemplateId>& fields) {
    fields.Add("id", &ClanTemplateId::Id);
}

void ClanSearchParam::Describe(Fields<ClanSearchParam>& fields) {
    fields.Add("searchParameter", &ClanSearchParam::CriteriaId);
}

void CriteriaSearchDefinition::Describe(Fields<CriteriaSearchDefinition>& fields) {
    fields.Add("gamePropertyName", &CriteriaSearchDefinition::GamePropertyName)
        .Add("searchParam", &CriteriaSearchDefinition::SearchParam);
}

// The search keys nest under similar names: "searchParameters" lists definitions, each with a
// "gamePropertyName" and a "searchParam", and that object holds the criteria id as
// "searchParameter".
void ClanTemplate::Describe(Fields<ClanTemplate>& fields) {
    fields.Add("applicationId", &ClanTemplate::ApplicationId)
        .Add("templateId", &ClanTemplate::TemplateId)
        .Add("maxMembers", &ClanTemplate::MaxMembers)
        .Add("staticDictionary", &ClanTemplate::StaticDictionary)
        .Add("searchParameters", &ClanTemplate::SearchDefinitions)
        .SingleOrList();
}

void ClanTemplates::Describe(Fields<ClanTemplates>& fields) {
    // `Inherit` brings in the fields of the base, so only the record's own field is added.
    fields.Inherit<Response>().Add("templates", &ClanTemplates::AvailableTemplatesList).SingleOrList();
}

void ClanAction::Describe(Fields<ClanAction>& fields) {
    fields.Add("actionId", &ClanAction::Id);
}

void ClanActionWithDescription::Describe(Fields<ClanActionWithDescription>& fields) {
    fields.Add("description", &ClanActionWithDescription::Description)
        .Add("action", &ClanActionWithDescription::Action);
}

void ClanActions::Describe(Fields<ClanActions>& fields) {
    fields.Inherit<Response>().Add("actions", &ClanActions::AvailableActionsList).SingleOrList();
}

void ClanMessageReaction::Describe(Fields<ClanMessageReaction>& fields) {
    // "emojieId" has to keep this spelling, or the field no longer matches the server's key.
    fields.Add("emojieId", &ClanMessageReaction::EmojiId).Add("userId", &ClanMessageReaction::UserId);
}

void ClanMessage::Describe(Fields<ClanMessage>& fields) {
    fields.Add("senderUserId", &ClanMessage::SenderUserId)
        .Add("timestamp", &ClanMessage::Timestamp)
        .Add("message", &ClanMessage::Message)
        .Add("reactions", &ClanMessage::Reactions)
        .SingleOrList();
}

void ClanChat::Describe(Fields<ClanChat>& fields) {
    fields.Add("lastUpdate", &ClanChat::LastUpdateOfChat).Add("messages", &ClanChat::Messages).SingleOrList();
}

void ClanMember::Describe(Fields<ClanMember>& fields) {
    fields.Add("userId", &ClanMember::UserId);
}

// `SingleOrList` appears three times because it applies to one list at a time: members, moderators
// and pending requests. The dictionaries are plain text at this level and are parsed later, when
// they are read.
void Clan::Describe(Fields<Clan>& fields) {
    fields.Add("clanId", &Clan::Id)
        .Add("name", &Clan::Name)
        .Add("members", &Clan::Members)
        .SingleOrList()
        .Add("leader", &Clan::Leader)
        .Add("publicDictionary", &Clan::PublicDictionary)
        .Add("clanDictionary", &Clan::ClanDictionary)
        .Add("staticDictionary", &Clan::StaticDictionary)
        .Add("memberCount", &Clan::MemberCount)
        .Add("maxMembers", &Clan::MaxMembers)
        .Add("chat", &Clan::Chat)
        .Add("moderators", &Clan::Moderators)
        .SingleOrList()
        .Add("nonMemberActionList", &Clan::NonMemberActionList)
        .SingleOrList()
        .Add("updated", &Clan::Updated)
        .Add("created", &Clan::Created);
}

// Written as an object with the whole request under "request". An element of `NonMemberActionList`
// is the inner object alone, and so is what `getNonMemberRequests` parses.
void NonClanMemberRequest::Describe(Fields<NonClanMemberRequest>& fields) {
    fields.Add("request", &NonClanMemberRequest::request);
}

void ClanResult::Describe(Fields<ClanResult>& fields) {
    fields.Inherit<CachedResponse>().Add("clan", &ClanResult::clan);
}

void ClanSearchResult::Describe(Fields<ClanSearchResult>& fields) {
    fields.Inherit<Response>().Add("result", &ClanSearchResult::SearchResult).SingleOrList();
}

JsonMap ParseJsonMap(std::string_view text) {
    // Reading into an optional separates the text "null", which is refused below, from "{}", which
    // is a valid empty map.
    auto map = FromJson<std::optional<JsonMap>>(text);
    if (!map) {
        throw DataError("expected a JSON object, but got null");
    }
    return std::move(*map);
}

bool Clan::HasMember(std::int64_t userId) const {
    // An absent member list counts as empty, so nobody is a member then.
    return std::ranges::count(OrEmpty(Members), userId, &ClanMember::UserId) > 0;
}

std::int64_t NonClanMemberRequest::Requestee() const {
    const auto entry = request.find("requestee");
    // A missing key and a value that is not an integer both leave `userId` empty and share the
    // error below.
    const auto userId = entry == request.end() ? std::nullopt : Text::ParseInt64(entry->second.Text());
    if (!userId) {
        throw DataError("the membership request has no integer \"requestee\"");
    }
    return *userId;
}

std::string ClanResult::CacheIdentifier() const {
    // The fallback is built even when there is a key, since `value_or` takes a finished argument;
    // the null test on `clan` is therefore needed in both cases. Without a key, id 42 gives
    // "clan_42", and no clan gives "clan_".
    return cacheKey.value_or("clan_" + (clan ? std::to_string(clan->Id) : ""));
}

// Keeps the server's order. No clan or no list gives an empty result, while a single malformed
// element throws and yields none of them.
std::vector<NonClanMemberRequest> ClanResult::getNonMemberRequests() const {
    std::vector<NonClanMemberRequest> requests;
    if (clan) {
        for (const std::string& text : OrEmpty(clan->NonMemberActionList)) {
            requests.push_back({ParseJsonMap(text)});
        }
    }
    return requests;
}

} // namespace Bramblewick::FernholdApi

namespace Bramblewick::TessaroConnector {

void ClanRequests::ClanSearchExpression::Describe(Fields<ClanSearchExpression>& fields) {
    fields.Add("parameter", &ClanSearchExpression::Parameter)
        .Add("operator", &ClanSearchExpression::Operator)
        .Add("argument", &ClanSearchExpression::Argument);
}

// The action is a nested object, so its id ends up as "actionId" inside "action", next to
// "argument".
void ClanRequests::ClanApiInvocation::Describe(Fields<ClanApiInvocation>& fields) {
    fields.Add("action", &ClanApiInvocation::Action).Add("argument", &ClanApiInvocation::Argument);
}

// The requests answered with a `ClanResult` inherit the cacheable envelope; search and delete,
// further down, inherit the plain one.
void ClanRequests::RequestCreateClan::Describe(Fields<RequestCreateClan>& fields) {
    fields.Inherit<CacheableEnvelope>()
        .Add("templateId", &RequestCreateClan::TemplateId)
        .Add("clanName", &RequestCreateClan::clanName)
        .Add("actionInvocations", &RequestCreateClan::ActionInvocations);
}

void ClanRequests::RequestExecuteActions::Describe(Fields<RequestExecuteActions>& fields) {
    fields.Inherit<CacheableEnvelope>()
        .Add("clanId", &RequestExecuteActions::ClanId)
        .Add("actionInvocations", &RequestExecuteActions::ActionInvocations);
}

void ClanRequests::RefreshClan::Describe(Fields<RefreshClan>& fields) {
    // Only the id is added, because the cache key and time stamp that the constructor sets are
    // inherited members.
    fields.Inherit<CacheableEnvelope>().Add("clanId", &RefreshClan::ClanId);
}

void ClanRequests::ClanSearchRequest::Describe(Fields<ClanSearchRequest>& fields) {
    // All four values are described here, including an absent clan name, which stands for a search
    // without a name.
    fields.Inherit<RequestEnvelope>()
        .Add("clanName", &ClanSearchRequest::ClanName)
        .Add("onlyClansWithOpenSeats", &ClanSearchRequest::OnlyClansWithOpenSeats)
        .Add("maxPlayers", &ClanSearchRequest::MaxPlayers)
        .Add("searchExpressions", &ClanSearchRequest::SearchExpressions);
}

void ClanRequests::ClanDeleteRequest::Describe(Fields<ClanDeleteRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("clanId", &ClanDeleteRequest::ClanId);
}

} // namespace Bramblewick::TessaroConnector
