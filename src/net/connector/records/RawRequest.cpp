#include "net/connector/records/RawRequest.h"

#include "engine/data/JsonShape.h"
#include "net/connector/Utils.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::TessaroConnector {

RawRequest::RawRequest() : requestData(std::make_unique<Bramblewick::Json>(Bramblewick::Json::object())) {}

RawRequest::~RawRequest() = default;

const std::string& RawRequest::Json() const {
    if (_json.empty()) {
        _json = JsonText(*requestData);
    }
    return _json;
}

void RawRequest::SetJson(std::string text) {
    *requestData = ExpectObject(ParseJson(text));
    _json = std::move(text);
}

void RawRequest::SetRequestData(RecordView request) {
    *requestData = Utils::ConvertObjectToDictionaryViaJson(request);
    _json.clear();
}

std::int64_t RawRequest::userId() const {
    return ExpectMember(*requestData, "userId").get<std::int64_t>();
}

void RawRequest::Describe(Fields<RawRequest>& fields) {
    fields.Add("QueueId", &RawRequest::QueueId)
        .Add("URI", &RawRequest::URI)
        .Add("Persisted", &RawRequest::Persisted)
        .Add("Description", &RawRequest::Description)
        .Add("RequiresLogin", &RawRequest::RequiresLogin)
        .Add("LimitedRetries", &RawRequest::LimitedRetries)
        .Add("RetryLimit", &RawRequest::RetryLimit)
        .Add("Retries", &RawRequest::Retries)
        .Add("AllowDuplicate", &RawRequest::AllowDuplicate)
        .Property("Json", &RawRequest::Json, &RawRequest::SetJson);
}

OptionalText RawRequest::TextEntry(const char* name) const {
    OptionalText text;
    ReadInto(text, ExpectMember(*requestData, name));
    return text;
}

void RawRequest::SetEntry(const char* name, RecordView value) {
    (*requestData)[name] = JsonSerializer::Serialize(value);
    _json.clear();
}

} // namespace Bramblewick::TessaroConnector
