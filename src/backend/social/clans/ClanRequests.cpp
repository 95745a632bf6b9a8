/*
 * Turns clan calls into request records and passes them to Send, whose promise goes straight back
 * to the caller. Action lists and search operators are converted before Send is reached, so a
 * failed conversion throws out of the call itself rather than through the promise, and nothing is
 * sent.
 */
#include "backend/social/clans/ClanRequests.h"

namespace Bramblewick::FernholdApi::Clans {
namespace {

using Records = TessaroConnector::ClanRequests;

// Calls Convert on the actions in list order, so the result has the same order and length. An
// empty list gives an empty vector, not an error.
std::vector<ClanApiInvocation> ToInvocations(const ActionList& actions) {
    std::vector<ClanApiInvocation> invocations;
    std::ranges::transform(actions, std::back_inserter(invocations), &IActionInvocationConvertable::Convert);
    return invocations;
}

// The request carries the operator as text, so the enumerator is spelled out here.
std::string OperatorText(ClanRequests::SearchOperator searchOperator) {
    switch (searchOperator) {
    case ClanRequests::SearchOperator::EQUALS:
        return "EQUALS";
    case ClanRequests::SearchOperator::GREATER_THAN:
        return "GREATER_THAN";
    case ClanRequests::SearchOperator::LESS_THAN:
        return "LESS_THAN";
    }
    // Reached only by a value cast from outside the enumeration: static_cast<SearchOperator>(7)
    // gives "Operator 7 not supported".
    throw std::invalid_argument(fmt::format("Operator {0} not supported", static_cast<int>(searchOperator)));
}

} // namespace

AnswerPromise<ClanActions> ClanRequests::ListClanActions() {
    return Send(Records::RequestAllAvailableClanActions());
}

AnswerPromise<ClanTemplates> ClanRequests::ListClanTemplates() {
    return Send(Records::RequestAllAvailableClanTemplates());
}

AnswerPromise<ClanResult> ClanRequests::CreateClan(std::int64_t templateId, std::string name,
                                                   const ActionList& actionInvocations) {
    return Send(Records::RequestCreateClan{
        .TemplateId = templateId, .clanName = std::move(name), .ActionInvocations = ToInvocations(actionInvocations)});
}

AnswerPromise<ClanResult> ClanRequests::Execute(ClanId clanId, const ActionList& actionInvocations) {
    return Send(
        Records::RequestExecuteActions{.ClanId = clanId.clanId, .ActionInvocations = ToInvocations(actionInvocations)});
}

AnswerPromise<ClanResult> ClanRequests::Refresh(ClanId clanId, OptionalText cacheKey, OptionalText cacheTimestamp) {
    return Send(Records::RefreshClan(clanId, std::move(cacheKey), std::move(cacheTimestamp)));
}

AnswerPromise<ClanSearchResult> ClanRequests::Search(OptionalText clanName, bool onlyClansWithOpenSeats, int maxPlayers,
                                                     const std::vector<SearchExpression>& searchExpressions) {
    Records::ClanSearchRequest request{
        .ClanName = std::move(clanName), .OnlyClansWithOpenSeats = onlyClansWithOpenSeats, .MaxPlayers = maxPlayers};
    for (const auto& [param, searchOperator, value] : searchExpressions) {
        // The braces fill the entry by position: criteria id, operator text, value. If
        // OperatorText throws, the half-built request is dropped before Send.
        request.SearchExpressions.push_back({param.CriteriaId, OperatorText(searchOperator), value});
    }
    return Send(std::move(request));
}

AnswerPromise<ClanSearchResult> ClanRequests::Search(int maxPlayers,
                                                     const std::vector<SearchExpression>& searchExpressions) {
    // Gives no clan name and leaves the open seats flag off, so the player limit and the
    // expressions are all that the caller sets.
    return Search(std::nullopt, false, maxPlayers, searchExpressions);
}

AnswerPromise<Response> ClanRequests::Delete(ClanId clanId) {
    return Send(Records::ClanDeleteRequest{.ClanId = clanId.clanId});
}

} // namespace Bramblewick::FernholdApi::Clans
