/*
 * Has a value's `ValueType` fill a JSON document, then returns that as text or wrapped in an
 * `AnyJson`.
 */
#include "engine/data/Serialize.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {

std::string ToJson(const ValueType& type, const void* value, JsonForm form) {
    Json json;
    type.Write(value, json, form);
    return JsonText(json);
}

AnyJson ToAnyJson(const ValueType& type, const void* value, JsonForm form) {
    Json json;
    type.Write(value, json, form);
    return AnyJson(json);
}

} // namespace Bramblewick
