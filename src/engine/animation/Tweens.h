#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"

namespace Bramblewick {
class Graphic;
class OpacityGroup;
class SceneObject;
} // namespace Bramblewick

/// Tweens from a property's present value. The three positions count as one property. A target that is none throws.
namespace Bramblewick::Tweens {

Tween WorldPosition(const Ref<SceneObject>& object, Vec3 to, float duration);
Tween LocalPosition(const Ref<SceneObject>& object, Vec3 to, float duration);
Tween AnchoredPosition(const Ref<SceneObject>& object, Vec2 to, float duration);
Tween Scale(const Ref<SceneObject>& object, Vec3 to, float duration);
Tween Scale(const Ref<SceneObject>& object, float to, float duration);
Tween SizeDelta(const Ref<SceneObject>& object, Vec2 to, float duration);

/// A graphic's tint and opacity count as one property, too.
Tween Tint(const Ref<Graphic>& graphic, Color to, float duration);
Tween Opacity(const Ref<Graphic>& graphic, float to, float duration);
Tween Opacity(const Ref<OpacityGroup>& group, float to, float duration);

} // namespace Bramblewick::Tweens
