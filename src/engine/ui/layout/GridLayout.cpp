/*
 * Puts children into equal cells, filling one row before starting the next. Arrange and the height
 * from Measure both take their rows and columns from Shape, which without a fixed column count
 * derives them from the object's current width. Widths therefore have to be settled before heights
 * are measured or arranged.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Property("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize)
        .Property("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing)
        .Add("columns", &GridLayout::_columns);
}

Vec2i GridLayout::Shape(int children) const {
    // Keeps rounding from losing a column that only just fits, and keeps the divisor above zero.
    // With an inner width of 320, cells of 100 and gaps of 10, 330.001 / 110 gives 3 columns, so 7
    // children take 3 rows.
    constexpr float Slack = 0.001f;
    const float fitting = (InnerSize(AxisX) + _spacing.x + Slack) / std::max(_cellSize.x + _spacing.x, Slack);
    const int wanted = _columns.value_or(static_cast<int>(std::clamp(fitting, 0.0f, static_cast<float>(children))));
    // At least one column even without children, since the next line divides by it.
    const int columns = std::clamp(wanted, 1, std::max(children, 1));
    return {columns, (children + columns - 1) / columns};
}

float GridLayout::Extent(Axis axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

LayoutRequest GridLayout::Measure(Axis axis) const {
    const int children = static_cast<int>(PlacedChildren().size());
    // The width is still open here: at least one column, at best all children in one row.
    if (axis == AxisX && !_columns) {
        return {PaddingAlong(axis) + Extent(axis, 1), PaddingAlong(axis) + Extent(axis, children)};
    }
    const float size = PaddingAlong(axis) + Extent(axis, Shape(children)[axis]);
    return {size, size};
}

void GridLayout::Arrange(Axis axis) {
    const auto children = PlacedChildren();
    const Vec2i shape = Shape(static_cast<int>(children.size()));
    const float start = AlignedOffset(axis, InnerSize(axis) - Extent(axis, shape[axis]));
    for (int i = 0; i < std::ssize(children); ++i) {
        const auto cell = static_cast<float>(axis == AxisX ? i % shape.x : i / shape.x);
        // Placing runs hooks that may remove later children. Such a cell stays empty and the
        // others keep theirs.
        if (children[i]) {
            Place(*children[i], axis, start + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        }
    }
}

} // namespace Bramblewick
