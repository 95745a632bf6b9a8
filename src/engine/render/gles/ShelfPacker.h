#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Bramblewick {

/// Hands out rectangles of an area in rows of similar height. Nothing is ever given back.
class ShelfPacker {
public:
    explicit ShelfPacker(Vec2i area) : _area(area) {}

    /// The bottom left corner of a free place; none when there is no room.
    std::optional<Vec2i> Place(Vec2i size);

private:
    struct Shelf {
        int Bottom;
        int Height;
        int UsedWidth;
    };

    Vec2i _area;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

} // namespace Bramblewick
