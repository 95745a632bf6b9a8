/*
 * Keeps one current clan for the player and turns the game's calls into clan requests. The answers
 * to create, refresh and execute pass through `Adopt`, which caches or recalls the clan, makes it
 * current and then raises `OnClanRefreshedEvent`. The dictionaries follow that event, through the
 * handler that `OnLogin` attaches. Joining, leaving and deleting bypass `Adopt` and change the
 * current clan directly when their answers arrive.
 */
#include "backend/social/clans/ClanMethods.h"

#include "backend/core/user/IUserMethods.h"
#include "engine/core/Lists.h"

namespace Bramblewick::FernholdApi::Clans {
namespace {

// `idOf` goes through `std::invoke`, so it may be a field such as `&ClanMember::UserId` or a
// method such as `&NonClanMemberRequest::Requestee`, whose `DataError` then passes through. Order
// and duplicates are kept, which `UpdateRequests` relies on when it compares two lists.
template <class Element, class IdOf>
std::vector<std::string> UserIdTexts(const std::vector<Element>& elements, IdOf idOf) {
    std::vector<std::string> ids;
    for (const Element& element : elements) {
        ids.push_back(std::to_string(std::invoke(idOf, element)));
    }
    return ids;
}

template <class Action>
ActionList Prepend(Action first, const ActionList& rest) {
    ActionList actions = ActionsOf(std::move(first));
    actions.insert(actions.end(), rest.begin(), rest.end());
    return actions;
}

void RequireClan(const ClanResult& result) {
    if (!result.clan) {
        throw DataError("the server's answer holds no clan");
    }
}

const ClanSearchParam& SearchParamOf(const ClanTemplate& clanTemplate, const std::string& property) {
    const auto& definitions = OrEmpty(clanTemplate.SearchDefinitions);
    const auto name = &CriteriaSearchDefinition::GamePropertyName;
    const auto found = std::ranges::find(definitions, OptionalText(property), name);
    // The count is tested first: with no match `found` is the end iterator and must not be
    // dereferenced. Two definitions named "level" give a count of 2 and throw as well, since
    // either could be meant.
    if (std::ranges::count(definitions, OptionalText(property), name) != 1 || !found->SearchParam) {
        throw std::invalid_argument("the clan template must define the search property " + property + " exactly once");
    }
    return *found->SearchParam;
}

} // namespace

void ClanMethods::Describe(Fields<ClanMethods>& fields) {
    fields.Add("_userMethods", &ClanMethods::_userMethods);
}

void ClanMethods::OnLogin(const LoginResult&) {
    ListClanTemplates();
    // This subscription is what feeds the dictionaries; an adopted answer reaches them only
    // through the event.
    OnClanRefreshedEvent.Add(this, &ClanMethods::UpdateDictionaries);
}

AnswerPromise<ClanTemplates> ClanMethods::ListClanTemplates() {
    return Requests->ListClanTemplates().Then(this, [this](const std::shared_ptr<ClanTemplates>& answer) {
        // The current template is held by value, so a new listing does not alter the one that was
        // chosen.
        _templates = answer->AvailableTemplatesList;
        return answer;
    });
}

// Sends nothing and raises no event, so the dictionaries keep their content. A later `RefreshClan`
// starts from the id set here, even when nothing was cached.
void ClanMethods::LoadClanFromCache(ClanId clanId) {
    _clanId = clanId;
    if (const std::shared_ptr<ClanResult> cached = FindCached(clanId)) {
        _clan = cached->clan;
    }
}

void ClanMethods::SetClanId(ClanId clanId) {
    _clanId = clanId;
    if (clanId.clanId == 0) {
        _clan.reset();
    }
}

bool ClanMethods::IsUserInClan(const Clan& clan) const {
    return clan.HasMember(UserModule().GetUserId());
}

bool ClanMethods::IsClanLeader() const {
    // The clan is tested first, so without one the user module is not needed.
    return _clan && _clan->Leader == UserModule().GetUserId();
}

AnswerPromise<ClanResult> ClanMethods::CreateClan(std::string clanName, const ActionList& actions) {
    return AdoptWhenAnswered(Requests->CreateClan(CurrentTemplate().TemplateId, std::move(clanName), actions));
}

// Without a stored copy this is a plain read whose answer is adopted. With one, its key and time
// stamp go along, and an answer without a clan can then be completed from the store in `Adopt`.
AnswerPromise<ClanResult> ClanMethods::RefreshClan() {
    const ClanId clanId = CurrentClanId();
    const std::shared_ptr<ClanResult> cached = FindCached(clanId);
    if (!cached) {
        return AdoptWhenAnswered(ReadClan(clanId));
    }
    // Shows the stored clan at once, so `GetClan` need not wait for the answer.
    _clan = cached->clan;
    return AdoptWhenAnswered(Requests->Refresh(clanId, cached->cacheKey, cached->cacheTimestamp));
}

AnswerPromise<ClanResult> ClanMethods::Execute(const ActionList& actions) {
    return AdoptWhenAnswered(Requests->Execute(CurrentClanId(), actions));
}

AnswerPromise<ClanResult> ClanMethods::ReadClan(ClanId clanId) {
    return Requests->Refresh(clanId, std::nullopt, std::nullopt);
}

// `id` is the user id of whoever asked to join, since both lists are searched by user. If the
// player's next adopted answer as leader still lists the request, it returns: after removing 5
// from 5, 7 the stored 7 differs from the new 5, 7.
void ClanMethods::RemoveMembershipRequest(std::int64_t id) {
    Lists::EraseFirst(_requestUsers, id, &User::userId);
    Lists::EraseFirst(_membershipRequests, id, &NonClanMemberRequest::Requestee);
}

// Looks only among the users already read and returns a copy, so the result outlives a later
// change of the list.
std::optional<User> ClanMethods::GetUserInClan(std::int64_t userId) const {
    const std::vector<User>& users = OrEmpty(_clanUsers);
    const auto found = std::ranges::find(users, userId, &User::userId);
    return found == users.end() ? std::nullopt : std::optional(*found);
}

AnswerPromise<UserList> ClanMethods::ReadClanMembers(const Clan& clan) {
    return UserModule().RequestReadUsers(UserIdTexts(OrEmpty(clan.Members), &ClanMember::UserId));
}

AnswerPromise<UserList> ClanMethods::ReadClanMembers(bool dontRefresh) {
    if (!_clan) {
        throw std::logic_error("there is no current clan");
    }
    if (!dontRefresh || !_clanUsers) {
        return ReadClanMembers(*_clan).Then(this, [this](const std::shared_ptr<UserList>& answer) {
            // A full read replaces the list, which also drops users who have left the clan. The
            // partial read below only appends.
            _clanUsers = OrEmpty(answer->user);
            return answer;
        });
    }
    // Starts from all member ids and strikes out the known ones. With members 1, 2, 3 and known
    // users 1 and 3, only "2" is requested.
    std::vector<std::string> unknown = UserIdTexts(OrEmpty(_clan->Members), &ClanMember::UserId);
    for (const User& known : *_clanUsers) {
        Lists::EraseFirst(unknown, std::to_string(known.userId));
    }
    if (unknown.empty()) {
        return AnswerPromise<UserList>::Resolved(nullptr);
    }
    return UserModule()
        .RequestReadUsers(std::move(unknown))
        .Then(this, [this](const std::shared_ptr<UserList>& answer) {
            std::ranges::copy(OrEmpty(answer->user), std::back_inserter(*_clanUsers));
            return answer;
        });
}

AnswerPromise<ClanResult> ClanMethods::JoinRequest(const Clan& clan, const ActionList& extraActions) {
    if (IsUserInClan(clan)) {
        return ResumeMembership(clan);
    }
    // Addressed by the given clan's id, so no current clan is needed.
    return Requests->Execute({clan.Id}, Prepend(MembershipRequest(), extraActions));
}

AnswerPromise<ClanResult> ClanMethods::Join(const Clan& clan, const ActionList& extraActions) {
    if (IsUserInClan(clan)) {
        return ResumeMembership(clan);
    }
    return Requests->Execute({clan.Id}, Prepend(MembershipMaxMembersLimit(), extraActions))
        .Then(this, [this](const std::shared_ptr<ClanResult>& answer) {
            RequireClan(*answer);
            // The answer may hold a clan that does not list the player; it is still passed on, but
            // the current clan stays as it was.
            if (IsUserInClan(*answer->clan)) {
                MakeCurrent(answer->clan);
            }
            return answer;
        });
}

AnswerPromise<ClanResult> ClanMethods::CancelJoinRequest(ClanId clanId, std::string_view joinRequest) {
    // The text is parsed before the request is made, so a malformed one throws `DataError` and
    // nothing is sent.
    return Requests->Execute(clanId,
                             ActionsOf(MembershipRequestCancel(NonClanMemberRequest{ParseJsonMap(joinRequest)})));
}

AnswerPromise<ClanResult> ClanMethods::Leave() {
    return Requests->Execute(CurrentClanId(), ActionsOf(MembershipLeave()))
        .Then(this, [this](const std::shared_ptr<ClanResult>& answer) {
            // The clan is forgotten only once the answer is there; until then `GetClan` still
            // returns it.
            ForgetClan();
            return answer;
        });
}

AnswerPromise<Response> ClanMethods::Delete() {
    return Requests->Delete(CurrentClanId()).Then(this, [this](const std::shared_ptr<Response>& answer) {
        ForgetClan();
        return answer;
    });
}

AnswerPromise<ClanSearchResult> ClanMethods::Search(int maxPlayers, const SearchConditions& searchKeyValues) {
    return Requests->Search(std::nullopt, true, maxPlayers, ToSearchExpressions(searchKeyValues));
}

AnswerPromise<ClanSearchResult> ClanMethods::Search(std::string clanName, int maxPlayers,
                                                    const SearchConditions& searchKeyValues) {
    return Requests->Search(std::move(clanName), false, maxPlayers, ToSearchExpressions(searchKeyValues));
}

IUserMethods& ClanMethods::UserModule() const {
    // The field has the general base type, so the cast finds the user interface. A null pointer
    // and an unsuitable module both end in `std::bad_cast`.
    auto* users = dynamic_cast<IUserMethods*>(_userMethods.get());
    if (!users) {
        throw std::bad_cast();
    }
    return *users;
}

ClanId ClanMethods::CurrentClanId() const {
    if (!_clanId) {
        throw std::logic_error("there is no current clan id");
    }
    return *_clanId;
}

const ClanTemplate& ClanMethods::CurrentTemplate() const {
    if (!_currentTemplate) {
        throw std::logic_error("there is no current clan template");
    }
    return *_currentTemplate;
}

// Builds a throwaway result around a clan that has only its id, so that `CacheIdentifier` yields
// the lookup key, "clan_42" for id 42. Gives null when nothing is stored.
std::shared_ptr<ClanResult> ClanMethods::FindCached(ClanId clanId) const {
    return TessaroCache->GetCacheEntry<ClanResult>(ClanResult(std::make_shared<Clan>(clanId)).CacheIdentifier());
}

AnswerPromise<ClanResult> ClanMethods::AdoptWhenAnswered(const AnswerPromise<ClanResult>& answer) {
    return answer.Then(this, [this](const std::shared_ptr<ClanResult>& result) { return Adopt(result); });
}

std::shared_ptr<ClanResult> ClanMethods::Adopt(const std::shared_ptr<ClanResult>& answer) {
    // An empty answer must not displace the stored copy.
    if (!answer->IsCacheOk()) {
        RequireClan(*answer);
    }
    // From here on `result` counts, not `answer`: it may be the recalled copy, which is why it is
    // checked for a clan again.
    const std::shared_ptr<ClanResult> result = CacheOrRecall(*TessaroCache, answer);
    RequireClan(*result);
    MakeCurrent(result->clan);
    // Must follow `MakeCurrent`, because `IsClanLeader` looks at `_clan`.
    if (IsClanLeader()) {
        UpdateRequests(result->getNonMemberRequests());
    }
    // Raised last, so that handlers find the new clan already current.
    OnClanRefreshedEvent.Raise(result);
    return result;
}

// Needs a result with a clan; `Adopt` has checked that before it raises the event.
void ClanMethods::UpdateDictionaries(const std::shared_ptr<ClanResult>& result) {
    _publicDictionary.UpdateDictionary(result->clan->PublicDictionary);
    _clanDictionary.UpdateDictionary(result->clan->ClanDictionary);
}

void ClanMethods::UpdateRequests(std::vector<NonClanMemberRequest> requests) {
    // Collected before `requests` is moved from. A request without a valid requestee throws here,
    // before the stored list changes.
    std::vector<std::string> requestees = UserIdTexts(requests, &NonClanMemberRequest::Requestee);
    // The same requestees in the same order mean that their users need no new read. The order
    // counts: 5, 7 against 7, 5 is a change.
    if (requestees == UserIdTexts(_membershipRequests, &NonClanMemberRequest::Requestee)) {
        return;
    }
    _membershipRequests = std::move(requests);
    UserModule().RequestReadUsers(std::move(requestees)).Done(this, [this](const std::shared_ptr<UserList>& answer) {
        _requestUsers = OrEmpty(answer->user);
    });
}

void ClanMethods::MakeCurrent(std::shared_ptr<Clan> clan) {
    // The id has to be read before the move, which leaves `clan` null.
    _clanId = ClanId{clan->Id};
    _clan = std::move(clan);
}

// Copies the clan, so the caller's object may go away. The promise is already resolved, and its
// result shares the copy with `_clan`.
AnswerPromise<ClanResult> ClanMethods::ResumeMembership(const Clan& clan) {
    MakeCurrent(std::make_shared<Clan>(clan));
    return AnswerPromise<ClanResult>::Resolved(std::make_shared<ClanResult>(_clan));
}

void ClanMethods::ForgetClan() {
    _clan.reset();
    _clanId.reset();
    // Leaves an empty list rather than none: a partial `ReadClanMembers` still under way
    // dereferences the list when its answer comes.
    _clanUsers.emplace();
}

std::vector<ClanRequests::SearchExpression> ClanMethods::ToSearchExpressions(const SearchConditions& conditions) const {
    // Fetched before the loop, so a search without conditions needs a current template too.
    const ClanTemplate& clanTemplate = CurrentTemplate();
    std::vector<ClanRequests::SearchExpression> expressions;
    for (const auto& [property, searchOperator, value] : conditions) {
        expressions.push_back({SearchParamOf(clanTemplate, property), searchOperator, value});
    }
    return expressions;
}

} // namespace Bramblewick::FernholdApi::Clans
