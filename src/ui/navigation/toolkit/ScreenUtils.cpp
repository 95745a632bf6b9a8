/*
 * Reads the safe area from Screen on each call, in pixels or as fractions of the screen.
 */
#include "ui/navigation/toolkit/ScreenUtils.h"

#include "engine/render/Screen.h"

namespace Bramblewick::Jov::Core::Utils {

bool ScreenUtils::HasSafeArea() {
    return glm::any(glm::lessThan(Screen::SafeArea().Size, Screen::Size()));
}

Rect ScreenUtils::GetSafeArea() {
    return Screen::SafeArea();
}

Rect ScreenUtils::GetSafeArea(bool changeBottomCutout, float bottomCutoutPercentage) {
    Rect area = GetSafeArea();
    if (changeBottomCutout) {
        const float screenHeight = Screen::Size().y;
        // On a screen 2000 high with a safe area from 100 to 1900, a share of 0.5 gives 2000 - 100
        // - 50 = 1850, so the upper edge moves to 1950.
        area.Size.y = screenHeight - area.Min.y - (screenHeight - area.Max().y) * bottomCutoutPercentage;
    }
    return area;
}

Rect ScreenUtils::GetRelativeSafeArea() {
    const Rect area = GetSafeArea();
    return {area.Min / Screen::Size(), area.Size / Screen::Size()};
}

} // namespace Bramblewick::Jov::Core::Utils
