#pragma once

#include "engine/render/Bitmap.h"

namespace Bramblewick {

class DrawList;

/// Draws a list through the real back end, off screen; no display is needed. Throws when there is no OpenGL ES 3.
Bitmap TakeScreenshot(const DrawList& list);

/// The same for the scene as it stands, at the screen's size: `TakeScreenshot().SavePng(path)`.
Bitmap TakeScreenshot();

} // namespace Bramblewick
