#pragma once

#include "engine/core/Runtime.h"

#include <functional>
#include <string>
#include <vector>

namespace Bramblewick {

/// One entry of the debug console.
struct DebugOption {
    std::string Page;
    std::string Category;
    std::string Name;
    std::function<void()> Run;
};

/// What the debug console lists, in this order. Entries of one page and category belong next to each other.
struct DebugOptionRegistry {
    static DebugOptionRegistry& Current() { return Service<DebugOptionRegistry>(); }

    std::vector<DebugOption> Options;
};

} // namespace Bramblewick
