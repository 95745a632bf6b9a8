#include "engine/render/gles/OffscreenTarget.h"

#include "engine/render/gles/GlContext.h"

namespace Bramblewick {

OffscreenTarget::SharedContext::SharedContext() {
    // Kept to the end of the process: loading the driver is slow, and it does not free everything when unloaded.
    [[maybe_unused]] static const GlContext* const context = [] {
        StartVideo(Display::NotNeeded);
        return new GlContext("", {1, 1});
    }();
}

OffscreenTarget::OffscreenTarget(Atlas::Quality quality) : _backend(quality) {}

Bitmap OffscreenTarget::Draw(const DrawList& list) {
    const Texture texture(list.ScreenSize());
    const TextureFramebuffer framebuffer(texture);
    _backend.Draw(list);
    return framebuffer.Read();
}

} // namespace Bramblewick
