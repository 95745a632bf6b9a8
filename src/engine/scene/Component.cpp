/*
 * Compares a component's flags with the activity of its object and runs the created, enabled or
 * disabled hook that is due, keeping exceptions from hooks away from the caller.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/SceneObject.h"

namespace Bramblewick {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    SceneObject::Reshape();
    // Before creation only the flag changes, as on a blank copy that has no object yet for
    // SyncHooks to ask.
    if (_created) {
        SyncHooks();
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_dying && _object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_object->ActiveInHierarchy()) {
        Log::Error("{0} cannot start a routine, because {1} is inactive", Class().Name(), _object->Path());
        return {};
    }
    return _routines.Start(std::move(routine));
}

void Component::SyncHooks() {
    if (!_created && !_dying && _object->ActiveInHierarchy()) {
        _created = _creating = true;
        _creationNumber = Service<ComponentScheduler>().NextCreationNumber();
        Run(&Component::OnCreated);
        _creating = false;
    }
    // SetEnabled inside OnCreated ends here; the outer call then settles the final state once.
    if (_creating || _running == IsActiveAndEnabled()) {
        return;
    }
    // Flipped before the hook runs, so a hook that calls SetEnabled compares with the new state.
    _running = !_running;
    if (_running) {
        Service<ComponentScheduler>().Schedule(*this);
    }
    Run(_running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Run(void (Component::*hook)()) {
    Log::Guarded([this, hook] { (this->*hook)(); });
}

} // namespace Bramblewick
