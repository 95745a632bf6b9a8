/*
 * Owns the SDL window, feeds its events to the input system and shows the frames that are drawn.
 * PollEvents empties the event queue and sends each event to a handler, which converts positions
 * from SDL's top-left origin to pixels counted from the bottom. MeasureScreen sets the scale for
 * that, so it must run before pointer events are handled, and it runs again when the size or
 * display changes. Present skips frames that would change nothing. Focus, minimizing and quitting
 * go to the current runtime, which must exist while events are polled.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"

#include <SDL.h>

namespace Bramblewick {

namespace {

constexpr Vec2 PreferredSize{540, 960};
constexpr int SmallestSide = 120;
/// Left free for the title bar.
constexpr float DecorationHeight = 48;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
    {SDLK_F1, Key::F1},
};

Vec2i SizeForDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return PreferredSize;
    }
    // The smaller share keeps the proportions, and the 1 stops the window from growing past its
    // preferred size. With 1366x768 free, the shares are about 2.53 and 0.75, so the window is
    // 405x720.
    const Vec2 share = Vec2(room.w, static_cast<float>(room.h) - DecorationHeight) / PreferredSize;
    return PreferredSize * std::min({1.0f, share.x, share.y});
}

GlContext OpenContext(const std::string& title, std::optional<Vec2i> size) {
    // Video must be started before SizeForDisplay can ask SDL about the display.
    StartVideo(Display::Required);
    return {title, size ? *size : SizeForDisplay()};
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto* key = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // Keys outside the table are dropped here; typed characters arrive separately, as
    // SDL_TEXTINPUT.
    if (key == std::end(Keys)) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::Feed().KeyDown(key->second, (event.keysym.mod & KMOD_CTRL) != 0);
    } else {
        Input::Feed().KeyUp(key->second);
    }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    // SDL gives finger positions as fractions of the window from its top. On a screen 960 high, a
    // y of 0.25 becomes 720 from the bottom.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        Input::Feed().TouchDown(event.fingerId, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::Feed().TouchMove(event.fingerId, position);
    } else {
        Input::Feed().TouchUp(event.fingerId, position);
    }
}

/// Links reach a running program as something dropped on it.
void HandleDrop(const SDL_DropEvent& event) {
    const std::string text = event.file;
    // SDL leaves this string to the receiver of the event, so it is copied and then freed before
    // anything can throw.
    SDL_free(event.file);
    if (text.find("://") != text.npos) {
        Log::Guarded([&] { Application::ActivateLink(text); });
    }
}

} // namespace

Window::Window(const std::string& title, std::optional<Vec2i> size)
    : _context(OpenContext(title, size)),
      _backend(Atlas::Quality::Smooth),
      _surface(WindowSurface::OfCurrentContext()) {
    // Touches reach the input system as fingers, so SDL must not report them a second time as
    // mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_context.Window(), SmallestSide, SmallestSide);
}

void Window::Show() {
    SDL_ShowWindow(_context.Window());
}

void Window::MeasureScreen() {
    Vec2i points{};
    Vec2i pixels{};
    SDL_GetWindowSize(_context.Window(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_context.Window(), &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
    // On a dense display a window has more pixels than points: 540 points over 1080 pixels give 2.
    // The lower bound of 1 avoids a division by zero.
    _pixelsPerPoint = Screen::Size() / Vec2(glm::max(points, 1));

    // Stays 0 when SDL cannot tell the density.
    float density = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_context.Window()), &density, nullptr, nullptr);
    Screen::SetDensity(density);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            Runtime::Current().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            Log::Guarded([&] { HandleWindowEvent(event.window); });
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::Feed().Text(event.text.text);
            break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            HandleDrop(event.drop);
            break;
        default:
            HandlePointerEvent(event);
        }
    }
}

// A forced frame is drawn whole, so that what the window shows afterwards does not depend on the frames before.
bool Window::Present(const DrawList& list) {
    // Returning before the flag is read keeps a forced redraw pending until the window is back.
    if (_minimized) {
        return false;
    }
    const bool changed = _backend.Prepare(list);
    // The exchange stands first so that the flag is cleared even when the surface would ask for a
    // whole frame anyway.
    const bool mustDraw = std::exchange(_mustDraw, false) || _surface.OwesWholeFrames();
    if (!mustDraw && !changed) {
        return false;
    }
    // Drawing only the damaged part needs the last frame still in the surface. Otherwise there is
    // no area, which stands for the whole screen.
    const std::optional<PixelArea> damage = mustDraw || !_surface.KeepsFrame() ? std::nullopt : _backend.Damage();
    if (damage && damage->IsEmpty()) {
        return false;
    }
    if (damage) {
        _backend.Submit(*damage);
    } else {
        _backend.Submit();
    }
    _surface.Show(_context.Window(), damage.value_or(PixelArea{{0, 0}, Vec2i(list.ScreenSize())}));
    return true;
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // The new size must be known before the redraw. A change of display counts too, since it
        // can change the scale and density while the size in points stays the same.
        MeasureScreen();
        _surface.Resized();
        Redraw();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Redraw();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // Maximized, restored and shown all mean that the window is not minimized.
        SetMinimized(event.event == SDL_WINDOWEVENT_MINIMIZED);
        Redraw();
        break;
    }
}

void Window::HandlePointerEvent(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        Input::Feed().MouseMove(ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The pointer is moved first, so that the press or release lands where it happened
            // even if no motion event came before it.
            Input::Feed().MouseMove(ToPixels(event.button.x, event.button.y));
            Input::Feed().MouseButton(event.button.state == SDL_PRESSED);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::Feed().Wheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger);
        break;
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    // Half a point is added to aim at the middle of the point. With a scale of 2 and a screen 1920
    // high, (10, 20) becomes (21, 41) from the top, and so (21, 1879).
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * _pixelsPerPoint;
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

void Window::SetFocused(bool focused) {
    // The exchange stores the new state and gives the old one, so a repeated event raises nothing.
    if (std::exchange(_focused, focused) == focused) {
        return;
    }
    if (!focused) {
        // Keys and touches held now may be released while another window has the focus, so they
        // are cancelled before listeners hear of the change.
        Input::Feed().CancelAll();
    }
    Runtime::Current().OnFocusChanged.Raise(focused);
}

void Window::SetMinimized(bool minimized) {
    // SDL may send several events for one change, such as shown and then restored. Listeners hear
    // only when the state really flips.
    if (std::exchange(_minimized, minimized) != minimized) {
        Runtime::Current().OnPauseChanged.Raise(minimized);
    }
}

} // namespace Bramblewick
