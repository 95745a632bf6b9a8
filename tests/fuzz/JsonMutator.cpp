/*
 * Makes one random change to a JSON object and writes it out as text again, so the result still
 * parses and reaches the code behind the parser. The values of the document are gathered into a
 * flat list, from which one is picked whatever its depth. The same text and seed give the same
 * result.
 */
#include "fuzz/JsonMutator.h"

#include <nlohmann/json.hpp>

#include <random>

namespace Bramblewick::Fuzz {
namespace {

constexpr const char* AwkwardValues =
    R"([null, true, false, "", "../x", "{0}", "\u0000", [], [null], {}, [{}], 0.5, 1e300,
    "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"])";
constexpr const char* AwkwardNumbers = R"([0, 1, 2, 3, -1, 7, 1000, 2147483647, -2147483648, 253402300799999,
    3155378975999999999, 9223372036854775807, -9223372036854775808])";

// The parent goes in before its children, so the list holds at least the document itself.
void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value) {
            CollectValues(child, values);
        }
    }
}

class Mutator {
public:
    Mutator(Json& document, unsigned seed) : _random(seed) { CollectValues(document, _values); }

    // Meant for one call per Mutator: a change can free or move values to which the list still
    // points.
    void ChangeOneValue() {
        Json& value = *_values[Below(_values.size())];
        // One time in four the type is ignored, so that a number may turn into a list or a text
        // into null.
        if (Below(4) == 0) {
            value = OneOf(AwkwardValues);
        } else if (value.is_structured()) {
            RemoveOrRepeatChild(value);
        } else if (value.is_number()) {
            value = OneOf(AwkwardNumbers);
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_string()) {
            // A text that holds a JSON object is changed inside by a nested call. Another text is
            // replaced by one from the same document.
            value = MutateJson(value.get<std::string>(), _random()).value_or(AnotherText());
        } else {
            value = Json(*_values[Below(_values.size())]);
        }
    }

private:
    // The limit must be above zero, as it is the divisor.
    std::size_t Below(std::size_t limit) { return _random() % limit; }

    Json OneOf(const char* list) {
        const Json values = Json::parse(list);
        return values[Below(values.size())];
    }

    std::string AnotherText() {
        std::vector<Json*> texts;
        // The caller's value is a string and is in the list itself, so at least one text is found.
        std::ranges::copy_if(_values, std::back_inserter(texts), [](const Json* value) { return value->is_string(); });
        return texts[Below(texts.size())]->get<std::string>();
    }

    void RemoveOrRepeatChild(Json& parent) {
        // An empty parent has no child to pick. It becomes an array with a copy of some value from
        // the document, even if it was an object.
        if (parent.empty()) {
            parent = Json::array({*_values[Below(_values.size())]});
            return;
        }
        const auto child = std::next(parent.begin(), static_cast<std::ptrdiff_t>(Below(parent.size())));
        if (parent.is_array() && Below(2) == 0) {
            // The child is copied first, because the array may move its elements as it grows.
            parent.push_back(Json(*child));
        } else {
            parent.erase(child);
        }
    }

    std::mt19937 _random;
    std::vector<Json*> _values;
};

} // namespace

std::optional<Json> AsJsonObject(std::string_view text) {
    try {
        Json document = ParseJson(text);
        return document.is_object() ? std::optional(std::move(document)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::optional<std::string> MutateJson(std::string_view text, unsigned seed) {
    std::optional<Json> document = AsJsonObject(text);
    if (!document) {
        return std::nullopt;
    }
    Mutator(*document, seed).ChangeOneValue();
    return JsonText(*document);
}

} // namespace Bramblewick::Fuzz
