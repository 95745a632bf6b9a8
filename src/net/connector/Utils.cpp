#include "net/connector/Utils.h"

#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "net/connector/wire/Encryption.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace Bramblewick::TessaroConnector::Utils {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

std::int64_t GetEpochTimestamp() {
    return Clock::UtcNow().UnixMilliseconds();
}

std::int64_t GetLocalEpochTimestamp() {
    const DateTime now = Clock::UtcNow();
    return (now + GetUtcOffset(now)).UnixMilliseconds();
}

TimeSpan GetUtcOffset(DateTime utcDateTime) {
    return Clock::UtcOffset(utcDateTime);
}

void SerializeToStream(const Json& input, std::ostream& output) {
    output << ByteOrderMark << JsonText(input);
}

std::shared_ptr<void> DeserializeFromStream(std::istream& input, const ValueType& type,
                                            const JsonSerializer& serializer) {
    // The parser skips the byte-order mark.
    return serializer.Deserialize(Encryption::ReadFully(input), type);
}

Json ConvertObjectToDictionaryViaJson(RecordView input) {
    Json dictionary = JsonSerializer::Serialize(input);
    if (!dictionary.is_object()) {
        throw std::invalid_argument("Only a record or a map can be converted to a dictionary");
    }
    return dictionary;
}

std::optional<std::vector<KeyValue>> ToKeyValueArray(const std::optional<TextMap>& dict) {
    if (!dict) {
        return std::nullopt;
    }
    std::vector<KeyValue> keyValues;
    for (const auto& [key, value] : *dict) {
        keyValues.push_back({key, value});
    }
    return keyValues;
}

std::optional<TextMap> ToDictionary(const std::optional<std::vector<KeyValue>>& keyValues) {
    if (!keyValues) {
        return std::nullopt;
    }
    TextMap dict;
    for (const KeyValue& pair : *keyValues) {
        dict[pair.key] = pair.value;
    }
    return dict;
}

bool IsServerError(const ErrorPtr& error, const OptionalText& errorMessage) {
    const auto* serverError = dynamic_cast<const ServerError*>(error.get());
    return serverError && serverError->ServerMessage() == errorMessage;
}

std::string GetDeviceModel() {
    return Device::Facts().Model;
}

std::string GetOperatingSystem() {
    return Device::Facts().OperatingSystem;
}

} // namespace Bramblewick::TessaroConnector::Utils
