/*
 * Declares the data that travels between the game and the clan service: first the records found in
 * answers, then the requests that ask for them. Each request names its answer type as a template
 * argument and its address and queue in `API`, and all of them use the queue "clan". Optional
 * texts and lists can be absent as well as empty, so code that reads the lists goes through
 * `OrEmpty`. The matching `Describe` methods define the JSON form, so a new field needs an entry
 * there too.
 */
#pragma once

#include "backend/social/Caching.h"
#include "engine/core/OrderedMap.h"
#include "net/connector/json/JsonConverters.h"
#include "net/connector/push/ObservablePath.h"

namespace Bramblewick::FernholdApi {

using JsonMap = OrderedMap<std::string, AnyJson>;

/// Throws `DataError` unless the text is a JSON object.
JsonMap ParseJsonMap(std::string_view text);

// Wraps the number so that it cannot be confused with a user or template id.
// `ClanMethods::SetClanId` takes 0 as no clan.
struct ClanId {
    std::int64_t clanId = 0;

    static void Describe(Fields<ClanId>& fields);
};

struct ClanTemplateId {
    std::int64_t Id = 0;

    static void Describe(Fields<ClanTemplateId>& fields);
};

struct ClanSearchParam {
    /// The server's id of a searchable property.
    OptionalText CriteriaId;

    static void Describe(Fields<ClanSearchParam>& fields);
};

// Translates between the game and the server: a search names the property, and `ClanMethods` looks
// up the parameter to send.
struct CriteriaSearchDefinition {
    /// The game's name for that property.
    OptionalText GamePropertyName;
    // When this is absent, a search on the property throws.
    std::optional<ClanSearchParam> SearchParam;

    static void Describe(Fields<CriteriaSearchDefinition>& fields);
};

struct ClanTemplate {
    int ApplicationId = 0;
    // The only part of the template that `ClanMethods::CreateClan` sends.
    std::int64_t TemplateId = 0;
    int MaxMembers = 0;
    OptionalText StaticDictionary;
    // A search needs each name it uses to occur exactly once here; duplicates of other names do no
    // harm.
    OptionalList<CriteriaSearchDefinition> SearchDefinitions;

    static void Describe(Fields<ClanTemplate>& fields);
};

struct ClanTemplates : Response {
    OptionalList<ClanTemplate> AvailableTemplatesList;

    static void Describe(Fields<ClanTemplates>& fields);
};

struct ClanAction {
    OptionalText Id;

    static void Describe(Fields<ClanAction>& fields);
};

// Pairs an action's id with a text about it; `ClanAction` alone is what an invocation sends back.
struct ClanActionWithDescription {
    OptionalText Description;
    std::optional<ClanAction> Action;

    static void Describe(Fields<ClanActionWithDescription>& fields);
};

struct ClanActions : Response {
    OptionalList<ClanActionWithDescription> AvailableActionsList;

    static void Describe(Fields<ClanActions>& fields);
};

struct ClanMessageReaction {
    /// The server spells this key differently from the one that it takes in an action.
    OptionalText EmojiId;
    std::int64_t UserId = 0;

    static void Describe(Fields<ClanMessageReaction>& fields);
};

/// Identified by its sender and time stamp.
struct ClanMessage {
    std::int64_t SenderUserId = 0;
    std::int64_t Timestamp = 0;
    OptionalText Message;
    OptionalList<ClanMessageReaction> Reactions;

    static void Describe(Fields<ClanMessage>& fields);
};

struct ClanChat {
    std::int64_t LastUpdateOfChat = 0;
    // Begins as an empty list, not an absent one, so a fresh chat can be read at once.
    OptionalList<ClanMessage> Messages = std::vector<ClanMessage>();

    static void Describe(Fields<ClanChat>& fields);
};

// Holds no more than the id. Names and other details come from the user module through
// `ClanMethods::ReadClanMembers`.
struct ClanMember {
    std::int64_t UserId = 0;

