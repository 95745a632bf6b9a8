/*
 * Fits a canvas to the screen and enters it in the CanvasStack while it is enabled. FitToScreen
 * acts on an outermost screen canvas alone: it sets scale, size and position from ScaleFactor,
 * which weighs the width and height ratios by Match. RootOf finds the outermost canvas, whose kind
 * also decides how ScreenTransformOf projects an object.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/data/Fields.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasStack.h"
#include "engine/ui/events/PointerRouter.h"

namespace Bramblewick {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("worldSpace", &Canvas::WorldSpace)
        .Add("order", &Canvas::SortingOrder)
        .Add("overrideSorting", &Canvas::OverrideSorting)
        .Add("touchable", &Canvas::Touchable)
        .Add("reference", &Canvas::_referenceResolution)
        .Add("match", &Canvas::_match);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Ref<Canvas> root;
    for (const SceneObject* at = &object; at; at = at->ParentPointer()) {
        if (auto canvas = at->Get<Canvas>()) {
            root = std::move(canvas);
        }
    }
    return root;
}

ScreenTransform Canvas::ScreenTransformOf(const SceneObject& object) {
    const Ref<Canvas> root = RootOf(object);
    const Ref<Camera> camera = root && root->WorldSpace ? Camera::Main() : nullptr;
    return camera ? camera->Project(object.WorldMatrix()) : ScreenTransform::Flat(object.WorldMatrix());
}

float Canvas::Match() const {
    const Vec2 ratio = Screen::Size() / _referenceResolution;
    // The smaller ratio decides. A reference of 1080 by 1920 on a screen of 1080 by 2400 has the
    // ratios 1 and 1.25, so the width does.
    return _match.value_or(ratio.x <= ratio.y ? 0.0f : 1.0f);
}

void Canvas::SetMatch(float match) {
    _match = match;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / _referenceResolution;
    const float match = Clamp01(Match());
    // With a match of 0.5, ratios of 2 and 0.5 cancel out to a scale of 1.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::FitToScreen() {
    if (WorldSpace || !IsRoot()) {
        return;
    }
    const float scale = ScaleFactor();
    SceneObject& object = Object();
    object.SetLocalScale(Vec3(scale));
    object.SetSize(Screen::Size() / scale);
    // Puts the bottom left corner at pixel (0, 0): on 2160 by 3840 with pivot 0.5, the position is
    // (1080, 1920).
    object.SetWorldPosition(Vec3(Screen::Size() * object.Pivot(), 0));
}

bool Canvas::IsRoot() const {
    return RootOf(Object()) == this;
}

void Canvas::Affect(UiState& state) const {
    // The &= only takes away, so a canvas inside an untouchable one cannot turn hits back on.
    state.BlocksHits &= Touchable;
}

void Canvas::OnEnabled() {
    Service<CanvasStack>().Add(*this);
    Service<PointerRouter>();
    FitToScreen();
}

void Canvas::OnDisabled() {
    Service<CanvasStack>().Remove(*this);
}

} // namespace Bramblewick
