#pragma once

#include "telemetry/services/Services.h"

#include <optional>

namespace Bramblewick::FirebaseWrapper {

enum class ParameterType { ContentType = 0, ItemId = 1, LevelName = 2, Success = 3 };

/// The exact type matters: it decides whether the service gets a number or a text.
using ParameterValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

/// One event parameter before conversion, under a key of the caller's or a predefined one.
class ParameterWrapper {
public:
    ParameterWrapper(std::string key, ParameterValue value) : _keyStr(std::move(key)), _value(std::move(value)) {}
    ParameterWrapper(ParameterType type, std::string value) : _keyType(type), _value(std::move(value)) {}

    std::string Key() const;
    const ParameterValue& Value() const { return _value; }

private:
    std::string _keyStr;
    std::optional<ParameterType> _keyType;
    ParameterValue _value;
};

namespace ParameterWrapperExtensions {

/// Keeps length and order. Only 64-bit integers and doubles stay numbers; every other value becomes its text, and a
/// missing one the empty text.
std::vector<Telemetry::Parameter> ToParameterArray(const std::vector<ParameterWrapper>& wrappers);

} // namespace ParameterWrapperExtensions
} // namespace Bramblewick::FirebaseWrapper
