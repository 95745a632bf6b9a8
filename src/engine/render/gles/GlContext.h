#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Bramblewick {

/// A window with an OpenGL ES 3 context, which is current from the start. The window starts hidden.
class GlContext {
public:
    enum class Display { Required, NotNeeded };

    /// Throws one line that says what is missing.
    GlContext(const std::string& title, Display display);

    SDL_Window* Window() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Display display);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Bramblewick
