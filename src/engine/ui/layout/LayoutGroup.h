#pragma once

#include "engine/core/Math.h"
#include "engine/data/EnumTable.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

#include <vector>

namespace Bramblewick {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

inline EnumTable DescribeEnum(Alignment) {
    return {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

struct Insets {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    static void Describe(Fields<Insets>& fields);
    bool operator==(const Insets&) const = default;
};

/// Places its object's active children in sibling order. It takes over their anchors and anchored positions.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    const Insets& Padding() const { return _padding; }

    /// Where the children go when they do not fill the object.
    void SetChildAlignment(Alignment alignment) { Change(_alignment, alignment); }

    virtual LayoutRequest Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;
    virtual bool SetsChildSize(Axis axis) const = 0;

    /// Whether a group places this child of its object.
    static bool Places(const SceneObject& child);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectChanged() override;
    void OnChildrenChanged() override;
    void OnChildResized() override;

    std::vector<Ref<SceneObject>> PlacedChildren() const;
    float PaddingAlong(Axis axis) const;
    /// The object's extent without the padding.
    float InnerSize(Axis axis) const;
    /// The part of some spare room that goes before the children.
    float AlignedOffset(Axis axis, float spare) const;
    /// `offset` counts from the inside of the left or the top padding.
    void Place(SceneObject& child, Axis axis, float offset, float size) const;

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting != value) {
            setting = value;
            Layout::Invalidate(*this);
        }
    }

private:
    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
};

} // namespace Bramblewick
