#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <iterator>

namespace Bramblewick::MergePackage {

namespace TransformExtensions {

/// A walk over an object's children that sees those added or removed on the way.
struct ChildWalk {
    const SceneObject* Parent;
    int Index = 0;

    [[nodiscard]] ChildWalk begin() const { return *this; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    bool operator==(std::default_sentinel_t) const { return Index >= Parent->ChildCount(); }
    Ref<SceneObject> operator*() const { return Parent->Child(Index); }
    void operator++() { ++Index; }
};

inline ChildWalk GetChildren(const SceneObject& transform) {
    return {&transform};
}

void ResetLocal(SceneObject& transform);
/// An empty child with reset local values, on the parent's layer.
Ref<SceneObject> CreateChild(SceneObject& transform, std::string name);
void SetParentMaintainLocals(SceneObject& transform, const Ref<SceneObject>& parent);
/// Copies the local position, rotation and scale.
void SetLocals(SceneObject& transform, const SceneObject& source);
/// Copies the world position and rotation.
void Match(SceneObject& transform, const SceneObject& source);

/// The children go at the end of the frame.
void DestroyChildren(const SceneObject& transform);

template <class T>
void DestroyChildrenWithComponent(const SceneObject& transform) {
    for (const Ref<SceneObject> child : GetChildren(transform)) {
        if (child->Get<T>()) {
            Destroy(child);
        }
    }
}

} // namespace TransformExtensions

} // namespace Bramblewick::MergePackage
