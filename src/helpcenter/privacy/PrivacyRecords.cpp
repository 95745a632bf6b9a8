/*
 * Turns the state text of a privacy status into an enum, writes the two statuses out as text and
 * lists the records' fields for `Fields`. Both `GetState` methods go through `StateNamed`, so a
 * new state must enter its table to be seen by either. The enum is worked out from the text at
 * each call and not stored.
 */
#include "helpcenter/privacy/PrivacyRecords.h"

namespace Bramblewick::TessaroConnector {

namespace {

// Matches the whole text, case included: "READY" gives `Ready`, while "ready", an unlisted name or
// an absent one falls through to `None`.
DataRequestState StateNamed(const OptionalText& name) {
    constexpr std::pair<std::string_view, DataRequestState> States[] = {{"PENDING", DataRequestState::Pending},
                                                                        {"READY", DataRequestState::Ready},
                                                                        {"EXPIRED", DataRequestState::Expired},
                                                                        {"PROCESSED", DataRequestState::Processed}};
    for (const auto& [text, state] : States) {
        if (name == text) {
            return state;
        }
    }
    return DataRequestState::None;
}

} // namespace

DataRequestState DataDumpRequestStatus::GetState() const {
    return StateNamed(state);
}

// Leaves the password out, so keep it out when adding fields. Absent texts print as nothing: user
// 7 with no email and the state "READY" gives "[DataDumpRequestStatus] userId: 7, email: , state:
// READY".
std::string DataDumpRequestStatus::ToString() const {
    return fmt::format("[DataDumpRequestStatus] userId: {0}, email: {1}, state: {2}", userId, email.value_or(""),
                       state.value_or(""));
}

void DataDumpRequestStatus::Describe(Fields<DataDumpRequestStatus>& fields) {
    fields.Inherit<Response>()
        .Add("userId", &DataDumpRequestStatus::userId)
        .Add("email", &DataDumpRequestStatus::email)
        .Add("state", &DataDumpRequestStatus::state)
        .Add("password", &DataDumpRequestStatus::password);
}

DataRequestState DataRemovalRequestStatus::GetState() const {
    // "PENDING" stays `Pending`, but "PROCESSED" turns into `None`; a data dump's status keeps
    // `Processed`.
    const DataRequestState named = StateNamed(state);
    return named == DataRequestState::Processed ? DataRequestState::None : named;
}

std::string DataRemovalRequestStatus::ToString() const {
    return fmt::format("[DataRemovalRequestStatus] userId: {0}, email: {1}, state: {2}", userId, email.value_or(""),
                       state.value_or(""));
}

void DataRemovalRequestStatus::Describe(Fields<DataRemovalRequestStatus>& fields) {
    fields.Inherit<Response>()
        .Add("userId", &DataRemovalRequestStatus::userId)
        .Add("state", &DataRemovalRequestStatus::state)
        .Add("email", &DataRemovalRequestStatus::email)
        .Add("timeCreated", &DataRemovalRequestStatus::timeCreated);
}

void PrivacyResponse::Describe(Fields<PrivacyResponse>& fields) {
    fields.Inherit<Response>()
        .Add("dataRequestStatus", &PrivacyResponse::dataRequestStatus)
        .Add("dataRemovalStatus", &PrivacyResponse::dataRemovalStatus);
}

void RequestDataDumpRequest::Describe(Fields<RequestDataDumpRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("email", &RequestDataDumpRequest::email);
}

void RequestDataRemovalRequest::Describe(Fields<RequestDataRemovalRequest>& fields) {
    fields.Inherit<RequestEnvelope>().Add("email", &RequestDataRemovalRequest::email);
}

} // namespace Bramblewick::TessaroConnector
