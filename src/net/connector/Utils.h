#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "net/connector/json/JsonSerializer.h"
#include "net/connector/json/KeyValue.h"
#include "net/connector/records/Errors.h"

#include <iosfwd>

namespace Bramblewick::TessaroConnector::Utils {

using TextMap = OrderedMap<std::string, OptionalText>;

/// Whole milliseconds since 1970, UTC.
std::int64_t GetEpochTimestamp();
/// The same on the local wall clock, so with the zone's offset added.
std::int64_t GetLocalEpochTimestamp();
TimeSpan GetUtcOffset(DateTime utcDateTime);

/// Writes a UTF-8 byte-order mark and the compact JSON text.
void SerializeToStream(const Json& input, std::ostream& output);
/// Reads to the end of the stream, skipping a byte-order mark. Null for the JSON text "null".
std::shared_ptr<void> DeserializeFromStream(std::istream& input, const ValueType& type,
                                            const JsonSerializer& serializer);
template <class T>
std::shared_ptr<T> DeserializeFromStream(std::istream& input, const JsonSerializer& serializer) {
    return std::static_pointer_cast<T>(DeserializeFromStream(input, ValueTypeOf<T>(), serializer));
}

/// The record as a JSON object; absent members are null. Throws for a value that is not written as an object.
Json ConvertObjectToDictionaryViaJson(RecordView input);

/// Absent for absent.
std::optional<std::vector<KeyValue>> ToKeyValueArray(const std::optional<TextMap>& dict);
/// Absent for absent. A repeated key keeps its last value.
std::optional<TextMap> ToDictionary(const std::optional<std::vector<KeyValue>>& keyValues);

/// The error is a `ServerError` with exactly this server message.
bool IsServerError(const ErrorPtr& error, const OptionalText& errorMessage);

std::string GetDeviceModel();
std::string GetOperatingSystem();

} // namespace Bramblewick::TessaroConnector::Utils
