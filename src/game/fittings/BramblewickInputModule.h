#pragma once

#include "engine/ui/events/EventSystem.h"

namespace Bramblewick {

/// The game's input module, which also tells what the primary pointer was last over.
class BramblewickInputModule : public InputModule {
public:
    /// The topmost object, if there is one.
    [[nodiscard]] Ref<SceneObject> GetHovered() const {
        const PointerEvent* last = LastPrimaryEvent();
        return last ? last->Target : nullptr;
    }

    /// That object and its parents, innermost first.
    [[nodiscard]] std::vector<Ref<SceneObject>> GetAllHovered() const {
        const PointerEvent* last = LastPrimaryEvent();
        return last ? last->Hovered : std::vector<Ref<SceneObject>>();
    }
};

} // namespace Bramblewick
