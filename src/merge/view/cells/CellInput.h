#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Bramblewick::MergePackage {

class CellItemController;

/// Reports the touches on an item view, one finger at a time.
class CellInput : public Component, public IPressHandler {
public:
    /// Only for a view that can be moved.
    Event<CellItemController&, const PointerEvent&> OnTouchDown;
    /// With the view's rest position.
    Event<Vec2, const PointerEvent&> OnTouchUp;
    Event<CellItemController&> OnClick;

    void Initialise(CellItemController& controller);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<CellItemController> cellItemController;
    bool inputDisabled = false;
};

} // namespace Bramblewick::MergePackage
