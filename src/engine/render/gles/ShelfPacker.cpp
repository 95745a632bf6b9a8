#include "engine/render/gles/ShelfPacker.h"

namespace Bramblewick {

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (size.y <= shelf.Height && size.x <= _area.x - shelf.UsedWidth && (!best || shelf.Height < best->Height)) {
            best = &shelf;
        }
    }
    const bool isWasteful = !best || best->Height > size.y + size.y / 2 + 8;
    if (isWasteful && size.x <= _area.x && size.y <= _area.y - _usedHeight) {
        best = &_shelves.emplace_back(_usedHeight, size.y, 0);
        _usedHeight += size.y;
    }
    if (!best) {
        return std::nullopt;
    }
    return Vec2i(std::exchange(best->UsedWidth, best->UsedWidth + size.x), best->Bottom);
}

} // namespace Bramblewick
