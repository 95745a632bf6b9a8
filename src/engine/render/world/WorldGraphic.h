#pragma once

#include "engine/render/world/WorldView.h"
#include "engine/scene/Component.h"

namespace Bramblewick {

class DrawList;

/// Something drawn in the world while it is enabled. All that lies flat is drawn before all that stands. Within each,
/// `SortingOrder` decides, then the depth of whatever stands, then `TieBreak`; higher numbers come out on top.
class WorldGraphic : public Component {
public:
    static void Describe(Fields<WorldGraphic>& fields);

    int SortingOrder = 0;
    int TieBreak = 0;

    virtual bool LiesFlat() const { return false; }

    /// These two get the list with its transform set to the graphic's plane.
    virtual bool IsVisible(const DrawList& list) const = 0;
    virtual void Draw(DrawList& list, const WorldView& view) const = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Bramblewick
