#pragma once

#include "engine/animation/Easing.h"
#include "engine/data/ValueType.h"

#include <optional>
#include <vector>

namespace Bramblewick {

struct CurveKey {
    float Time = 0;
    float Value = 0;
    /// How the value gets here from the key before. Without one it glides through the keys and never overshoots.
    std::optional<Easing> Arrival;

    bool operator==(const CurveKey&) const = default;
};

/// A number over time. It holds its first value before the first key and its last after the last; without keys it
/// is 0. In data it is a list of `[time, value]` or `[time, value, easing]`, or just the name of an easing.
class Curve {
public:
    Curve() = default;

    /// Sorts the keys by time. Two at the same time make a jump.
    explicit Curve(std::vector<CurveKey> keys);

    /// From 0 at time 0 to 1 at time 1.
    explicit Curve(Easing easing);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;

private:
    [[nodiscard]] float SlopeAt(size_t key) const;

    std::vector<CurveKey> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, const ReadOptions& options);
    static void Write(const Curve& curve, Json& json, JsonForm form);

    /// The time and easing of one `[time, value, easing]` entry, whose value is left to the caller.
    static CurveKey ReadTiming(const Json& key, const ReadOptions& options);
};

} // namespace Bramblewick
