/*
 * Small helpers for placing, copying and clearing scene objects. They keep no state; the local
 * ones work relative to the parent, while Match works in world space.
 */
#include "merge/view/TransformExtensions.h"

#include "engine/scene/SceneObject.h"

namespace Bramblewick::MergePackage {

namespace TransformExtensions {

void ResetLocal(SceneObject& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalAngles(Vec3(0));
    transform.SetLocalScale(Vec3(1));
}

Ref<SceneObject> CreateChild(SceneObject& transform, std::string name) {
    Ref<SceneObject> child = SceneObject::Create(std::move(name), &transform);
    // Reset after the parent is set, so the values are relative to it.
    ResetLocal(*child);
    child->SetLayer(transform.Layer());
    return child;
}

void SetParentMaintainLocals(SceneObject& transform, const Ref<SceneObject>& parent) {
    // Read before the move and written back after it, so the local position survives the change of
    // parent.
    const Vec3 position = transform.LocalPosition();
    transform.SetParent(parent, Keep::Local);
    transform.SetLocalPosition(position);
}

void SetLocals(SceneObject& transform, const SceneObject& source) {
    transform.SetLocalPosition(source.LocalPosition());
    transform.SetLocalAngles(source.LocalAngles());
    transform.SetLocalScale(source.LocalScale());
}

void Match(SceneObject& transform, const SceneObject& source) {
    transform.SetWorldPosition(source.WorldPosition());
    transform.SetWorldRotation(source.WorldRotation());
}

void DestroyChildren(const SceneObject& transform) {
    // The walk looks at the live child list, and its index stays right because destroyed children
    // leave only at the end of the frame.
    for (const Ref<SceneObject> child : GetChildren(transform)) {
        Destroy(child);
    }
}

} // namespace TransformExtensions

} // namespace Bramblewick::MergePackage
