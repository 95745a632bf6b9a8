#pragma once

#include "net/connector/records/Request.h"

#include <typeindex>

namespace Bramblewick::TessaroConnector {

/// A request without its type, as queues carry it and the store keeps it: its options and its JSON object.
class RawRequest {
public:
    RawRequest();
    ~RawRequest();

    /// The compact text of `RequestData`, made anew only after a change.
    const std::string& Json() const;
    /// Throws `DataError` unless the text is a JSON object.
    void SetJson(std::string text);
    const Bramblewick::Json& RequestData() const { return *requestData; }
    void SetRequestData(RecordView request);

    // Entries of `RequestData`. Reading one that is missing throws.
    std::int64_t userId() const;
    OptionalText session() const { return TextEntry("session"); }
    OptionalText localTimestamp() const { return TextEntry("localTimestamp"); }
    OptionalText localTimeZone() const { return TextEntry("localTimeZone"); }
    OptionalText timestamp() const { return TextEntry("timestamp"); }
    OptionalText ticket() const { return TextEntry("ticket"); }
    OptionalText version() const { return TextEntry("version"); }
    void SetUserId(std::int64_t value) { SetEntry("userId", value); }
    void SetSession(const OptionalText& value) { SetEntry("session", value); }
    void SetLocalTimestamp(const OptionalText& value) { SetEntry("localTimestamp", value); }
    void SetLocalTimeZone(const OptionalText& value) { SetEntry("localTimeZone", value); }
    void SetTimestamp(const OptionalText& value) { SetEntry("timestamp", value); }
    void SetTicket(const OptionalText& value) { SetEntry("ticket", value); }
    void SetVersion(const OptionalText& value) { SetEntry("version", value); }

    static void Describe(Fields<RawRequest>& fields);

    /// How often a request with limited retries is sent again after a network failure, unless its caller says.
    static constexpr int DefaultRetryLimit = 3;

    // A stored entry that lacks a member reads as a request whose type declares nothing special and whose caller
    // left the retries alone.
    std::string QueueId = APIAttribute().queueId;
    std::string URI;
    bool Persisted = APIAttribute().persisted;
    OptionalText Description;
    bool RequiresLogin = APIAttribute().requiresLogin;
    bool LimitedRetries = false;
    int RetryLimit = DefaultRetryLimit;
    int Retries = 0;
    bool AllowDuplicate = APIAttribute().allowDuplicate;
    /// Selects the response listeners. Absent for a request that was read from the store.
    std::optional<std::type_index> RequestType;
    /// The key of the stored list that holds this request, while one does. Not stored.
    OptionalText StoreKey;

private:
    OptionalText TextEntry(const char* name) const;
    void SetEntry(const char* name, RecordView value);

    mutable std::string _json;
    std::unique_ptr<Bramblewick::Json> requestData;
};

} // namespace Bramblewick::TessaroConnector
