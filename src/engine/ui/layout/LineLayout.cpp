/*
 * Arranges children in a line, with one rule along its direction and another across it. RequestOf
 * and ScaleOf supply each child's figures to both measuring and arranging, so the two agree on
 * what a child needs. Along the line the children share the room; across it each one is sized and
 * aligned by itself.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/data/Fields.h"
#include "engine/ui/EnabledComponent.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Bramblewick {

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Property("spacing", &LineLayout::Spacing, &LineLayout::SetSpacing)
        .Add("controlWidth", &LineLayout::_controlWidth)
        .Add("controlHeight", &LineLayout::_controlHeight)
        .Add("expandWidth", &LineLayout::_expandWidth)
        .Add("expandHeight", &LineLayout::_expandHeight)
        .Add("useChildScale", &LineLayout::_useChildScale);
}

LayoutRequest LineLayout::RequestOf(const SceneObject& child, Axis axis) const {
    LayoutRequest request;
    if (SetsChildSize(axis)) {
        request = Layout::Measure(child, axis);
    } else {
        // A group is arranged before its children, so a fitter on the child has yet to run. Asking
        // it now gives the size the child is about to have, not an outdated one.
        const auto* fitter = EnabledComponent<SizeFitter>(child);
        const std::optional<float> fitted = fitter ? fitter->FittedSize(axis) : std::nullopt;
        request.Min = request.Preferred = fitted.value_or(child.Size()[axis]);
    }
    if (axis == AxisX ? _expandWidth : _expandHeight) {
        // Expanding raises a weight to at least 1 and leaves a larger one alone.
        request.Flexible = std::max(request.Flexible, 1.0f);
    }
    return request;
}

float LineLayout::ScaleOf(const SceneObject& child, Axis axis) const {
    return _useChildScale && axis == _direction ? child.LocalScale()[axis] : 1;
}

LayoutRequest LineLayout::Measure(Axis axis) const {
    // Sizes add up along the line, while across it the largest child decides.
    const auto combine = [&](float total, float one) {
        return axis == _direction ? total + one : std::max(total, one);
    };
    const auto children = PlacedChildren();
    LayoutRequest total;
    for (const Ref<SceneObject>& child : children) {
        const LayoutRequest request = RequestOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        total = {combine(total.Min, request.Min * scale), combine(total.Preferred, request.Preferred * scale),
                 combine(total.Flexible, request.Flexible * scale)};
    }
    // The count is unsigned, so an empty list must not reach the subtraction. Three children with
    // a spacing of 10 have gaps of 20.
    const float gaps = axis == _direction && !children.empty() ? _spacing * static_cast<float>(children.size() - 1) : 0;
    total.Min += gaps + PaddingAlong(axis);
    total.Preferred += gaps + PaddingAlong(axis);
    return total;
}

void LineLayout::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LineLayout::ArrangeAlong() {
    const LayoutRequest total = Measure(_direction);
    // The whole size, not InnerSize, because the measured total already includes the padding.
    const float room = Object().Size()[_direction];
    // How far all children grow from minimum to preferred. With totals of 100 and 200 and a room
    // of 150 it is 0.5, so a child asking for 40 to 80 gets 60.
    const float towardsPreferred = InverseLerp(total.Min, total.Preferred, room);
    const float spare = std::max(room - total.Preferred, 0.0f);
    // With 90 to spare and weights of 1 and 2, each unit is worth 30, and the children gain 30 and
    // 60.
    const float sparePerWeight = total.Flexible > 0 ? spare / total.Flexible : 0;

    // Flexible children use up the spare room in their slots; otherwise it is split around the
    // line as a whole.
    float offset = total.Flexible > 0 ? 0 : AlignedOffset(_direction, spare);
    for (const Ref<SceneObject>& child : PlacedChildren()) {
        if (child) {
            const LayoutRequest request = RequestOf(*child, _direction);
            const float slot =
                Lerp(request.Min, request.Preferred, towardsPreferred) + request.Flexible * sparePerWeight;
            const float size = SetsChildSize(_direction) ? slot : request.Preferred;
            const float scale = ScaleOf(*child, _direction);
            // A child shrinks towards its pivot, and so away from the start of its slot.
            const float toPivot = size * (_direction == AxisX ? child->Pivot().x : 1 - child->Pivot().y);
            // A child of width 100 with pivot 0.5 and scale 0.5 appears 25 in from its unscaled
            // left edge, so it is placed 25 further left and its slot advances the line by 50.
            Place(*child, _direction, offset + AlignedOffset(_direction, slot - size) * scale - toPivot * (1 - scale),
                  size);
            offset += slot * scale + _spacing;
        }
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = InnerSize(axis);
    for (const Ref<SceneObject>& child : PlacedChildren()) {
        if (child) {
            const LayoutRequest request = RequestOf(*child, axis);
            const bool fills = request.Flexible > 0 && SetsChildSize(axis);
            // The minimum wins over the room. In a room of 100, a preferred 140 is cut to 100, but
            // a minimum of 120 stays 120, and centring then gives an offset of -10, an equal
            // overhang on both sides.
            const float size = std::max(request.Min, fills ? room : std::min(room, request.Preferred));
            Place(*child, axis, AlignedOffset(axis, room - size), size);
        }
    }
}

} // namespace Bramblewick
