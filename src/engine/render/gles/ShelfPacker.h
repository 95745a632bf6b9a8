#pragma once

#include "engine/core/Math.h"

#include <map>
#include <optional>

namespace Bramblewick {

/// Finds places for rectangles in a larger one, on shelves of like heights, and takes them back.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2i size) : _size(size) {}

    /// None when there is no room.
    std::optional<Vec2i> Place(Vec2i size);
    /// Frees the place at a position that `Place` gave. A shelf that falls empty makes way for any other height.
    void Free(Vec2i position);

private:
    struct Slot {
        int Length;
    };

    struct Shelf {
        /// Its height.
        int Length;
        /// By their left edge.
        std::map<int, Slot> Slots;
    };

    std::optional<Vec2i> PlaceOnShelf(Vec2i size, int tallestShelf);

    Vec2i _size;
    /// By their lower edge.
    std::map<int, Shelf> _shelves;
};

} // namespace Bramblewick
