#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Bramblewick {

enum class Display { Required, NotNeeded };

/// Throws one line when a display is required and there is none. Video stays up to the end of the process, because
/// graphics drivers leak when they are unloaded.
void StartVideo(Display display);

/// A window with an OpenGL ES 3 context, which is current from the start. The window starts hidden.
class GlContext {
public:
    /// Needs `StartVideo`. Throws one line when there is no OpenGL ES 3.
    GlContext(const std::string& title, Vec2i size);

    SDL_Window* Window() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Bramblewick
