/*
 * Holds the records for the privacy requests and their shared answer. Each request type carries
 * its own `API` entry with the uri and names `PrivacyResponse` as its response, which can hold a
 * dump status, a removal status, both or neither. The statuses keep the state as text, and
 * `GetState` interprets it.
 */
#pragma once

#include "net/connector/records/Request.h"

namespace Bramblewick::TessaroConnector {

// `None` covers an absent state as well as a text that isn't recognised, so it doesn't prove that
// the record came without a state.
enum class DataRequestState { None, Pending, Ready, Expired, Processed };

struct DataDumpRequestStatus : Response {
    std::int64_t userId = 0;
    OptionalText email;
    OptionalText state;
    /// Opens the prepared archive. It is shown to the player and never logged.
    OptionalText password;

    // An empty password counts as none, the same as an absent one.
    bool HasPassword() const { return password && !password->empty(); }
    DataRequestState GetState() const;
    std::string ToString() const;

    static void Describe(Fields<DataDumpRequestStatus>& fields);
};

struct DataRemovalRequestStatus : Response {
    std::int64_t userId = 0;
    OptionalText state;
    OptionalText email;
    /// When the removal was requested, in milliseconds since 1970.
    std::int64_t timeCreated = 0;

    /// A removal that was carried out reads as `None`.
    DataRequestState GetState() const;
    std::string ToString() const;

    static void Describe(Fields<DataRemovalRequestStatus>& fields);
};

struct PrivacyResponse : Response {
    // The status of the data dump, in spite of the general name. Absent means that the response
    // brought none.
    std::optional<DataDumpRequestStatus> dataRequestStatus;
    std::optional<DataRemovalRequestStatus> dataRemovalStatus;

    bool HasDataDumpStatus() const { return dataRequestStatus.has_value(); }
    bool HasDataRemovalStatus() const { return dataRemovalStatus.has_value(); }

    static void Describe(Fields<PrivacyResponse>& fields);
};

struct RequestDataDumpRequest : Request<PrivacyResponse> {
    static constexpr APIAttribute API{.uri = "privacy/requestDataDump", .description = "Request a data dump"};

    OptionalText email;

    static void Describe(Fields<RequestDataDumpRequest>& fields);
};

struct RequestDataRemovalRequest : Request<PrivacyResponse> {
    static constexpr APIAttribute API{.uri = "privacy/requestDataRemoval", .description = "Request to be forgotten"};

    OptionalText email;

    static void Describe(Fields<RequestDataRemovalRequest>& fields);
};

// Adds no fields to its base, so it needs no `Describe` of its own; the same holds for the two
// requests below.
struct CancelDataRemovalRequest : Request<PrivacyResponse> {
    static constexpr APIAttribute API{.uri = "privacy/cancelDataRemoval",
                                      .description = "Cancel a request to be forgotten"};
};

struct GetPrivacyRequestStatusRequest : Request<PrivacyResponse> {
    static constexpr APIAttribute API{.uri = "privacy/getPrivacyRequestStatus",
                                      .description = "Check the status of the request for data or to be forgotten"};
};

struct AcceptTermsRequest : Request<PrivacyResponse> {
    static constexpr APIAttribute API{.uri = "privacy/acceptTermsOfService",
                                      .description = "Accept a new terms of service and privacy policy"};
};

} // namespace Bramblewick::TessaroConnector
