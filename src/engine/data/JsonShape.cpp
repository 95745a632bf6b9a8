/*
 * Checks the kind of a JSON value and hands the same value back by reference, so checks can be
 * chained, or throws a `DataError` naming the expected and the found kind.
 */
#include "engine/data/JsonShape.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Bramblewick {

DataError WrongShape(std::string_view expected, const Json& found) {
    return DataError(fmt::format("expected {0} but found {1}", expected, found.type_name()));
}

const std::string& ExpectText(const Json& json) {
    if (!json.is_string()) {
        throw WrongShape("a text", json);
    }
    return json.get_ref<const std::string&>();
}

const Json& ExpectList(const Json& json) {
    if (!json.is_array()) {
        throw WrongShape("a list", json);
    }
    return json;
}

const Json& ExpectObject(const Json& json) {
    if (!json.is_object()) {
        throw WrongShape("an object", json);
    }
    return json;
}

const Json& ExpectMember(const Json& json, const std::string& name) {
    // The presence test has to come first, because `[]` on a constant object requires the key to
    // exist. A member that holds null counts as present.
    if (!ExpectObject(json).contains(name)) {
        throw DataError(fmt::format("\"{0}\" is missing", name));
    }
    return json[name];
}

bool IsNull(const Json& json) {
    return json.is_null();
}

} // namespace Bramblewick
