/*
 * Supplies the parts of a view that do not depend on its parameter class: moving through the tree,
 * clearing a container and reporting the outcome of a set-up.
 */
#include "ui/navigation/jsonviews/View.h"

#include "engine/core/Text.h"

#include <ranges>

namespace Bramblewick::Jov::Core::JsonViews {

void View::DestroyChildren(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.ChildList() | std::views::reverse) {
        Destroy(child);
    }
}

Ref<View> View::Parent() const {
    // Starting one object up keeps the search from finding this view itself.
    const Ref<SceneObject> above = Object().Parent();
    return above ? above->GetInParents<View>(Inactive::Include) : nullptr;
}

std::vector<Ref<View>> View::Children() const {
    std::vector<Ref<View>> children;
    // A destroyed view reports no children, so a walk may go on after its loop body has destroyed
    // one.
    if (const Ref<SceneObject> container = IsAlive() ? ChildContainer() : nullptr) {
        for (const auto& child : container->Children()) {
            if (const Ref<View> view = child->Get<View>()) {
                children.push_back(view);
            }
        }
    }
    return children;
}

void View::SetInitialized(bool initialized) {
    // Set before the event, so listeners read the new value.
    _initialized = initialized;
    OnSetup.Raise(*this);
}

void View::RefuseParameters(const std::type_info& parameterType) const {
    throw InvalidParametersException(Text::Format("The parameters of type {0} passed to view {1} are invalid.",
                                                  ReadableTypeName(parameterType), Class().Name()));
}

} // namespace Bramblewick::Jov::Core::JsonViews
