/*
 * Keeps optional sizes and weights and lays them over a measured request when Layout::Measure
 * calls Override. A setter asks for a new layout only if the value really changes, while enabling
 * and disabling always ask, because the overrides count only on an enabled element.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/data/Fields.h"

namespace Bramblewick {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("ignore", &LayoutElement::IsIgnored, &LayoutElement::SetIgnored);
}

void LayoutElement::SetIgnored(bool ignored) {
    if (std::exchange(_ignored, ignored) != ignored) {
        Layout::Invalidate(*this);
    }
}

void LayoutElement::Override(Axis axis, LayoutRequest& request) const {
    const bool isWidth = axis == AxisX;
    // A present value replaces the measured one even if it is zero. With only a preferred width of
    // 120 set, a request of 30, 80 and 0 becomes 30, 120 and 0.
    request.Min = (isWidth ? _minWidth : _minHeight).value_or(request.Min);
    request.Preferred = (isWidth ? _preferredWidth : _preferredHeight).value_or(request.Preferred);
    request.Flexible = (isWidth ? _flexibleWidth : _flexibleHeight).value_or(request.Flexible);
}

void LayoutElement::OnEnabled() {
    Layout::Invalidate(*this);
}

void LayoutElement::OnDisabled() {
    Layout::Invalidate(*this);
}

void LayoutElement::Change(Size& size, Size value) {
    // Two absent sizes compare equal, so clearing a size that is already absent costs no layout.
    if (std::exchange(size, value) != value) {
        Layout::Invalidate(*this);
    }
}

} // namespace Bramblewick
