#pragma once

#include "engine/data/Fields.h"

#include <string>

namespace Bramblewick::MergePackage {

/// The icon names of the board's own pictures.
struct BoardVisualData {
    std::string EvenTileName;
    std::string OddTileName;
    std::string SelectionTileName;
    std::string LockedByLevelTileName;
    std::string LockedByMerge;
    std::string LockedByNeighbourMerge;
    std::string LockedByNeighbourMergeV2;
    std::string IncompleteOrderCellHighlight;
    std::string CompleteOrderCellHighlight;

    static void Describe(Fields<BoardVisualData>& fields);
};

struct BoardConfig {
    /// A `BoardState` as JSON text.
    std::string InitialState;
    BoardVisualData VisualData;

    static void Describe(Fields<BoardConfig>& fields);
};

} // namespace Bramblewick::MergePackage
