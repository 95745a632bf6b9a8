#pragma once

#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

namespace Bramblewick::Samples {

/// Items are shared by pointer: two with the same name are different items.
struct ExampleItem {
    std::string name;
    /// Only a data file can set it, and it is never written.
    Sprite sprite;

    static void Describe(Fields<ExampleItem>& fields);
};

using ExampleItemPtr = std::shared_ptr<ExampleItem>;
using ExampleItemList = std::vector<ExampleItemPtr>;

} // namespace Bramblewick::Samples