    static void Describe(Fields<ClanMember>& fields);
};

// A clan as the server describes it. `ClanMethods` replaces its current clan as a whole when an
// answer is adopted and does not edit single fields.
struct Clan {
    std::int64_t Id = 0;
    OptionalText Name;
    OptionalList<ClanMember> Members;
    // A user id, which `ClanMethods::IsClanLeader` compares with the player's own.
    std::int64_t Leader = 0;
    /// The dictionaries are JSON objects.
    OptionalText PublicDictionary;
    OptionalText ClanDictionary;
    OptionalText StaticDictionary;
    // A number of its own in the JSON, not computed from `Members`, so the two are not kept in
    // step here.
    int MemberCount = 0;
    int MaxMembers = 0;
    // A new clan has an empty chat rather than none, but the field can still be absent.
    std::optional<ClanChat> Chat = ClanChat();
    OptionalList<std::int64_t> Moderators;
    /// One JSON object for each pending membership request.
    OptionalList<std::string> NonMemberActionList;
    std::int64_t Updated = 0;
    std::int64_t Created = 0;

    Clan() = default;
    // Makes a clan with nothing but its id, enough to derive a cache key. It is explicit so that
    // an id does not silently turn into an empty clan.
    explicit Clan(ClanId clanId) : Id(clanId.clanId) {}

    bool HasMember(std::int64_t userId) const;

    static void Describe(Fields<Clan>& fields);
};

/// A pending membership request, which goes back to the server as it came.
struct NonClanMemberRequest {
    // The whole object is kept, including keys that this code does not know, because cancelling a
    // request sends it back.
    JsonMap request;

    /// Who asks to join. Throws `DataError` when the request does not say.
    std::int64_t Requestee() const;

    static void Describe(Fields<NonClanMemberRequest>& fields);
};

// The answer to create, execute and refresh. It knows its own cache key, so the same type serves
// for storing and for looking up.
struct ClanResult : TessaroConnector::Cached<ClanResult> {
    static constexpr const char* ClassName = "ClanResult";

    // Null when the answer held no clan. `ClanMethods` takes over the pointer, not a copy, so a
    // change made through one holder shows in the other.
    std::shared_ptr<Clan> clan;

    ClanResult() = default;
    explicit ClanResult(std::shared_ptr<Clan> resultClan) : clan(std::move(resultClan)) {}

    /// The cache key when there is one, else "clan_" and the clan's id.
    std::string CacheIdentifier() const override;
    /// Throws `DataError` for a request that is not a JSON object.
    std::vector<NonClanMemberRequest> getNonMemberRequests() const;

    static void Describe(Fields<ClanResult>& fields);
};

struct ClanSearchResult : Response {
    OptionalList<Clan> SearchResult;

    static void Describe(Fields<ClanSearchResult>& fields);
};

// Without an id the path is "clan" alone; with id 42 it is "clan" followed by 42.
struct ClanRefreshObservablePath : TessaroConnector::ObservablePath {
    ClanRefreshObservablePath() : ObservablePath(Of("clan")) {}
    explicit ClanRefreshObservablePath(std::int64_t clanId) : ObservablePath(Of("clan", clanId)) {}
};

using ClanTemplatesSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ClanTemplate>;
using CriteriaSearchDefinitionSingleOrArrayConverter =
    TessaroConnector::SingleOrArrayConverter<CriteriaSearchDefinition>;
using ClanActionSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ClanActionWithDescription>;
using ClanSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<Clan>;
using ClanMemberSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ClanMember>;
using ClanMessageSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ClanMessage>;
using ClanMessageReactionSingleOrArrayConverter = TessaroConnector::SingleOrArrayConverter<ClanMessageReaction>;

} // namespace Bramblewick::FernholdApi

namespace Bramblewick::TessaroConnector {

// Groups the request types with the two small records that are nested in them.
struct ClanRequests {
    struct ClanSearchExpression {
        OptionalText Parameter;
        // A text here, while the game's side chooses from the `SearchOperator` values.
        OptionalText Operator;
        AnyJson Argument;

        static void Describe(Fields<ClanSearchExpression>& fields);
    };

