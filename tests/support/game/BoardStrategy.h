#pragma once

#include "game/world/WorldProducer.h"
#include "merge/model/MergeController.h"

namespace Bramblewick {

/// One thing to do on the open board.
struct BoardMove {
    enum class Kind { Merge, Tap, TapWorldProducer, Sell, Claim, Wait };

    Kind What = Kind::Wait;
    MergePackage::CellPtr From;
    MergePackage::CellPtr To;
    Ref<WorldProducer> Producer;
};

/// Chooses moves as a casual player does: it keeps what an order shows a tick for, merges everything else, opens gifts
/// at once, and taps the producer of the first item that is missing. It plans nothing and only reads the game.
class BoardStrategy {
public:
    explicit BoardStrategy(const MergePackage::MergeController& merge);

    [[nodiscard]] BoardMove Choose() const;
    /// False for a world order that would use up a chain which a scripted order needs: such orders never run out.
    [[nodiscard]] bool WorksOn(const MergePackage::Order& order) const;

private:
    [[nodiscard]] std::optional<BoardMove> BestMerge() const;
    [[nodiscard]] int WorthOfMergingOnto(const MergePackage::Cell& target) const;
    [[nodiscard]] std::optional<BoardMove> Collect() const;
    [[nodiscard]] std::optional<BoardMove> MakeRoom() const;
    [[nodiscard]] std::optional<BoardMove> OpenGift() const;
    [[nodiscard]] std::optional<BoardMove> Produce(const std::string& itemKey) const;

    const MergePackage::MergeController& _merge;
    /// The playable cells that no order has a claim on.
    MergePackage::CellList _spare;
    /// What the open orders still lack, scripted ones first.
    std::vector<std::string> _missing;
};

} // namespace Bramblewick
