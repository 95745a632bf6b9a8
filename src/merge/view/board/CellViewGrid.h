#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Bramblewick::MergePackage {

class CellBackgroundController;

/// The cell views of a board, indexed `[x][y]`.
using CellViewGrid = std::vector<std::vector<Ref<CellBackgroundController>>>;

} // namespace Bramblewick::MergePackage
