#pragma once

#include "engine/core/Event.h"

namespace Bramblewick {

enum class LoadMode {
    /// The loaded scenes are destroyed just before the new one is activated.
    Replace,
    Additive,
};

/// A scene load or unload under way. It goes on when its handle is dropped.
struct SceneLoad {
    /// Where progress stops while activation is held back.
    static constexpr float ReadyProgress = 0.9f;

    bool AllowActivation = true;
    float Progress = 0;
    bool IsDone = false;
    /// Set with `IsDone` when the scene could not be read; the error is logged as well.
    std::exception_ptr Error;
    Event<> OnCompleted;
};

} // namespace Bramblewick
