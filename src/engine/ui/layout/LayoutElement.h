/*
 * Declares a component that holds one optional value for each part of a layout request on each
 * axis, and a flag that takes its object out of the parent's arrangement. The setters all end in a
 * layout request if they change something, so callers need not ask for one.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

#include <optional>

namespace Bramblewick {

/// Overrides what its object asks of the layout. What is left absent stays as measured.
class LayoutElement : public Component {
public:
    using Size = std::optional<float>;

    static void Describe(Fields<LayoutElement>& fields);

    Size MinWidth() const { return _minWidth; }
    Size MinHeight() const { return _minHeight; }
    Size PreferredWidth() const { return _preferredWidth; }
    Size PreferredHeight() const { return _preferredHeight; }
    Size FlexibleWidth() const { return _flexibleWidth; }
    Size FlexibleHeight() const { return _flexibleHeight; }
    // Passing an empty optional removes the override, here and in the setters below.
    void SetMinWidth(Size width) { Change(_minWidth, width); }
    void SetMinHeight(Size height) { Change(_minHeight, height); }
    void SetPreferredWidth(Size width) { Change(_preferredWidth, width); }
    void SetPreferredHeight(Size height) { Change(_preferredHeight, height); }
    void SetFlexibleWidth(Size weight) { Change(_flexibleWidth, weight); }
    void SetFlexibleHeight(Size weight) { Change(_flexibleHeight, weight); }

    /// The parent's layout group leaves an ignored object where it is.
    bool IsIgnored() const { return _ignored; }
    void SetIgnored(bool ignored);

    // Can leave the preferred size below the minimum; Layout::Measure evens that out afterwards.
    void Override(Axis axis, LayoutRequest& request) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Change(Size& size, Size value);

    Size _minWidth;
    Size _minHeight;
    Size _preferredWidth;
    Size _preferredHeight;
    Size _flexibleWidth;
    Size _flexibleHeight;
    // Read by LayoutGroup::Places, and only while this component is enabled.
    bool _ignored = false;
};

} // namespace Bramblewick
