/*
 * Converts the plain value types to and from JSON. `BasicCodec::Read` hands the value to the
 * `Decode` overload for its type, which changes the value in place, and `Write` replaces the JSON
 * with what `Encode` returns. Vectors, rectangles and structured colours go part by part through
 * `DecodeParts`, while dates, decimals and colour texts go through their own parsers and
 * `DecodeParsed`. `ReadOptions::Strict` turns off the conversions between kinds, such as text to
 * number. Input that fits no accepted form throws `DataError`.
 */
#include "engine/data/BasicCodecs.h"

#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"
#include "engine/core/Text.h"
#include "engine/data/JsonShape.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Bramblewick {
namespace {

// The whole text has to be the number: "12px" stops before its end and throws, and so do an empty
// text, a leading space and a value too large for `Number`.
template <class Number>
Number ParseNumber(const Json& json) {
    const auto& text = json.get_ref<const std::string&>();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw WrongShape("a number", json);
    }
    return number;
}

// `std::in_range` compares by value whatever the signs, so 300 for a `uint8_t` or -1 for a
// `uint32_t` throws instead of wrapping round.
template <class Integer, class Wide>
Integer Narrow(Wide number) {
    if (!std::in_range<Integer>(number)) {
        throw DataError(fmt::format("{0} is out of range", number));
    }
    return static_cast<Integer>(number);
}

template <std::integral Integer>
void Decode(Integer& value, const Json& json, const ReadOptions& options) {
    // Lies below the `int64_t` limit of about 9.22e18, so the cast after rounding can't overflow.
    // Larger floats, and NaN, whose comparison is false, end in the error.
    constexpr double WidestExactInteger = 9.0e18;
    // Comes before the signed test because `is_number_integer` is true for unsigned values too,
    // and reading those as `int64_t` would spoil any above its maximum.
    if (json.is_number_unsigned()) {
        value = Narrow<Integer>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        value = Narrow<Integer>(json.get<int64_t>());
    } else if (json.is_number_float() && !options.Strict && std::abs(json.get<double>()) < WidestExactInteger) {
        // Rounds to the nearest whole number, so 2.7 becomes 3. Strict reading refuses every
        // float, even 3.0.
        value = Narrow<Integer>(static_cast<int64_t>(std::nearbyint(json.get<double>())));
    } else if (json.is_string() && !options.Strict) {
        value = ParseNumber<Integer>(json);
    } else if (!json.is_null()) {
        throw WrongShape("a whole number", json);
    }
}

template <std::floating_point Real>
void Decode(Real& value, const Json& json, const ReadOptions& options) {
    if (json.is_number()) {
        // A number beyond the range of `Real` is held at the largest finite value, so 1e300 read
        // into a float gives the float maximum and not infinity.
        constexpr double Largest = std::numeric_limits<Real>::max();
        value = static_cast<Real>(std::clamp(json.get<double>(), -Largest, Largest));
    } else if (json.is_string() && !options.Strict) {
        value = ParseNumber<Real>(json);
    } else if (!json.is_null()) {
        throw WrongShape("a number", json);
    }
}

// Lenient reading also takes numbers, where anything but 0 is true, and the words "true" and
// "false" in any case. Other texts, "1" among them, throw.
void Decode(bool& value, const Json& json, const ReadOptions& options) {
    const auto isText = [&json](std::string_view word) {
        return json.is_string() && Text::EqualsIgnoreCase(json.get_ref<const std::string&>(), word);
    };
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number() && !options.Strict) {
        value = json.get<double>() != 0;
    } else if ((isText("true") || isText("false")) && !options.Strict) {
        value = isText("true");
    } else if (!json.is_null()) {
        throw WrongShape("true or false", json);
    }
}

void Decode(std::string& value, const Json& json, const ReadOptions& options) {
    if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_null()) {
        value.clear();
    } else if (json.is_primitive() && !options.Strict) {
        // A number or flag becomes its JSON spelling: 12 gives "12" and true gives "true".
        value = json.dump();
    } else {
        throw WrongShape("a text", json);
    }
}

// Reads each part from its position in a list or from the one-letter member in `names`, so both
// must be in the same order. Reading {"y": 3} into (1, 2) gives (1, 3).
template <class Number>
void DecodeParts(std::initializer_list<Number*> parts, std::string_view names, const Json& json,
                 const ReadOptions& options) {
    if (json.is_array() && json.size() > parts.size()) {
        throw DataError(fmt::format("expected at most {0} numbers", parts.size()));
    }
    for (size_t index = 0; Number * part : parts) {
        const std::string name(1, names[index]);
        // A lone value is decoded once for each part, so 2 gives (2, 2). Null also comes this way
        // and leaves all parts as they were.
        if (json.is_primitive()) {
            Decode(*part, json, options);
        } else if (json.is_array() && index < json.size()) {
            Decode(*part, json[index], options);
        } else if (json.contains(name)) {
            Decode(*part, json[name], options);
        }
        ++index;
    }
}

template <class Number>
void Decode(glm::vec<2, Number>& value, const Json& json, const ReadOptions& options) {
    DecodeParts({&value.x, &value.y}, "xy", json, options);
}

