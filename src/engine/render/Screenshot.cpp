/*
 * Renders a draw list into a temporary off-screen target with exact atlas quality, building the
 * current scene's list first when none is given.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Renderer.h"
#include "engine/render/gles/OffscreenTarget.h"

namespace Bramblewick {

Bitmap TakeScreenshot(const DrawList& list) {
    return OffscreenTarget(Atlas::Quality::Exact).Draw(list);
}

Bitmap TakeScreenshot() {
    return TakeScreenshot(Renderer::Instance().Build());
}

} // namespace Bramblewick
