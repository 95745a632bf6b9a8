/*
 * Builds the user state requests and describes the fields of requests and answers for
 * serialization. Every constructor with arguments moves them into the members and then runs the
 * validator on those members, so a bad type, namespace or batch size throws before the object
 * exists. Elements check their own type and namespace, which leaves only the size for the batch
 * requests to check. The requests for a single document make the element's two checks themselves.
 */
#include "backend/core/userstate/UserStateRecords.h"

#include <re2/re2.h>

namespace Bramblewick::FernholdApi {

void UserStateRequestElement::Describe(Fields<UserStateRequestElement>& fields) {
    fields.Add("requestedUserId", &UserStateRequestElement::requestedUserId)
        .Add("userStateType", &UserStateRequestElement::userStateType)
        .Add("userStateNamespace", &UserStateRequestElement::userStateNamespace)
        .Add("userStateData", &UserStateRequestElement::userStateData);
}

void UserStateResponseElement::Describe(Fields<UserStateResponseElement>& fields) {
    fields.Add("userStateData", &UserStateResponseElement::userStateData)
        .Add("requestedUserId", &UserStateResponseElement::requestedUserId)
        .Add("userStateType", &UserStateResponseElement::userStateType)
        .Add("userStateNamespace", &UserStateResponseElement::userStateNamespace);
}

void UserStateBatchResponse::Describe(Fields<UserStateBatchResponse>& fields) {
    fields.Inherit<Response>().Add("batchedResponse", &UserStateBatchResponse::batchedResponse).SingleOrList();
}

void RequestReadUserStateBatched::Describe(Fields<RequestReadUserStateBatched>& fields) {
    fields.Inherit<RequestEnvelope>().Add("requestBatch", &RequestReadUserStateBatched::requestBatch);
}

void RequestWriteUserStateBatched::Describe(Fields<RequestWriteUserStateBatched>& fields) {
    fields.Inherit<RequestEnvelope>().Add("requestBatch", &RequestWriteUserStateBatched::requestBatch);
}

void RequestReadUserState2::Describe(Fields<RequestReadUserState2>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("userStateData", &RequestReadUserState2::userStateData)
        .Add("userStateType", &RequestReadUserState2::userStateType)
        .Add("userStateNamespace", &RequestReadUserState2::userStateNamespace);
}

void RequestWriteUserState2::Describe(Fields<RequestWriteUserState2>& fields) {
    fields.Inherit<RequestEnvelope>()
        .Add("userStateData", &RequestWriteUserState2::userStateData)
        .Add("userStateType", &RequestWriteUserState2::userStateType)
        .Add("userStateNamespace", &RequestWriteUserState2::userStateNamespace);
}

// Only presence is checked. An empty or unknown text passes here; callers get a proper one from
// ToStringValue.
void UserStateValidator::ValidateType(const OptionalText& userStateType) {
    if (!userStateType) {
        throw std::invalid_argument("user state type must be provided");
    }
}

void UserStateValidator::ValidateNamespace(const OptionalText& userStateNamespace) {
    // Being static, the pattern is compiled once, on the first call, and then reused.
    static const RE2 pattern("(^[A-Za-z0-9_-]{1,25}$)");
    // An absent namespace is valid, but a present one must match in full: "save_1" passes, while
    // "", "a b" and a text of 26 letters throw.
    if (userStateNamespace && !RE2::FullMatch(*userStateNamespace, pattern)) {
        throw std::invalid_argument("Invalid namespace " + *userStateNamespace);
    }
}

// Sizes 1 to 8 pass; 0 and 9 throw, each with its own message.
void UserStateValidator::ValidateBatchSize(std::size_t size) {
    if (size == 0) {
        throw std::invalid_argument("minimum batch size error");
    }
    if (size > MaxUserStateBatchSize) {
        throw std::invalid_argument("batch size too big");
    }
}

UserStateRequestElement::UserStateRequestElement(std::int64_t userId, OptionalText type, OptionalText space,
                                                 OptionalText data)
    : requestedUserId(userId),
      userStateType(std::move(type)),
      userStateNamespace(std::move(space)),
      userStateData(std::move(data)) {
    // The checks must read the members: the parameters of the same meaning have been moved from by
    // now. The data is not checked, as a read has none.
    UserStateValidator::ValidateType(userStateType);
    UserStateValidator::ValidateNamespace(userStateNamespace);
}

RequestReadUserStateBatched::RequestReadUserStateBatched(std::vector<UserStateRequestElement> batch)
    : requestBatch(std::move(batch)) {
    // The size comes from the member, because the parameter was emptied by the move. The elements
    // were already checked when they were built.
    UserStateValidator::ValidateBatchSize(requestBatch.size());
}

RequestWriteUserStateBatched::RequestWriteUserStateBatched(std::vector<UserStateRequestElement> batch)
    : requestBatch(std::move(batch)) {
    UserStateValidator::ValidateBatchSize(requestBatch.size());
}

// Leaves userStateData absent, since a read has nothing to send.
RequestReadUserState2::RequestReadUserState2(OptionalText type, OptionalText space)
    : userStateType(std::move(type)), userStateNamespace(std::move(space)) {
    UserStateValidator::ValidateType(userStateType);
    UserStateValidator::ValidateNamespace(userStateNamespace);
}

// The JSON is a plain string here, not an optional, so a write always carries a text. Its content
// is not checked.
RequestWriteUserState2::RequestWriteUserState2(OptionalText type, std::string json, OptionalText space)
    : userStateData(std::move(json)), userStateType(std::move(type)), userStateNamespace(std::move(space)) {
    UserStateValidator::ValidateType(userStateType);
    UserStateValidator::ValidateNamespace(userStateNamespace);
}

} // namespace Bramblewick::FernholdApi
