/*
 * Hooks a forwarding callback onto each clickable cell that joins the pool and takes it off when
 * the pool is destroyed, so that listeners need only the pool's event.
 */
#include "ui/navigation/cells/ClickableCellInstantiator.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void ClickableCellInstantiator::InstanceAdded(const Ref<SceneObject>& object) {
    if (const Ref<IClickableCell> cell = object->Get<IClickableCell>()) {
        // A cell that was removed and is inserted again must not report twice.
        cell->UnregisterCallback(Forwarding());
        cell->RegisterCallback(Forwarding());
    }
}

void ClickableCellInstantiator::OnDestroyed() {
    for (const Ref<SceneObject>& object : Objects()) {
        if (const Ref<IClickableCell> cell = object ? object->Get<IClickableCell>() : nullptr) {
            cell->UnregisterCallback(Forwarding());
        }
    }
}

CellCallback ClickableCellInstantiator::Forwarding() {
    // Built anew for each call, which works because unregistering matches the owner and not the
    // function.
    return {this, [this](const Ref<IClickableCell>& cell, int buttonId) { onCellClicked.Raise(cell, buttonId); }};
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
