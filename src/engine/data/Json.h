#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Bramblewick {

/// A JSON document that keeps member order. Only a source file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Text or an asset that cannot be read. The message names the place and the cause.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& cause) : DataError("", cause) {}

    /// The same error, seen from the member, "[index]" or file around it.
    [[nodiscard]] DataError InMember(std::string_view member) const;
    [[nodiscard]] DataError In(std::string_view place) const;

private:
    DataError(std::string path, std::string cause);

    std::string _path;
    std::string _cause;
};

/// Any JSON value as an immutable, cheaply copied field. The default is null.
class AnyJson {
public:
    AnyJson() = default;
    explicit AnyJson(const Json& value);

    /// Throws `DataError` for malformed text, text that is not UTF-8 and nesting deeper than 128 levels.
    static AnyJson Parse(std::string_view text);

    [[nodiscard]] const Json& Value() const;
    [[nodiscard]] bool IsNull() const;

    /// The compact text. Bytes that are not UTF-8 are replaced.
    [[nodiscard]] std::string Text() const;

    bool operator==(const AnyJson& other) const;

private:
    std::shared_ptr<const Json> _value;
};

/// Like `AnyJson::Parse` and `AnyJson::Text`, for code that works on the document itself.
Json ParseJson(std::string_view text);
std::string JsonText(const Json& value);

} // namespace Bramblewick
