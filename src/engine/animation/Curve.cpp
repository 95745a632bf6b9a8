/*
 * Evaluates a number over time from sorted keys, and converts such a curve from and to JSON.
 * `Evaluate` finds the two keys around a time; the later one either brings an easing or leaves the
 * segment to a cubic with slopes from `SlopeAt`. Both rely on the order by time that the
 * constructor sets up.
 */
#include "engine/animation/Curve.h"

#include "engine/data/JsonShape.h"
#include "engine/data/Serialize.h"

#include <nlohmann/json.hpp>

namespace Bramblewick {

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    std::ranges::stable_sort(_keys, {}, &CurveKey::Time);
}

Curve::Curve(Easing easing) : _keys{{0, 0}, {1, 1, easing}} {}

float Curve::Evaluate(float time) const {
    // Passes all keys at or before `time`, so at a jump the last of the equal keys counts and
    // `span` below is above 0.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::Time) - _keys.begin();
    if (next == _keys.size()) {
        return _keys.empty() ? 0 : _keys.back().Value;
    }
    if (next == 0) {
        return _keys.front().Value;
    }
    const CurveKey& from = _keys[next - 1];
    const CurveKey& to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    if (to.Arrival) {
        return LerpUnclamped(from.Value, to.Value, Ease(*to.Arrival, t));
    }
    // Cubic Hermite form: the blend below is flat at both ends, and this adds the slopes there. It
    // is 0 at `t` 0 and 1, so the keys' values are still met.
    const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
    return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) + bend;
}

float Curve::SlopeAt(size_t key) const {
    if (key == 0 || key + 1 == _keys.size()) {
        return 0;
    }
    const auto slopeTo = [this](size_t end) {
        const float span = _keys[end].Time - _keys[end - 1].Time;
        // Two keys at the same time have no slope; 0 avoids the division and makes the curve flat
        // on both sides of the jump.
        return span > 0 ? (_keys[end].Value - _keys[end - 1].Value) / span : 0;
    };
    const float before = slopeTo(key);
    const float after = slopeTo(key + 1);
    // The harmonic mean is never steep enough for a segment to leave the range of its two keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<Curve>::Read(Curve& curve, const Json& json, const ReadOptions& options) {
    if (json.is_string()) {
        // An easing's name becomes two keys, and `Write` gives them back as a list. Null leaves
        // the curve as it was.
        curve = Curve(FromJson<Easing>(AnyJson(json), options));
    } else if (!json.is_null()) {
        std::vector<CurveKey> keys;
        for (const Json& key : ExpectList(json)) {
            keys.push_back(ReadTiming(key, options));
            ReadInto(keys.back().Value, key[1], options);
        }
        curve = Curve(std::move(keys));
    }
}

void Codec<Curve>::Write(const Curve& curve, Json& json, JsonForm) {
    json = Json::array();
    for (const CurveKey& key : curve.Keys()) {
        json.push_back(Json::array({ToAnyJson(key.Time).Value(), ToAnyJson(key.Value).Value()}));
        if (key.Arrival) {
            json.back().push_back(EnumName(*key.Arrival));
        }
    }
}

CurveKey Codec<Curve>::ReadTiming(const Json& key, const ReadOptions& options) {
    if (!key.is_array() || key.size() < 2 || key.size() > 3) {
        throw WrongShape("a key such as [0.5, 1] or [0.5, 1, \"OutBack\"]", key);
    }
    CurveKey timing;
    ReadInto(timing.Time, key[0], options);
    if (key.size() == 3) {
        ReadInto(timing.Arrival, key[2], options);
    }
    return timing;
}

} // namespace Bramblewick
