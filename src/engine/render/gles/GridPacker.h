#pragma once

#include "engine/core/Math.h"

#include <bitset>
#include <optional>
#include <vector>

namespace Bramblewick {

/// Finds places for rectangles in a larger one, on a grid of small cells, and takes them back.
/// Small rectangles gather at the foot and large ones at the top, so that the small do not break up the large gaps.
class GridPacker {
public:
    static constexpr int LongestSide = 4096;

    explicit GridPacker(Vec2i size);

    /// None when there is no room.
    std::optional<Vec2i> Place(Vec2i size);
    /// Frees the place that `Place` gave for that size.
    void Free(Vec2i position, Vec2i size);

private:
    static constexpr int CellSide = 8;
    using Row = std::bitset<LongestSide / CellSide>;

    static Vec2i CellsFor(Vec2i size) { return (size + CellSide - 1) / CellSide; }
    std::optional<int> FirstGap(int row, Vec2i cells) const;
    void Flip(Vec2i corner, Vec2i cells);

    /// A free cell is set.
    std::vector<Row> _rows;
};

} // namespace Bramblewick
