#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/facade/FernholdRequests.h"
#include "economy/commerce/wire/Answers.h"

namespace Bramblewick::FernholdApi {

class PayoutResponse {
public:
    explicit PayoutResponse(const TessaroConnector::StartPayoutResponse& response)
        : _transactionId(response.transactionId), _endUserUrl(response.endUserUrl), _result(response.result) {}

    const OptionalText& TransactionId() const { return _transactionId; }
    const OptionalText& EndUserUrl() const { return _endUserUrl; }
    const OptionalText& Result() const { return _result; }

private:
    OptionalText _transactionId;
    OptionalText _endUserUrl;
    OptionalText _result;
};

class PaymentRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    AnswerPromise<TessaroConnector::StartPayoutResponse> StartFullPayout(std::string firstName, std::string lastName,
                                                                         std::string xvCountry, std::string urlScheme);
};

/// Starts payouts. To use it, list it among the facade's additional modules.
class PaymentMethods : public FernholdMethods<PaymentRequests> {
public:
    static constexpr std::string_view PaymentLabel = "Payment";

    /// `xvCountry` is the payee's country code, and `urlScheme` the one that leads back to the app.
    Promise<PayoutResponse> RequestStartFullPayout(std::string firstName, std::string lastName, std::string xvCountry,
                                                   std::string urlScheme);
};

} // namespace Bramblewick::FernholdApi
