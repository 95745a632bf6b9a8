#pragma once

#include <cstdlib>

namespace Bramblewick {

/// Whether the long forms of the tests were asked for; see docs/faults.md.
inline bool IsLongRun() {
    return std::getenv("BRAMBLEWICK_LONG") != nullptr;
}

} // namespace Bramblewick
