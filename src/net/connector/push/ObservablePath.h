#pragma once

#include "engine/core/Text.h"
#include "engine/data/EnumTable.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Bramblewick::TessaroConnector {

/// Names a piece of server-side data. On the wire the segments are joined with "/".
struct ObservablePath {
    std::vector<std::string> Path;

    /// From texts, numbers, flags, dates and enumeration values.
    template <class... Values>
    static ObservablePath Of(const Values&... values) {
        return {{SegmentOf(values)...}};
    }

    /// The empty path is a prefix of every path.
    bool BeginsWith(const ObservablePath& observablePath) const;
    std::string ToString() const { return Text::Join(Path, "/"); }

    bool operator==(const ObservablePath&) const = default;

private:
    template <class Value>
    static std::string SegmentOf(const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            return EnumName(value);
        } else {
            return Text::From(value);
        }
    }
};

} // namespace Bramblewick::TessaroConnector
