/*
 * Pairs name strings with the members of the two board records through chained Add calls on the
 * field list.
 */
#include "merge/model/config/BoardConfig.h"

namespace Bramblewick::MergePackage {

void BoardVisualData::Describe(Fields<BoardVisualData>& fields) {
    // Each string stands beside a pointer to member, so the compiler rejects a removed member but
    // cannot notice a misspelled name.
    fields.Add("EvenTileName", &BoardVisualData::EvenTileName)
        .Add("OddTileName", &BoardVisualData::OddTileName)
        .Add("SelectionTileName", &BoardVisualData::SelectionTileName)
        .Add("LockedByLevelTileName", &BoardVisualData::LockedByLevelTileName)
        .Add("LockedByMerge", &BoardVisualData::LockedByMerge)
        .Add("LockedByNeighbourMerge", &BoardVisualData::LockedByNeighbourMerge)
        .Add("LockedByNeighbourMergeV2", &BoardVisualData::LockedByNeighbourMergeV2)
        .Add("IncompleteOrderCellHighlight", &BoardVisualData::IncompleteOrderCellHighlight)
        .Add("CompleteOrderCellHighlight", &BoardVisualData::CompleteOrderCellHighlight);
}

// InitialState is listed as plain text, so nothing here checks the board that it describes.
void BoardConfig::Describe(Fields<BoardConfig>& fields) {
    fields.Add("InitialState", &BoardConfig::InitialState).Add("VisualData", &BoardConfig::VisualData);
}

} // namespace Bramblewick::MergePackage
