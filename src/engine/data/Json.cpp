/*
 * Parses and prints JSON, and builds the errors that say where reading failed. `AnyJson` shares
 * one immutable document between its copies and parses and prints through `ParseJson` and
 * `JsonText`. Parsing checks the nesting first and turns the library's exceptions into
 * `DataError`.
 */
#include "engine/data/Json.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {
namespace {

constexpr int DeepestNesting = 128;

// Everything that walks a document recurses, so the depth is bounded before the document exists.
void CheckNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings are not counted.
            at += character == '\\' ? 1 : 0;
        } else if (character == ']' || character == '}') {
            --depth;
        } else if ((character == '[' || character == '{') && ++depth > DeepestNesting) {
            throw DataError("JSON is nested deeper than " + std::to_string(DeepestNesting) + " levels");
        }
    }
}

// The parser's message starts with its own error code and ends with a piece of the input, which may be a secret.
std::string CauseOf(const Json::exception& error) {
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    // Without "; last read" the search gives `npos`, and the message is kept to its end.
    return std::string(message.substr(0, message.find("; last read")));
}

} // namespace

// The base is initialised before the members, so the message is composed before `path` and `cause`
// are moved from.
DataError::DataError(std::string path, std::string cause)
    : std::runtime_error(path.empty() ? cause : path + ": " + cause),
      _path(std::move(path)),
      _cause(std::move(cause)) {}

// Paths grow from the inside out: "items" around "[2]" gives "items[2]", and around "x" gives
// "items.x".
DataError DataError::InMember(std::string_view member) const {
    const bool needsDot = !_path.empty() && !_path.starts_with('[');
    return {std::string(member) + (needsDot ? "." : "") + _path, _cause};
}

DataError DataError::In(std::string_view place) const {
    // The whole message becomes the cause and the path starts empty again.
    return DataError(std::string(place) + ": " + what());
}

AnyJson::AnyJson(const Json& value) : _value(std::make_shared<const Json>(value)) {}

AnyJson AnyJson::Parse(std::string_view text) {
    AnyJson parsed;
    // Sets the pointer directly, since the public constructor would copy the parsed document.
    parsed._value = std::make_shared<const Json>(ParseJson(text));
    return parsed;
}

const Json& AnyJson::Value() const {
    // Stands in for a missing document, so a default `AnyJson` equals one that holds null.
    static const Json null;
    return _value ? *_value : null;
}

bool AnyJson::IsNull() const {
    return Value().is_null();
}

std::string AnyJson::Text() const {
    return JsonText(Value());
}

bool AnyJson::operator==(const AnyJson& other) const {
    return Value() == other.Value();
}

Json ParseJson(std::string_view text) {
    CheckNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(CauseOf(error));
    }
}

std::string JsonText(const Json& value) {
    // Writes without line breaks and leaves non-ASCII characters unescaped. The `replace` handler
    // keeps invalid UTF-8 from throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Bramblewick
