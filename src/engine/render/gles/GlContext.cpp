/*
 * Starts SDL's video and opens a hidden window with an OpenGL ES 3 context, turning failures into
 * exceptions that carry SDL's own message. `StartVideo` picks the driver and has to come first;
 * the constructor then makes the window and, from it, the context. Members are destroyed in
 * reverse, so the context goes before its window.
 */
#include "engine/render/gles/GlContext.h"

#include <SDL.h>

namespace Bramblewick {

namespace {

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

template <class T>
T* RequireGles(T* created) {
    if (!created) {
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {0}", SDL_GetError()));
    }
    return created;
}

SDL_Window* CreateWindow(const std::string& title, Vec2i size) {
    // SDL reads these attributes while it creates the window, so they have to be set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    constexpr Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return RequireGles(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, Flags));
}

} // namespace

void StartVideo(Display display) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (display == Display::NotNeeded) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        // Left to itself SDL falls back to drawing nowhere, and the player would wait for a window in vain.
        const char* drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // This priority beats the environment, hence the check above that the user has not chosen
        // a driver there.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("No display is available: {0}", SDL_GetError()));
    }
}

GlContext::GlContext(const std::string& title, Vec2i size)
    : _window(CreateWindow(title, size), &SDL_DestroyWindow),
      _context(RequireGles(SDL_GL_CreateContext(_window.get())), &SDL_GL_DeleteContext) {}

} // namespace Bramblewick
