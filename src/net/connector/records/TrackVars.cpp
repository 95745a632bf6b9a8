/*
 * Collects named tracking values, refusing a duplicate key, and reads global ones through a
 * callback.
 */
#include "net/connector/records/TrackVars.h"

#include "engine/core/Log.h"

namespace Bramblewick::TessaroConnector {

TrackVars& TrackVars::Add(const std::string& key, TrackValue value) {
    if (!_backingMap.emplace(key, std::move(value.Value)).second) {
        throw std::invalid_argument("The tracking variable " + key + " has already been added");
    }
    return *this;
}

// Wraps the fixed value in a callback, so `Value` has just one way to read.
GlobalTrackVar::GlobalTrackVar(std::string key, TrackValue value)
    : GlobalTrackVar(std::move(key), [value = std::move(value)] { return value; }) {}

std::optional<std::string> GlobalTrackVar::Value() const {
    TrackValue value;
    // If the callback throws, `value` keeps its initial absent state.
    Log::Guarded([&] { value = _valueGetter(); });
    return value.Value;
}

} // namespace Bramblewick::TessaroConnector
