/*
 * Packs rectangles side by side in slots on horizontal shelves. `Place` first tries shelves of
 * about the right height, then opens a new one in a vertical gap, and only then settles for any
 * shelf that is tall enough. `FirstGap` serves both directions, between shelves and between the
 * slots of one.
 */
#include "engine/render/gles/ShelfPacker.h"

namespace Bramblewick {

namespace {

/// Shelves are a little taller than their first rectangle, so that similar ones fit as well.
constexpr int HeightStep = 16;

/// The start of the first free stretch of that length between 0 and `end`.
template <class Taken>
std::optional<int> FirstGap(const std::map<int, Taken>& taken, int length, int end) {
    // Where the last stretch passed ends; this relies on the map's order by start.
    int free = 0;
    for (const auto& [start, stretch] : taken) {
        if (start - free >= length) {
            return free;
        }
        free = start + stretch.Length;
    }
    return end - free >= length ? std::optional(free) : std::nullopt;
}

} // namespace

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;
    // A rectangle 20 high rounds up to 32 and accepts shelves up to 48 here.
    if (const std::optional<Vec2i> position = PlaceOnShelf(size, height + height / 2)) {
        return position;
    }
    if (const std::optional<int> y = FirstGap(_shelves, height, _size.y); y && size.x <= _size.x) {
        _shelves[*y] = {height, {{0, {size.x}}}};
        return Vec2i(0, *y);
    }
    return PlaceOnShelf(size, _size.y);
}

void ShelfPacker::Free(Vec2i position) {
    std::map<int, Slot>& slots = _shelves.at(position.y).Slots;
    slots.erase(position.x);
    if (slots.empty()) {
        _shelves.erase(position.y);
    }
}

std::optional<Vec2i> ShelfPacker::PlaceOnShelf(Vec2i size, int tallestShelf) {
    std::optional<Vec2i> best;
    for (const auto& [y, shelf] : _shelves) {
        if (shelf.Length < size.y || shelf.Length > tallestShelf) {
            continue;
        }
        if (const std::optional<int> x = FirstGap(shelf.Slots, size.x, _size.x)) {
            best = {*x, y};
            // From here only a strictly shorter shelf can replace the best, so the tightest fit
            // wins, and the lowest placed among equals.
            tallestShelf = shelf.Length - 1;
        }
    }
    if (best) {
        _shelves.at(best->y).Slots[best->x] = {size.x};
    }
    return best;
}

} // namespace Bramblewick
