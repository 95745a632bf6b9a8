#pragma once

#include "merge/model/board/Cell.h"

namespace Bramblewick::MergePackage {

/// The cells of a board. A copy shares them. Iteration is in grid order: x is the outer loop, y the inner.
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int sizeX, int sizeY) : _sizeX(sizeX), _sizeY(sizeY), _cells(static_cast<size_t>(sizeX) * sizeY) {}

    [[nodiscard]] int SizeX() const { return _sizeX; }
    [[nodiscard]] int SizeY() const { return _sizeY; }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && x < _sizeX && y >= 0 && y < _sizeY; }

    /// Null off the board.
    [[nodiscard]] CellPtr At(int x, int y) const { return Contains(x, y) ? _cells[Index(x, y)] : nullptr; }
    /// Puts the cell at its own position, which must be on the board.
    void Put(const CellPtr& cell) { _cells.at(Index(cell->X(), cell->Y())) = cell; }

    [[nodiscard]] auto begin() const { return _cells.begin(); }
    [[nodiscard]] auto end() const { return _cells.end(); }
    [[nodiscard]] size_t size() const { return _cells.size(); }

private:
    [[nodiscard]] size_t Index(int x, int y) const { return static_cast<size_t>(x) * _sizeY + y; }

    int _sizeX = 0;
    int _sizeY = 0;
    CellList _cells;
};

} // namespace Bramblewick::MergePackage
