/*
 * Each function starts a tween from a property's present value by pairing a getter with a setter,
 * and all of them end in `Move`. The string passed there is the key by which a newer tween of the
 * same target kills an older one. Choosing a key therefore decides which movements can overlap.
 */
#include "engine/animation/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace Bramblewick {
namespace {

template <class Target, class Getter, class Setter, class T>
Tween Move(Target& target, const char* property, Getter get, Setter set, T to, float duration) {
    // The getter runs once, here, so the start value is fixed; whatever else writes the property
    // meanwhile is overwritten by the next step.
    return Tween::Value<T>(target, property, (target.*get)(), to, duration,
                           [&target, set](T value) { (target.*set)(value); });
}

} // namespace

Tween Tweens::WorldPosition(const Ref<SceneObject>& object, Vec3 to, float duration) {
    return Move(*object, "position", &Transform::WorldPosition, &Transform::SetWorldPosition, to, duration);
}

Tween Tweens::LocalPosition(const Ref<SceneObject>& object, Vec3 to, float duration) {
    return Move(*object, "position", &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tweens::AnchoredPosition(const Ref<SceneObject>& object, Vec2 to, float duration) {
    return Move(*object, "position", &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to, duration);
}

Tween Tweens::Scale(const Ref<SceneObject>& object, Vec3 to, float duration) {
    return Move(*object, "scale", &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tweens::Scale(const Ref<SceneObject>& object, float to, float duration) {
    // Ends in the overload above under the key "scale", so either form replaces the other.
    return Scale(object, Vec3(to), duration);
}

Tween Tweens::SizeDelta(const Ref<SceneObject>& object, Vec2 to, float duration) {
    return Move(*object, "size", &Transform::SizeDelta, &Transform::SetSizeDelta, to, duration);
}

Tween Tweens::Tint(const Ref<Graphic>& graphic, Color to, float duration) {
    return Move(*graphic, "tint", &Graphic::Tint, &Graphic::SetTint, to, duration);
}

Tween Tweens::Opacity(const Ref<Graphic>& graphic, float to, float duration) {
    // Under the key "tint" a fade kills a running `Tint` of the same graphic, which then stops
    // partway.
    return Move(*graphic, "tint", &Graphic::Opacity, &Graphic::SetOpacity, to, duration);
}

Tween Tweens::Opacity(const Ref<OpacityGroup>& group, float to, float duration) {
    return Move(*group, "opacity", &OpacityGroup::Opacity, &OpacityGroup::SetOpacity, to, duration);
}

} // namespace Bramblewick
