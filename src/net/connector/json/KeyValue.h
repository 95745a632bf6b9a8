#pragma once

#include "engine/data/Fields.h"

#include <optional>
#include <string>

namespace Bramblewick::TessaroConnector {

/// A text of the wire, where null and empty are not the same.
using OptionalText = std::optional<std::string>;

struct KeyValue {
    std::string key;
    OptionalText value;

    bool operator==(const KeyValue&) const = default;

    static void Describe(Fields<KeyValue>& fields) { fields.Add("key", &KeyValue::key).Add("value", &KeyValue::value); }
};

} // namespace Bramblewick::TessaroConnector
