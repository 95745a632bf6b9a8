/*
 * Declares the clan calls, which return promises and leave the cache to the caller: Refresh takes
 * the cache key and timestamp as arguments.
 */
#pragma once

#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/clans/ClanActions.h"

namespace Bramblewick::FernholdApi::Clans {

class ClanRequests : public FernholdRequests {
public:
    // A switch in the source file turns these into text, so a new enumerator needs a case there or
    // a search that uses it throws.
    enum class SearchOperator { EQUALS, GREATER_THAN, LESS_THAN };

    // Search unpacks this by position with a structured binding, so the order of the three fields
    // must stay as it is.
    struct SearchExpression {
        ClanSearchParam Param;
        SearchOperator Operator = SearchOperator::EQUALS;
        AnyJson Value;
    };

    using FernholdRequests::FernholdRequests;

    AnswerPromise<ClanActions> ListClanActions();
    AnswerPromise<ClanTemplates> ListClanTemplates();
    AnswerPromise<ClanResult> CreateClan(std::int64_t templateId, std::string name,
                                         const ActionList& actionInvocations);
    AnswerPromise<ClanResult> Execute(ClanId clanId, const ActionList& actionInvocations);
    AnswerPromise<ClanResult> Refresh(ClanId clanId, OptionalText cacheKey, OptionalText cacheTimestamp);
    /// Both throw `std::invalid_argument` for an operator outside the enumeration.
    AnswerPromise<ClanSearchResult> Search(OptionalText clanName, bool onlyClansWithOpenSeats, int maxPlayers,
                                           const std::vector<SearchExpression>& searchExpressions);
    AnswerPromise<ClanSearchResult> Search(int maxPlayers, const std::vector<SearchExpression>& searchExpressions);
    AnswerPromise<Response> Delete(ClanId clanId);
};

} // namespace Bramblewick::FernholdApi::Clans