void Decode(Vec3& value, const Json& json, const ReadOptions& options) {
    DecodeParts({&value.x, &value.y, &value.z}, "xyz", json, options);
}

void Decode(Vec4& value, const Json& json, const ReadOptions& options) {
    DecodeParts({&value.x, &value.y, &value.z, &value.w}, "xyzw", json, options);
}

void Decode(Rect& value, const Json& json, const ReadOptions& options) {
    DecodeParts({&value.Min.x, &value.Min.y, &value.Size.x, &value.Size.y}, "xywh", json, options);
}

// A successful parse wins, and only then is null considered, which keeps the old value. Anything
// else throws with `expected` in the message.
template <class T>
void DecodeParsed(T& value, const std::optional<T>& parsed, std::string_view expected, const Json& json) {
    if (parsed) {
        value = *parsed;
    } else if (!json.is_null()) {
        throw WrongShape(expected, json);
    }
}

// A text is taken raw because its JSON form would carry quotes that the parsers would see. Other
// values are given as their JSON text, so a bare number can be parsed as well.
std::string PlainText(const Json& json) {
    return json.is_string() ? json.get<std::string>() : JsonText(json);
}

// A list or an object sets channels one by one, so [r, g, b] leaves the alpha unchanged.
// Everything else is parsed as a single text.
void Decode(Color& value, const Json& json, const ReadOptions& options) {
    if (json.is_structured()) {
        DecodeParts({&value.R, &value.G, &value.B, &value.A}, "rgba", json, options);
    } else {
        DecodeParsed(value, Color::Parse(PlainText(json)), "a colour such as \"#F9B93E\"", json);
    }
}

void Decode(DateTime& value, const Json& json, const ReadOptions&) {
    DecodeParsed(value, DateTime::ParseIso(PlainText(json)), "a date", json);
}

void Decode(Decimal& value, const Json& json, const ReadOptions&) {
    DecodeParsed(value, Decimal::Parse(PlainText(json)), "a decimal number", json);
}

// Takes any JSON as it is, so null here replaces the old value instead of keeping it.
void Decode(AnyJson& value, const Json& json, const ReadOptions&) {
    value = AnyJson(json);
}

// Serves the types that `Json` can be built from directly. The overloads below are better matches
// for the types that need a form of their own.
template <class T>
Json Encode(const T& value) {
    return value;
}

// Widening 0.1f would write 0.10000000149011612, so it goes through its shortest text.
Json Encode(float value) {
    return ParseNumber<double>(fmt::format("{0}", value));
}

template <glm::length_t Size, class Number>
Json Encode(const glm::vec<Size, Number>& value) {
    // Starts as null and turns into an object at the first member. Each part goes through `Encode`
    // again, so floats get their short form.
    Json json;
    for (glm::length_t index = 0; index < Size; ++index) {
        json[std::string(1, "xyzw"[index])] = Encode(value[index]);
    }
    return json;
}

Json Encode(const Rect& value) {
    // Four plain values make a list. In the colour overload below, every element is a pair that
    // starts with a text, which the JSON library turns into an object.
    return {Encode(value.Min.x), Encode(value.Min.y), Encode(value.Size.x), Encode(value.Size.y)};
}

Json Encode(const Color& value) {
    return {{"r", Encode(value.R)}, {"g", Encode(value.G)}, {"b", Encode(value.B)}, {"a", Encode(value.A)}};
}

Json Encode(const DateTime& value) {
    return value.ToIso();
}

Json Encode(const Decimal& value) {
    // Parsing the text gives a JSON number where returning the text itself would give a quoted
    // one.
    return ParseJson(value.ToString());
}

Json Encode(const AnyJson& value) {
    return value.Value();
}

} // namespace

template <class T>
void BasicCodec<T>::Read(T& value, const Json& json, const ReadOptions& options) {
    Decode(value, json, options);
}

template <class T>
void BasicCodec<T>::Write(const T& value, Json& json, JsonForm) {
    json = Encode(value);
}

// The templates are defined in this source file, so every type that the `Codec` concept accepts
// needs an instantiation here, or code using it would not link.
template struct BasicCodec<bool>;
template struct BasicCodec<int8_t>;
template struct BasicCodec<uint8_t>;
template struct BasicCodec<int16_t>;
template struct BasicCodec<uint16_t>;
template struct BasicCodec<int32_t>;
template struct BasicCodec<uint32_t>;
template struct BasicCodec<int64_t>;
template struct BasicCodec<uint64_t>;
template struct BasicCodec<float>;
template struct BasicCodec<double>;
template struct BasicCodec<std::string>;
template struct BasicCodec<Vec2>;
template struct BasicCodec<Vec3>;
template struct BasicCodec<Vec4>;
template struct BasicCodec<Vec2i>;
template struct BasicCodec<Color>;
template struct BasicCodec<Rect>;
template struct BasicCodec<DateTime>;
template struct BasicCodec<Decimal>;
template struct BasicCodec<AnyJson>;

} // namespace Bramblewick