    // One step in the list that create and execute send. `ClanMethods` puts the membership action
    // ahead of the caller's extra ones when the player joins.
    struct ClanApiInvocation {
        FernholdApi::ClanAction Action;
        /// Always a text; a structured argument is compact JSON inside it.
        OptionalText Argument;

        static void Describe(Fields<ClanApiInvocation>& fields);
    };

    // Has no fields of its own, so it needs no `Describe`; the same goes for the template listing
    // below.
    struct RequestAllAvailableClanActions : Request<FernholdApi::ClanActions> {
        static constexpr APIAttribute API{.uri = "clan/listClanActions",
                                          .description = "Fetch a list of all available clan actions",
                                          .queueId = "clan"};
    };

    struct RequestAllAvailableClanTemplates : Request<FernholdApi::ClanTemplates> {
        static constexpr APIAttribute API{.uri = "clan/listClanTemplates",
                                          .description = "Fetch a list of all available clan templates",
                                          .queueId = "clan"};
    };

    // Cacheable, like execute and refresh, because it is answered with a `ClanResult`.
    struct RequestCreateClan : CacheableRequest<FernholdApi::ClanResult> {
        static constexpr APIAttribute API{.uri = "clan/createClan",
                                          .description = "Create a new clan and apply an initial list of actions to it",
                                          .queueId = "clan"};
        std::int64_t TemplateId = 0;
        OptionalText clanName;
        // May be empty: `ClanMethods::CreateClan` passes no actions by default.
        std::vector<ClanApiInvocation> ActionInvocations;

        static void Describe(Fields<RequestCreateClan>& fields);
    };

    struct RequestExecuteActions : CacheableRequest<FernholdApi::ClanResult> {
        static constexpr APIAttribute API{
            .uri = "clan/execute", .description = "Execute a list of actions on a clan", .queueId = "clan"};
        std::int64_t ClanId = 0;
        std::vector<ClanApiInvocation> ActionInvocations;

        static void Describe(Fields<RequestExecuteActions>& fields);
    };

    // Serves both for a first read and for an update of a stored copy; the presence of key and
    // stamp makes the difference.
    struct RefreshClan : CacheableRequest<FernholdApi::ClanResult> {
        static constexpr APIAttribute API{
            .uri = "clan/refresh", .description = "Refresh a list of actions on a clan", .queueId = "clan"};
        std::int64_t ClanId = 0;

        // `key` and `stamp` belong together: pass both from the same stored result, or neither to
        // read the clan without reference to one.
        RefreshClan(FernholdApi::ClanId id, OptionalText key, OptionalText stamp) : ClanId(id.clanId) {
            // Assigned in the body because inherited members cannot appear in the initialiser
            // list.
            cacheKey = std::move(key);
            cacheTimestamp = std::move(stamp);
        }

        static void Describe(Fields<RefreshClan>& fields);
    };

    // A plain request, so it carries no cache key, and the clans it finds do not touch the current
    // one.
    struct ClanSearchRequest : Request<FernholdApi::ClanSearchResult> {
        static constexpr APIAttribute API{
            .uri = "clan/search", .description = "Search for a set of clans", .queueId = "clan"};
        // Absent when the search is not by name; `ClanMethods` then asks for open seats only.
        OptionalText ClanName;
        bool OnlyClansWithOpenSeats = false;
        int MaxPlayers = 0;
        std::vector<ClanSearchExpression> SearchExpressions;

        static void Describe(Fields<ClanSearchRequest>& fields);
    };

    // The conditions in the description are left to the server, as `ClanMethods::Delete` does not
    // test them before sending. The answer holds no clan, so there is nothing to adopt and the
    // caller forgets the clan itself.
    struct ClanDeleteRequest : Request<Response> {
        static constexpr APIAttribute API{.uri = "clan/delete",
                                          .description =
                                              "Delete a clan (you must be leader and no other members in clan)",
                                          .queueId = "clan"};
        std::int64_t ClanId = 0;

        static void Describe(Fields<ClanDeleteRequest>& fields);
    };
};

} // namespace Bramblewick::TessaroConnector
