/*
 * Sets the object's anchors to the screen's safe area on enabling and again at every early update.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void SafeArea::OnEnabled() {
    Apply();
}

void SafeArea::OnEarlyUpdate() {
    Apply();
}

void SafeArea::Apply() {
    const Rect area = Screen::SafeArea();
    // Pixels become shares of the screen: 50 of 1000 gives 0.05.
    Object().SetAnchors(area.Min / Screen::Size(), area.Max() / Screen::Size());
}

} // namespace Bramblewick
