#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Bramblewick::JovCenterTool {

/// Runs actions on the main thread, and routines that belong to no screen. The host adds one to its own object.
class Dispatcher : public Component {
public:
    using Action = std::function<void()>;

    /// False before any dispatcher was created.
    static bool IsMainThread();
    /// Runs the action at once on the main thread, and from any other in the next frame. Without a dispatcher it is
    /// dropped with a logged error.
    static void InvokeAsync(Action action);
    /// The same, but returns only when the action has run or thrown, or the dispatcher is gone.
    static void Invoke(Action action);
    /// The routine ends with the dispatcher. Throws `MissingReference` when there is none.
    static RoutineHandle Run(Routine routine);

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
};

} // namespace Bramblewick::JovCenterTool
