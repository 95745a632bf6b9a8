/*
 * Turns wrapped event parameters into the service's own, resolving each key to a name and
 * converting each value with `ToServiceValue`.
 */
#include "telemetry/services/wrappers/ParameterWrapper.h"

#include "engine/core/Text.h"

namespace Bramblewick::FirebaseWrapper {
namespace {

// Overload resolution picks the conversion. A 64-bit 5 or a double 0.5 matches a number overload
// exactly, while a 32-bit 5 fits the template better than any widening and becomes text, as do
// bool and float. Another number overload would change what the service gets.
struct ToServiceValue {
    using Value = decltype(Telemetry::Parameter::Value);

    Value operator()(std::int64_t value) const { return value; }
    Value operator()(double value) const { return value; }
    Value operator()(std::monostate) const { return std::string(); }
    Value operator()(const auto& value) const { return Text::From(value); }
};

} // namespace

std::string ParameterWrapper::Key() const {
    // Each constructor sets either the type or the text, so no type means the caller's own key.
    if (_keyType) {
        switch (*_keyType) {
        case ParameterType::ContentType:
            return Telemetry::PredefinedNames::ParameterContentType;
        case ParameterType::ItemId:
            return Telemetry::PredefinedNames::ParameterItemId;
        case ParameterType::LevelName:
            return Telemetry::PredefinedNames::ParameterLevelName;
        case ParameterType::Success:
            return Telemetry::PredefinedNames::ParameterSuccess;
        }
    }
    return _keyStr;
}

std::vector<Telemetry::Parameter>
ParameterWrapperExtensions::ToParameterArray(const std::vector<ParameterWrapper>& wrappers) {
    std::vector<Telemetry::Parameter> parameters;
    parameters.reserve(wrappers.size());
    for (const ParameterWrapper& wrapper : wrappers) {
        parameters.push_back({wrapper.Key(), std::visit(ToServiceValue(), wrapper.Value())});
    }
    return parameters;
}

} // namespace Bramblewick::FirebaseWrapper
