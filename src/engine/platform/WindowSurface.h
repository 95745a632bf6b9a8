#pragma once

#include "engine/render/gles/GlesBackend.h"

struct SDL_Window;

namespace Bramblewick {

/// How frames drawn into the window's buffer reach the screen. Chosen once, from what the current context's surface
/// and extension strings offer, since the driver hands out entry points even for what it cannot do.
class WindowSurface {
public:
    /// Reads the context that is current.
    static WindowSurface OfCurrentContext();

    /// Whether the buffer that is drawn into still holds the frame shown last, so that a frame may redraw only what
    /// changed. Otherwise its pixels are unknown after a present, and every frame must be drawn whole.
    bool KeepsFrame() const { return _keeping != Keeping::Nothing; }

    /// Shows what was drawn into `area` of the buffer. Where the buffer keeps its pixels the rest is the frame shown
    /// last; otherwise, and while `OwesWholeFrames()`, `area` must be the whole window.
    void Show(SDL_Window* window, const PixelArea& area);

    /// To be called when the window's size in pixels changes.
    void Resized();

    /// Whether the next frames must be drawn whole, as the buffer may not have the window's size yet.
    bool OwesWholeFrames() const { return _wholeFramesOwed > 0; }

private:
    enum class Keeping {
        Nothing,
        /// The surface keeps its pixels across a swap: a pbuffer, or a single or preserved buffer.
        AcrossSwaps,
        /// The back buffer is never swapped, and only what changed is copied to the window.
        BackBuffer,
    };

    /// A back buffer that is never swapped keeps the size that the window had when it was last swapped: copying from it
    /// leaves rows of the old frame in a smaller window, and into a larger one is refused by the window system. So the
    /// first frame after a resize, drawn at the old size, is swapped, which has the buffer take the new one; the second
    /// is drawn whole and copied, which leaves the buffer holding the frame shown, whatever the swap left in it.
    static constexpr int WholeFramesAfterResize = 2;

    Keeping _keeping = Keeping::Nothing;
    int _wholeFramesOwed = 0;
    /// For `Keeping::BackBuffer`: the window system's display and drawable, and its copying function.
    void* _display = nullptr;
    unsigned long _drawable = 0;
    void (*_copy)() = nullptr;
};

} // namespace Bramblewick
