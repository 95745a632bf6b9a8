#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "merge/model/board/Cell.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/config/ISpriteProvider.h"

namespace Bramblewick {
class Clip;
class ClipPlayer;
class Image;
class Label;
} // namespace Bramblewick

namespace Bramblewick::MergePackage {

/// The ground of a cell: its tile, or the lock that covers it.
class CellBackground : public Component {
public:
    void Initialise(const Cell& cell, bool oddNumber, const BoardVisualData& boardVisualData,
                    const ISpriteProvider& spriteManager);
    /// Throws `std::out_of_range` for a locked cell without a kind of lock.
    void UpdateCell(const Cell& cell, const ISpriteProvider& spriteManager);

    static void Describe(Fields<CellBackground>& fields);

private:
    [[nodiscard]] const std::string& TileName(const Cell& cell) const;

    Ref<Image> backgroundImage;
    Ref<Label> levelText;
    Ref<ClipPlayer> _grassRevealAnim;
    std::shared_ptr<Clip> _grassRevealClip;
    BoardVisualData visualData;
    bool odd = false;
    bool _wasNeightbourMerge = false;
    bool _wasNeighbourMergeV2 = false;
};

} // namespace Bramblewick::MergePackage
