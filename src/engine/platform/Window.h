#pragma once

#include "engine/platform/WindowSurface.h"
#include "engine/render/gles/GlContext.h"
#include "engine/render/gles/GlesBackend.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Bramblewick {

/// The program's resizable window: it shows draw lists, and reports the devices to the current runtime.
class Window {
public:
    /// Starts hidden. Without a size it takes one that suits the display. Throws one line when there is no display or
    /// no OpenGL ES 3.
    Window(const std::string& title, std::optional<Vec2i> size);

    void Show();

    /// Brings `Screen` up to date.
    void MeasureScreen();

    /// Passes on input, size, focus and pause. Closing the window asks the runtime to quit.
    void PollEvents();

    /// Shows the list unless the window shows the same already: only what changed, where the window keeps the frame
    /// shown before. Returns whether it drew.
    bool Present(const DrawList& list);

    /// Has the next list drawn whether it changed or not.
    void Redraw() { _mustDraw = true; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandlePointerEvent(const SDL_Event& event) const;
    Vec2 ToPixels(int x, int y) const;
    void SetFocused(bool focused);
    void SetMinimized(bool minimized);

    GlContext _context;
    GlesBackend _backend;
    WindowSurface _surface;
    Vec2 _pixelsPerPoint{1, 1};
    bool _focused = true;
    bool _minimized = false;
    /// At first, after a change of size or density, or when the window system asks for the pixels again.
    bool _mustDraw = true;
};

} // namespace Bramblewick
