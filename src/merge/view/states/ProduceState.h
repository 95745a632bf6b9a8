#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "merge/model/board/Cell.h"
#include "merge/view/states/CellsState.h"

namespace Bramblewick::MergePackage {

class BoardController;
class CellBackgroundController;
class MergeController;
class VisualController;

/// New items fly to their cells: from the selected cell, or else from the world producer that was touched last, or else
/// from the area's reward. Each sets off as soon as its view is free to move.
class ProduceState final : public CellsState {
public:
    ProduceState(BoardController& board, CellList entryCells, VisualController& controller,
                 MergeController& mergeController)
        : CellsState(board, std::move(entryCells), controller), _mergeController(mergeController) {}

    void Execute() override;

private:
    [[nodiscard]] Ref<CellBackgroundController> SelectedGround() const;
    [[nodiscard]] std::optional<Vec3> OriginOffTheBoard() const;

    MergeController& _mergeController;
};

} // namespace Bramblewick::MergePackage
