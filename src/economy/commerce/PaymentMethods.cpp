/*
 * Starts a payout in two layers: PaymentMethods passes the payee's details to PaymentRequests,
 * which builds and sends the request, and the answer is then copied into a PayoutResponse. Nothing
 * is stored locally.
 */
#include "economy/commerce/PaymentMethods.h"

#include "economy/commerce/wire/Requests.h"

namespace Bramblewick::FernholdApi {

using TessaroConnector::StartPayoutResponse;

// The texts are moved into the request as given; none is checked for being empty.
AnswerPromise<StartPayoutResponse> PaymentRequests::StartFullPayout(std::string firstName, std::string lastName,
                                                                    std::string xvCountry, std::string urlScheme) {
    TessaroConnector::RequestStartFullPayout request;
    request.firstName = std::move(firstName);
    request.lastName = std::move(lastName);
    request.xvCountry = std::move(xvCountry);
    request.urlScheme = std::move(urlScheme);
    return Send(std::move(request));
}

Promise<PayoutResponse> PaymentMethods::RequestStartFullPayout(std::string firstName, std::string lastName,
                                                               std::string xvCountry, std::string urlScheme) {
    // The result copies its three texts, so it does not depend on the answer staying alive.
    return Requests
        ->StartFullPayout(std::move(firstName), std::move(lastName), std::move(xvCountry), std::move(urlScheme))
        .Then([](const std::shared_ptr<StartPayoutResponse>& answer) { return PayoutResponse(*answer); });
}

} // namespace Bramblewick::FernholdApi
