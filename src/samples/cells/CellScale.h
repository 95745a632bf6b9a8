#pragma once

#include "engine/scene/SceneObject.h"

/// Scales a cell of a list. While it grows or shrinks, the nearest vertical layout makes room for it or closes the gap.
namespace Bramblewick::Samples::CellScale {

/// Full size at once. It ends a running change, since a pool may reuse the cell in the middle of one.
void Reset(SceneObject& cell);
void Grow(SceneObject& cell, float seconds);
void Shrink(SceneObject& cell, float seconds);

} // namespace Bramblewick::Samples::CellScale
