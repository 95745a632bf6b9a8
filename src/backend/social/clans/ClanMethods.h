#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/records/User.h"
#include "backend/social/clans/ClanDictionary.h"
#include "backend/social/clans/ClanRequests.h"
#include "engine/core/Event.h"

namespace Bramblewick::FernholdApi::Clans {

/// Gives the game one current clan.
///
/// To "adopt" an answer is to cache it, make its clan the current one, take over the membership requests if the player
/// leads it, and raise `OnClanRefreshedEvent`. An answer without a clan rejects and changes nothing. An operation that
/// needs a current clan, id or template throws `std::logic_error` without one, before anything is queued.
class ClanMethods : public FernholdMethods<ClanRequests> {
public:
    /// A search condition on a property of the current template.
    struct ClientPropertySearchExpression {
        std::string NameOfDictionaryProperty;
        ClanRequests::SearchOperator Operator = ClanRequests::SearchOperator::EQUALS;
        AnyJson Value;
    };
    using SearchConditions = std::vector<ClientPropertySearchExpression>;

    static void Describe(Fields<ClanMethods>& fields);

    void OnLogin(const LoginResult& loginResult) override;

    AnswerPromise<ClanTemplates> ListClanTemplates();
    /// From the last listing.
    const OptionalList<ClanTemplate>& GetClanTemplates() const { return _templates; }
    void SetCurrentTemplate(ClanTemplate clanTemplate) { _currentTemplate = std::move(clanTemplate); }

    /// Sets the id, and the clan too if it is cached.
    void LoadClanFromCache(ClanId clanId);
    /// The id 0 also forgets the clan.
    void SetClanId(ClanId clanId);
    /// Null when there is none.
    const std::shared_ptr<Clan>& GetClan() const { return _clan; }
    bool IsMyClan(const Clan& clan) const { return _clan && _clan->Id == clan.Id; }
    bool IsUserInMyClan(std::int64_t userId) const { return _clan && _clan->HasMember(userId); }
    /// The player is a member of it.
    bool IsUserInClan(const Clan& clan) const;
    bool IsClanLeader() const;

    /// These adopt the answer, and resolve with what was adopted.
    AnswerPromise<ClanResult> CreateClan(std::string clanName, const ActionList& actions = {});
    AnswerPromise<ClanResult> RefreshClan();
    AnswerPromise<ClanResult> Execute(const ActionList& actions = {});
    template <std::derived_from<IActionInvocationConvertable>... Actions>
    AnswerPromise<ClanResult> Execute(Actions... actions) {
        return Execute(ActionsOf(std::move(actions)...));
    }

    /// Neither adopts nor caches.
    AnswerPromise<ClanResult> ReadClan(ClanId clanId);

    const std::vector<NonClanMemberRequest>& GetRequests() const { return _membershipRequests; }
    /// They arrive some time after the requests.
    const std::vector<User>& GetMembershipRequestUsers() const { return _requestUsers; }
    /// Only on this device.
    void RemoveMembershipRequest(std::int64_t id);

    /// Absent until `ReadClanMembers` has been answered.
    const OptionalList<User>& GetMembers() const { return _clanUsers; }
    std::optional<User> GetUserInClan(std::int64_t userId) const;
    /// Stores nothing.
    AnswerPromise<UserList> ReadClanMembers(const Clan& clan);
    /// With `dontRefresh`, asks only for the members that are not known yet; when there are none it resolves with null.
    AnswerPromise<UserList> ReadClanMembers(bool dontRefresh);

    /// None of these three adopts. For a clan that lists the player already, the first two make it current and send
    /// nothing.
    AnswerPromise<ClanResult> JoinRequest(const Clan& clan, const ActionList& extraActions = {});
    AnswerPromise<ClanResult> Join(const Clan& clan, const ActionList& extraActions = {});
    /// `joinRequest` is an element of the clan's `NonMemberActionList`.
    AnswerPromise<ClanResult> CancelJoinRequest(ClanId clanId, std::string_view joinRequest);
    /// Both forget the clan and its members, but keep the dictionaries and the membership requests.
    AnswerPromise<ClanResult> Leave();
    AnswerPromise<Response> Delete();

    /// Among the clans with a free seat. Both throw for a property that the template does not define exactly once.
    AnswerPromise<ClanSearchResult> Search(int maxPlayers, const SearchConditions& searchKeyValues);
    /// Among all clans.
    AnswerPromise<ClanSearchResult> Search(std::string clanName, int maxPlayers,
                                           const SearchConditions& searchKeyValues);

    ClanDictionary& GetPublicDictionary() { return _publicDictionary; }
    ClanDictionary& GetClanDictionary() { return _clanDictionary; }

    Event<const std::shared_ptr<ClanResult>&> OnClanRefreshedEvent;

private:
    IUserMethods& UserModule() const;
    ClanId CurrentClanId() const;
    const ClanTemplate& CurrentTemplate() const;
    std::shared_ptr<ClanResult> FindCached(ClanId clanId) const;

    AnswerPromise<ClanResult> AdoptWhenAnswered(const AnswerPromise<ClanResult>& answer);
    std::shared_ptr<ClanResult> Adopt(const std::shared_ptr<ClanResult>& answer);
    void UpdateDictionaries(const std::shared_ptr<ClanResult>& result);
    void UpdateRequests(std::vector<NonClanMemberRequest> requests);
    void MakeCurrent(std::shared_ptr<Clan> clan);
    AnswerPromise<ClanResult> ResumeMembership(const Clan& clan);
    void ForgetClan();
    std::vector<ClanRequests::SearchExpression> ToSearchExpressions(const SearchConditions& conditions) const;

    std::shared_ptr<FernholdMethods<>> _userMethods;
    std::optional<ClanTemplate> _currentTemplate;
    OptionalList<ClanTemplate> _templates;
    std::shared_ptr<Clan> _clan;
    std::optional<ClanId> _clanId;
    OptionalList<User> _clanUsers;
    std::vector<User> _requestUsers;
    std::vector<NonClanMemberRequest> _membershipRequests;
    ClanDictionary _publicDictionary;
    ClanDictionary _clanDictionary;
};

} // namespace Bramblewick::FernholdApi::Clans
