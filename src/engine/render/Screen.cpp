/*
 * Keeps the surface's size, density and insets in one shared service, which the setters write and
 * the getters read on each call. Values derived from them, such as the safe area, therefore follow
 * a change at once.
 */
#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"

namespace Bramblewick {

namespace {

struct ScreenState {
    Vec2i Size{540, 960};
    float Density = 0;
    Vec2 BottomLeftInset{};
    Vec2 TopRightInset{};
};

ScreenState& State() {
    return Service<ScreenState>();
}

} // namespace

int Screen::Width() {
    return State().Size.x;
}

int Screen::Height() {
    return State().Size.y;
}

Vec2 Screen::Size() {
    return State().Size;
}

float Screen::Density() {
    return State().Density;
}

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    // At 540 by 960 with insets of 40 above and 20 below, this starts at (0, 20) and measures 540
    // by 900. Insets larger than the screen give a size of zero, not a negative one.
    return {state.BottomLeftInset, glm::max(Size() - state.BottomLeftInset - state.TopRightInset, 0.0f)};
}

ScreenOrientation Screen::Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int width, int height) {
    State().Size = glm::max(Vec2i(width, height), 1);
}

void Screen::SetDensity(float dotsPerInch) {
    State().Density = dotsPerInch;
}

void Screen::SetSafeInsets(float left, float top, float right, float bottom) {
    State().BottomLeftInset = {left, bottom};
    State().TopRightInset = {right, top};
}

} // namespace Bramblewick
