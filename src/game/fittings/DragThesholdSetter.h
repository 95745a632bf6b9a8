#pragma once

#include "engine/scene/Component.h"

namespace Bramblewick {

class EventSystem;

/// Raises the drag threshold on a dense screen, so that a tap does not turn into a drag.
class DragThesholdSetter : public Component {
public:
    static void Describe(Fields<DragThesholdSetter>& fields);

protected:
    void OnCreated() override;

private:
    Ref<EventSystem> _eventSystem;
};

} // namespace Bramblewick
