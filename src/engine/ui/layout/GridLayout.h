#pragma once

#include "engine/ui/layout/LayoutGroup.h"

#include <optional>

namespace Bramblewick {

/// Puts children into cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }

    LayoutRequest Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    bool SetsChildSize(Axis) const override { return true; }

private:
    /// Columns and rows.
    Vec2i Shape(int children) const;
    float Extent(Axis axis, int cells) const;

    Vec2 _cellSize{100, 100};
    Vec2 _spacing{};
    std::optional<int> _columns;
};

} // namespace Bramblewick
