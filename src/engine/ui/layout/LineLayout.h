#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Bramblewick {

/// Lines children up along one axis. Where it controls their size, each gets its minimum, then its preferred size as
/// far as there is room, then a share of the rest by its flexible weight. Elsewhere children keep their own size.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }

    /// Makes every child flexible. Off by default.
    void SetExpands(Axis axis, bool expands) { Change(axis == AxisX ? _expandWidth : _expandHeight, expands); }

    LayoutRequest Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool SetsChildSize(Axis axis) const override { return axis == AxisX ? _controlWidth : _controlHeight; }

protected:
    explicit LineLayout(Axis direction) : _direction(direction) {}

private:
    LayoutRequest RequestOf(const SceneObject& child, Axis axis) const;
    float ScaleOf(const SceneObject& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = false;
    bool _expandHeight = false;
    /// Along the line, a child takes up its scaled size. Whoever changes a scale must ask for the layout.
    bool _useChildScale = false;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(AxisX) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(AxisY) {}
};

} // namespace Bramblewick
