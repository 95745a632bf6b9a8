/*
 * Holds what the concrete groups share: which children take part, how much room the padding
 * leaves, and how a child is moved and sized. Changes to the group's state, rectangle or children
 * lead to Layout::Invalidate, which queues the work instead of arranging at once.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/data/Fields.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Bramblewick {

void Insets::Describe(Fields<Insets>& fields) {
    fields.Add("left", &Insets::Left)
        .Add("right", &Insets::Right)
        .Add("top", &Insets::Top)
        .Add("bottom", &Insets::Bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::_padding).Add("align", &LayoutGroup::_alignment);
}

bool LayoutGroup::Places(const SceneObject& child) {
    if (!child.Active()) {
        return false;
    }
    const auto* element = EnabledComponent<LayoutElement>(child);
    return !element || !element->IsIgnored();
}

void LayoutGroup::OnEnabled() {
    Layout::Invalidate(*this);
}

void LayoutGroup::OnDisabled() {
    Layout::Invalidate(*this);
}

void LayoutGroup::OnRectChanged() {
    Layout::Invalidate(*this);
}

void LayoutGroup::OnChildrenChanged() {
    Layout::Invalidate(*this);
}

void LayoutGroup::OnChildResized() {
    Layout::Invalidate(*this);
}

std::vector<Ref<SceneObject>> LayoutGroup::PlacedChildren() const {
    // References rather than plain pointers, so that a caller can check each child again after
    // placing another has run hooks.
    std::vector<Ref<SceneObject>> placed;
    for (const auto& child : Object().Children()) {
        if (Places(*child)) {
            placed.emplace_back(&*child);
        }
    }
    return placed;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == AxisX ? _padding.Left + _padding.Right : _padding.Top + _padding.Bottom;
}

float LayoutGroup::InnerSize(Axis axis) const {
    // Negative when the padding is larger than the object.
    return Object().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedOffset(Axis axis, float spare) const {
    // Relies on the enum listing three alignments per row. Right is 5: 5 % 3 = 2 puts all the
    // spare width before the children, and 5 / 3 = 1 puts half the spare height above them.
    const int cell = static_cast<int>(_alignment);
    return spare * 0.5f * static_cast<float>(axis == AxisX ? cell % 3 : cell / 3);
}

void LayoutGroup::Place(SceneObject& child, Axis axis, float offset, float size) const {
    constexpr Vec2 TopLeft{0, 1};
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft) {
        // Read before the anchors move and given back afterwards, so the child also keeps its
        // extent on the axis that is not being placed.
        const Vec2 ownSize = child.LocalRect().Size;
        child.SetAnchors(TopLeft, TopLeft);
        child.SetSizeDelta(ownSize);
    }
    Vec2 position = child.AnchoredPosition();
    // The position is that of the pivot. With left padding 10, offset 110, width 100 and pivot
    // 0.5, x is 170. Going down makes y negative, and the pivot counts from the bottom, hence 1 -
    // y.
    position[axis] = axis == AxisX ? _padding.Left + offset + size * child.Pivot().x
                                   : -(_padding.Top + offset + size * (1 - child.Pivot().y));
    child.SetAnchoredPosition(position);
    Layout::Resize(child, axis, size);
}

} // namespace Bramblewick
