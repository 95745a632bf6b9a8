/*
 * Collects layout work during the frame and does it in one go. Invalidate climbs from the changed
 * component to the topmost object in an unbroken chain of layout groups and queues that root. A
 * flush then walks down from each root twice, first for widths and then for heights. On the way
 * down an object gets its own size before its group divides that size among the children.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Bramblewick {

namespace {

/// Arranging resizes objects, which invalidates them again until nothing moves. Hooks that keep resizing each other get
/// this many rounds per frame.
constexpr int MaxRounds = 8;

LayoutGroup* GroupAbove(const SceneObject& object) {
    const SceneObject* parent = object.ParentPointer();
    return parent ? EnabledComponent<LayoutGroup>(*parent) : nullptr;
}

void ApplyFitter(SceneObject& object, Axis axis) {
    const auto* fitter = EnabledComponent<SizeFitter>(object);
    if (!fitter) {
        return;
    }
    const LayoutGroup* group = GroupAbove(object);
    // The parent's group already sets this extent, and fitting it too would make the two undo each
    // other's work in every round.
    if (group && group->SetsChildSize(axis) && LayoutGroup::Places(object)) {
        return;
    }
    if (const std::optional<float> size = fitter->FittedSize(axis)) {
        Layout::Resize(object, axis, *size);
    }
}

void Arrange(SceneObject& object, Axis axis) {
    // Goes first because the group arranges its children within the size that the fitter gives.
    ApplyFitter(object, axis);
    if (auto* group = EnabledComponent<LayoutGroup>(object)) {
        group->Arrange(axis);
    }
    // By index: a resize runs hooks, which may add or remove children.
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        if (SceneObject& child = *object.Children()[i]; child.Active()) {
            Arrange(child, axis);
        }
    }
}

class LayoutQueue : public Living {
public:
    LayoutQueue() {
        Runtime::Current().AddFrameStep(FramePhase::Layout, this, [this] { Flush(); });
    }

    void Add(SceneObject& root) {
        // One entry per root is enough, however many of its components have changed.
        if (!Lists::Contains(_due, &root, &Ref<SceneObject>::Get)) {
            _due.emplace_back(&root);
        }
    }

    void Flush() {
        // A running list that is not empty means that a hook has called Flush during a rebuild.
        // The inner call then does nothing, and the outer loop picks up the new work in its next
        // round. What is still due after the last round stays queued for the next flush.
        for (int round = 0; round < MaxRounds && !_due.empty() && _running.empty(); ++round) {
            // Roots added during the rebuild go into the other list, so the one being walked does
            // not change.
            _running.swap(_due);
            for (const Ref<SceneObject>& root : _running) {
                // An earlier rebuild may have destroyed this root.
                if (root) {
                    Log::Guarded([&] { Layout::RebuildNow(*root); });
                }
            }
            _running.clear();
        }
    }

private:
    std::vector<Ref<SceneObject>> _due;
    std::vector<Ref<SceneObject>> _running;
};

} // namespace

LayoutRequest Layout::Measure(const SceneObject& object, Axis axis) {
    LayoutRequest request;
    if (const auto* group = EnabledComponent<LayoutGroup>(object)) {
        request = group->Measure(axis);
    } else if (const auto* graphic = EnabledComponent<Graphic>(object)) {
        request.Preferred = graphic->PreferredSize(axis);
    }
    if (const auto* element = EnabledComponent<LayoutElement>(object)) {
        element->Override(axis, request);
    }
    // Comes after the override, which can raise the minimum alone: a minimum of 80 with a
    // preferred 50 becomes 80 and 80.
    request.Preferred = std::max(request.Preferred, request.Min);
    return request;
}

void Layout::Resize(SceneObject& object, Axis axis, float size) {
    // Stretched anchors round the size, which must not count as a change in every round.
    constexpr float Tolerance = 0.001f;
    if (std::abs(size - object.Size()[axis]) > Tolerance) {
        axis == AxisX ? object.SetWidth(size) : object.SetHeight(size);
    }
}

void Layout::Invalidate(const Component& cause) {
    if (!cause.Object().ActiveInHierarchy()) {
        return;
    }
    SceneObject* root = &cause.Object();
    // A parent without an enabled group ends the climb, even if there is a group further up.
    while (GroupAbove(*root)) {
        root = root->ParentPointer();
    }
    if (EnabledComponent<LayoutGroup>(*root) || EnabledComponent<SizeFitter>(*root)) {
        Service<LayoutQueue>().Add(*root);
    }
}

void Layout::RebuildNow(SceneObject& object) {
    if (object.ActiveInHierarchy()) {
        // The whole subtree gets its widths before any height, because a height may depend on a
        // width, as the rows of a grid do.
        Arrange(object, AxisX);
        Arrange(object, AxisY);
    }
}

void Layout::Flush() {
    Service<LayoutQueue>().Flush();
}

} // namespace Bramblewick
