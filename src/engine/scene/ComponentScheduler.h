#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Bramblewick {

/// Calls the start and update hooks, by execution order and then by order of creation.
/// Only enabled components that replace a hook are listed for it, so the rest cost nothing per frame.
class ComponentScheduler : public Living {
public:
    ComponentScheduler();

    uint64_t NextCreationNumber() { return ++_creations; }

    /// Lists a component that has just been enabled.
    void Schedule(Component& component);

    /// Unlists those that are no longer enabled. Must run before any component is freed.
    void DropStopped();

private:
    struct PassList {
        std::vector<Component*> Listed;
        /// They join when the pass next begins, so that `Listed` never changes during it.
        std::vector<Component*> Joining;
    };

    static bool RunsBefore(const Component* first, const Component* second);
    void List(Component& component, Component::Pass pass);
    void Admit(Component::Pass pass);
    void DropStopped(Component::Pass pass);
    void RunStarts();
    void RunUpdates(Component::Pass pass, void (Component::*hook)());
    void Announce(const std::function<void(Component&)>& tell);

    std::array<PassList, Component::PassCount> _passes;
    uint64_t _creations = 0;
};

} // namespace Bramblewick
