#include "net/connector/push/ObservablePath.h"

#include <algorithm>

namespace Bramblewick::TessaroConnector {

bool ObservablePath::BeginsWith(const ObservablePath& observablePath) const {
    return std::ranges::mismatch(observablePath.Path, Path).in1 == observablePath.Path.end();
}

} // namespace Bramblewick::TessaroConnector
