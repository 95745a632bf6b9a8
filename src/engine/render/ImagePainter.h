#pragma once

#include "engine/render/DrawList.h"

namespace Bramblewick {

/// Cuts an image into the convex polygons that a draw list holds; the work behind `DrawList::AddImage`.
void PaintImage(DrawList& list, const Rect& rect, const Sprite& sprite, const ImageStyle& style);

} // namespace Bramblewick
