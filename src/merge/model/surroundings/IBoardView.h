#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Bramblewick::MergePackage {

/// What the rules need of the board's presentation.
class IBoardView {
public:
    /// The cell views of a play run have been built.
    static Event<>& OnBoardCreated();
    /// A delivered item, named by its key, has finished its flight off the board.
    static Event<const std::string&>& OnCellItemAnimatedToWorld();
    /// Everything that a completed order or a bought task reveals has been shown.
    static Event<>& OnWorldQuestCompleteAction();

    [[nodiscard]] virtual bool BoardShown() const = 0;
    /// Shows a hidden board and hides a shown one. Only a forced call acts on a locked board.
    virtual void ChangeBoardDisplay(bool forceDisplay) = 0;
    /// Plays the merge animation of the item view on this cell; does nothing when there is no such view.
    virtual void PlayMergeAnim(int x, int y) = 0;

protected:
    ~IBoardView() = default;
};

} // namespace Bramblewick::MergePackage
