#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gles/GlesBackend.h"

namespace Bramblewick {

/// The real back end, drawing into memory. It needs no display, and cannot be used in a process that has a window.
class OffscreenTarget {
public:
    /// Throws when there is no OpenGL ES 3.
    explicit OffscreenTarget(Atlas::Quality quality);

    Bitmap Draw(const DrawList& list);

    const GlesBackend& Backend() const { return _backend; }

private:
    struct SharedContext {
        SharedContext();
    };

    [[no_unique_address]] SharedContext _context;
    GlesBackend _backend;
};

} // namespace Bramblewick
