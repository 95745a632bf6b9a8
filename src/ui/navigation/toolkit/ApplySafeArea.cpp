/*
 * Turns the relative safe area into anchors. An axis whose flag is off gets the full range from 0
 * to 1.
 */
#include "ui/navigation/toolkit/ApplySafeArea.h"

#include "engine/scene/SceneObject.h"
#include "ui/navigation/toolkit/ScreenUtils.h"

namespace Bramblewick::Jov::Core::Utils {

void ApplySafeArea::Describe(Fields<ApplySafeArea>& fields) {
    fields.Add("correctX", &ApplySafeArea::_correctX).Add("correctY", &ApplySafeArea::_correctY);
}

void ApplySafeArea::OnEnabled() {
    // Without a cutout, the anchors keep the values they already have.
    if (!ScreenUtils::HasSafeArea()) {
        return;
    }
    const Rect safe = ScreenUtils::GetRelativeSafeArea();
    const Vec2 min{_correctX ? safe.Min.x : 0, _correctY ? safe.Min.y : 0};
    const Vec2 max{_correctX ? safe.Max().x : 1, _correctY ? safe.Max().y : 1};
    Object().SetAnchors(min, max);
}

} // namespace Bramblewick::Jov::Core::Utils
