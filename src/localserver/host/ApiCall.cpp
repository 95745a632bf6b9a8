#include "localserver/host/ApiCall.h"

#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

const Json* Find(const Json& object, const char* member, bool (Json::*hasType)() const noexcept) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    if (!(*found.*hasType)()) {
        throw InvalidRequest(std::string("The member \"") + member + "\" has the wrong type.");
    }
    return &*found;
}

} // namespace

std::string TextOf(const Json& object, const char* member) {
    const Json* value = Find(object, member, &Json::is_string);
    return value ? value->get<std::string>() : std::string();
}

std::int64_t IntegerOf(const Json& object, const char* member) {
    const Json* value = Find(object, member, &Json::is_number_integer);
    return value ? value->get<std::int64_t>() : 0;
}

bool FlagOf(const Json& object, const char* member) {
    const Json* value = Find(object, member, &Json::is_boolean);
    return value && value->get<bool>();
}

const Json& ObjectOf(const Json& object, const char* member) {
    static const Json empty = Json::object();
    const Json* value = Find(object, member, &Json::is_object);
    return value ? *value : empty;
}

const Json& ListOf(const Json& object, const char* member) {
    static const Json empty = Json::array();
    const Json* value = Find(object, member, &Json::is_array);
    return value ? *value : empty;
}

ApiError InvalidRequest(std::string description) {
    return {"invalid request", std::move(description)};
}

} // namespace Bramblewick::LocalServer
