/*
 * Works out the extent its object should have and asks for a layout when that may change; the
 * resizing itself is done by the layout pass.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/data/Fields.h"

namespace Bramblewick {

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::_width).Add("height", &SizeFitter::_height);
}

void SizeFitter::SetFit(Axis axis, Fit fit) {
    (axis == AxisX ? _width : _height) = fit;
    Layout::Invalidate(*this);
}

std::optional<float> SizeFitter::FittedSize(Axis axis) const {
    const Fit fit = axis == AxisX ? _width : _height;
    // No value tells callers to leave the size as it is, which differs from a fitted size of zero.
    if (fit == Fit::Free) {
        return std::nullopt;
    }
    const LayoutRequest request = Layout::Measure(Object(), axis);
    return fit == Fit::Min ? request.Min : request.Preferred;
}

void SizeFitter::OnEnabled() {
    Layout::Invalidate(*this);
}

void SizeFitter::OnRectChanged() {
    Layout::Invalidate(*this);
}

} // namespace Bramblewick
