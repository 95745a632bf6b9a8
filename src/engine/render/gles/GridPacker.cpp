/*
 * Keeps one bitset per row of cells, in which a set bit is free. Placing rounds a size up to whole
 * cells, searches row by row for a gap and flips its bits; freeing flips the same bits back.
 * Flipping does not look at the old state, so a place must be freed just once, with its own size.
 */
#include "engine/render/gles/GridPacker.h"

namespace Bramblewick {

namespace {

constexpr int LargestSmallArea = 200 * 200;

} // namespace

GridPacker::GridPacker(Vec2i size) : _rows(static_cast<std::size_t>(size.y / CellSide)) {
    // Rows start out taken, so columns beyond the given width never become free.
    Flip({0, 0}, size / CellSide);
}

std::optional<Vec2i> GridPacker::Place(Vec2i size) {
    const Vec2i cells = CellsFor(size);
    const bool isSmall = size.x * size.y <= LargestSmallArea;
    // Negative for a rectangle taller than the grid, which skips the loop.
    const int lastRow = static_cast<int>(_rows.size()) - cells.y;
    for (int tried = 0; tried <= lastRow; ++tried) {
        const int row = isSmall ? tried : lastRow - tried;
        if (const std::optional<int> column = FirstGap(row, cells)) {
            Flip({*column, row}, cells);
            return Vec2i(*column, row) * CellSide;
        }
    }
    return std::nullopt;
}

void GridPacker::Free(Vec2i position, Vec2i size) {
    Flip(position / CellSide, CellsFor(size));
}

std::optional<int> GridPacker::FirstGap(int row, Vec2i cells) const {
    Row starts = _rows[row];
    for (int y = 1; y < cells.y && starts.any(); ++y) {
        starts &= _rows[row + y];
    }
    // Each pass leaves the cells at which a free stretch of up to twice the length begins.
    for (int length = 1; length < cells.x && starts.any(); length *= 2) {
        // For 5 cells the shifts are 1, 2 and 1, leaving the starts of stretches of 2, 4 and 5.
        starts &= starts >> std::min(length, cells.x - length);
    }
    if (starts.none()) {
        return std::nullopt;
    }
    int column = 0;
    while (!starts[column]) {
        ++column;
    }
    return column;
}

void GridPacker::Flip(Vec2i corner, Vec2i cells) {
    const Row stretch = ~(~Row() << cells.x) << corner.x;
    for (Row& row : std::span(_rows).subspan(corner.y, cells.y)) {
        row ^= stretch;
    }
}

} // namespace Bramblewick
