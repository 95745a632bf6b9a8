/*
 * Decides once how frames reach the window, asking EGL first and GLX after it, and then shows each
 * finished frame that way. A back buffer that can be copied from is never swapped in normal use:
 * only the changed area goes to the window. In the other cases the buffers are swapped. `Resized`
 * starts a countdown that `Show` works off by one per frame, and which also tells the caller how
 * long to draw whole frames.
 */
#include "engine/platform/WindowSurface.h"

#include <algorithm>

#include <EGL/egl.h>
#include <GL/glx.h>
#include <SDL.h>

namespace Bramblewick {

namespace {

// Compares whole words of the space-separated list, since a substring search would also accept a
// longer name that contains the wanted one. A null list counts as empty.
bool Offers(const char* extensions, std::string_view wanted) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == wanted) {
            return true;
        }
        // After the last word `end` is already the length of the rest, so the step over the space
        // is capped there.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// Whether an EGL surface keeps its pixels when it is swapped: a pbuffer, where a swap does nothing, a single buffer,
/// or a preserved one.
bool EglKeepsPixels(EGLDisplay display, EGLSurface surface) {
    // Only a pbuffer answers this query; on other surfaces it leaves the value alone.
    constexpr EGLint Unanswered = -1;
    EGLint largest = Unanswered;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    EGLint buffer = EGL_BACK_BUFFER;
    eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest);
    eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour);
    eglQuerySurface(display, surface, EGL_RENDER_BUFFER, &buffer);
    return largest != Unanswered || behaviour == EGL_BUFFER_PRESERVED || buffer == EGL_SINGLE_BUFFER;
}

} // namespace

WindowSurface WindowSurface::OfCurrentContext() {
    WindowSurface surface;
    if (const EGLSurface drawn = eglGetCurrentSurface(EGL_DRAW); drawn != EGL_NO_SURFACE) {
        surface._keeping = EglKeepsPixels(eglGetCurrentDisplay(), drawn) ? Keeping::AcrossSwaps : Keeping::Nothing;
        return surface;
    }
    const GLXContext context = glXGetCurrentContext();
    if (!context) {
        // With neither an EGL surface nor a GLX context the default stands: nothing is kept, and
        // every frame is swapped.
        return surface;
    }
    ::Display* display = glXGetCurrentDisplay();
    int screen = 0;
    glXQueryContext(display, context, GLX_SCREEN, &screen);
    if (Offers(glXQueryExtensionsString(display, screen), "GLX_MESA_copy_sub_buffer")) {
        surface._keeping = Keeping::BackBuffer;
        surface._display = display;
        surface._drawable = glXGetCurrentDrawable();
        surface._copy = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
    }
    return surface;
}

void WindowSurface::Resized() {
    if (_keeping == Keeping::BackBuffer) {
        _wholeFramesOwed = WholeFramesAfterResize;
    }
}

void WindowSurface::Show(SDL_Window* window, const PixelArea& area) {
    // Only the full count of 2 leads to a swap. The next frame finds 1 owed and is copied,
    // although it is still drawn whole.
    if (_keeping == Keeping::BackBuffer && _wholeFramesOwed < WholeFramesAfterResize) {
        const Vec2i size = area.Max - area.Min;
        reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(_copy)(static_cast<::Display*>(_display), _drawable, area.Min.x,
                                                             area.Min.y, size.x, size.y);
    } else {
        SDL_GL_SwapWindow(window);
    }
    // Stops at 0, where it stays until the next resize.
    _wholeFramesOwed = std::max(_wholeFramesOwed - 1, 0);
}

} // namespace Bramblewick
