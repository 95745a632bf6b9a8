#pragma once

#include "engine/data/EnumTable.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

#include <optional>

namespace Bramblewick {

enum class Fit { Free, Min, Preferred };

inline EnumTable DescribeEnum(Fit) {
    return {"Free", "Min", "Preferred"};
}

/// Sizes its object, around the pivot, to what the object asks for. A parent's group that sets the size overrules it.
class SizeFitter : public Component {
public:
    static void Describe(Fields<SizeFitter>& fields);

    void SetFit(Axis axis, Fit fit);

    /// None when the axis is free.
    std::optional<float> FittedSize(Axis axis) const;

protected:
    void OnEnabled() override;
    void OnRectChanged() override;

private:
    Fit _width = Fit::Free;
    Fit _height = Fit::Free;
};

} // namespace Bramblewick
