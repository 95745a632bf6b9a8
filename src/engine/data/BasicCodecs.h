#pragma once

#include "engine/core/Math.h"
#include "engine/data/ValueType.h"

#include <cstdint>
#include <string>

namespace Bramblewick {

class DateTime;
class Decimal;

/// The JSON forms of the plain types. Null leaves a number or a flag as it is and empties a text.
/// Vectors are `[x, y]`, `{"x": .., "y": ..}` or one number for all parts; parts left out keep their value.
/// Colours are "#RRGGBB", "#RRGGBBAA" or `[r, g, b, a]`. Rectangles are `[x, y, width, height]`. Dates are ISO 8601.
template <class T>
struct BasicCodec {
    static void Read(T& value, const Json& json, const ReadOptions& options);
    static void Write(const T& value, Json& json, JsonForm form);
};

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

template <OneOf<bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                std::string, Vec2, Vec3, Vec4, Vec2i, Color, Rect, DateTime, Decimal, AnyJson>
              T>
struct Codec<T> : BasicCodec<T> {};

} // namespace Bramblewick
