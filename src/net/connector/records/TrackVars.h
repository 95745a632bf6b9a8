#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

#include <functional>
#include <optional>
#include <string>

namespace Bramblewick::TessaroConnector {

/// The text of a tracking variable, made from a text, a flag ("True" or "False"), a number, a `Decimal` or anything
/// with a `ToString()`. An absent value stays absent.
struct TrackValue {
    std::optional<std::string> Value;

    TrackValue() = default;
    TrackValue(std::nullopt_t) {}
    template <class T>
    TrackValue(const std::optional<T>& value) : TrackValue(value ? TrackValue(*value) : TrackValue()) {}
    template <class T>
    TrackValue(const T& value) : Value(Text::From(value)) {}
};

/// Named values that travel with a request or an event, in the order in which they were added.
class TrackVars {
public:
    using Map = OrderedMap<std::string, std::optional<std::string>>;

    static TrackVars Create() { return {}; }

    /// Throws `std::invalid_argument` when the key is there already.
    TrackVars& Add(const std::string& key, TrackValue value);

    const Map& BackingMap() const { return _backingMap; }

private:
    Map _backingMap;
};

/// A variable that `Tessaro::AddGlobalTrackVar` puts on every request.
class GlobalTrackVar {
public:
    /// The callback runs whenever the value is read.
    template <std::invocable Getter>
    GlobalTrackVar(std::string key, Getter valueGetter) : _key(std::move(key)), _valueGetter(std::move(valueGetter)) {}
    GlobalTrackVar(std::string key, TrackValue value);

    const std::string& Key() const { return _key; }
    /// Absent when the callback throws; the exception is logged.
    std::optional<std::string> Value() const;

private:
    std::string _key;
    std::function<TrackValue()> _valueGetter;
};

} // namespace Bramblewick::TessaroConnector
