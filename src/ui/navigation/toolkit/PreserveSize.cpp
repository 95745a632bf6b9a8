/*
 * Sizes a panel from the safe area, measured in canvas units. OnCreated fills in missing
 * references, which Refresh then uses without a check. Width and height are clamped independently,
 * so the panel's proportions may change.
 */
#include "ui/navigation/toolkit/PreserveSize.h"

#include "engine/scene/SceneObject.h"
#include "ui/navigation/toolkit/CanvasScalerUtils.h"
#include "ui/navigation/toolkit/RectTransformUtils.h"
#include "ui/navigation/toolkit/ScreenUtils.h"

namespace Bramblewick::Jov::Core::Utils {

void PreserveSize::Describe(Fields<PreserveSize>& fields) {
    fields.Add("rectTransform", &PreserveSize::_rectTransform)
        .Add("canvasScaler", &PreserveSize::_canvasScaler)
        .Add("margin", &PreserveSize::_margin)
        .Add("width", &PreserveSize::_width)
        .Add("minWidth", &PreserveSize::_minWidth)
        .Add("height", &PreserveSize::_height)
        .Add("minHeight", &PreserveSize::_minHeight);
}

void PreserveSize::OnCreated() {
    if (!_rectTransform) {
        _rectTransform = &Object();
    }
    if (!_canvasScaler) {
        _canvasScaler = Canvas::RootOf(Object());
    }
}

void PreserveSize::Refresh() {
    const Vec2 safe = ScreenUtils::GetSafeArea().Size;
    const Vec2 reference = _canvasScaler->ReferenceResolution();
    const Vec2 space =
        safe / CanvasScalerUtils::GetScaleFactor(safe.x, safe.y, reference.x, reference.y, _canvasScaler->Match());
    // With the default width settings, a space of 1000 would need 864 + 200 = 1064, so the width
    // shrinks by 64 to 800. A space of 900 would give 720, which the minimum raises to 750.
    _rectTransform->SetSize({RectTransformUtils::ClampRectSideSizeWithMargin(space.x, _width, _minWidth, _margin),
                             RectTransformUtils::ClampRectSideSizeWithMargin(space.y, _height, _minHeight, _margin)});
}

} // namespace Bramblewick::Jov::Core::Utils
