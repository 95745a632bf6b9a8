/*
 * Runs routines on one shared scene component, so callers need no component of their own.
 * GetInstance finds or creates that runner on first use, and keyed routines are also listed in
 * Running so that they can be stopped or replaced. All of this state sits in one service record.
 * Once _disposed is set there, Run returns no handle and the other calls do nothing.
 */
#include "ui/navigation/utils/RoutineRunner.h"

#include "engine/scene/Scenes.h"
#include "ui/navigation/utils/SingleObject.h"

#include <map>

namespace Bramblewick::Jov::Core::Utils {

namespace {

std::string ObjectTag() {
    return SingleObject::Tag("RoutineRunner");
}

struct RunnerState {
    bool _disposed = false;
    bool _setupComplete = false;
    Ref<RoutineRunner> _instance;
    std::map<std::string, RoutineHandle> Running;
};

RunnerState& Shared() {
    return Service<RunnerState>();
}

Ref<RoutineRunner> FindOrCreateRunner() {
    if (const Ref<SceneObject> tagged = Scenes::FindByTag(ObjectTag())) {
        return tagged->GetOrAdd<RoutineRunner>();
    }
    const Ref<RoutineRunner> found = Scenes::Find<RoutineRunner>();
    return found ? found : SceneObject::Create(ObjectTag())->Add<RoutineRunner>();
}

} // namespace

std::optional<RoutineHandle> RoutineRunner::Run(Routine routine) {
    const Ref<RoutineRunner> runner = GetInstance();
    return runner ? std::optional(runner->StartRoutine(std::move(routine))) : std::nullopt;
}

std::optional<RoutineHandle> RoutineRunner::Run(Routine routine, const std::string& key) {
    // The old routine under this key is stopped before the new one starts, so the two do not
    // overlap.
    Stop(key);
    std::optional<RoutineHandle> handle = Run(std::move(routine));
    if (handle) {
        AddInternal(key, *handle);
    }
    return handle;
}

void RoutineRunner::Stop(const std::string& key) {
    if (!Shared()._disposed) {
        StopInternal(key);
    }
}

void RoutineRunner::StopAll() {
    if (Shared()._disposed) {
        return;
    }
    if (Shared()._instance) {
        Shared()._instance->StopAllRoutines();
    }
    Shared().Running.clear();
}

bool RoutineRunner::IsRunning(const std::string& key) {
    return !Shared()._disposed && Shared().Running.contains(key);
}

void RoutineRunner::OnCreated() {
    if (SingleObject::DestroyIfSecondary(*this, Shared()._instance.Get())) {
        return;
    }
    Shared()._instance = this;
    SetupInstance();
}

void RoutineRunner::OnDestroyed() {
    // A surplus runner must not dispose the state that the real one still uses.
    if (!SingleObject::IsSecondary(*this, Shared()._instance.Get())) {
        Dispose();
    }
}

Ref<RoutineRunner> RoutineRunner::GetInstance() {
    if (Shared()._disposed) {
        return nullptr;
    }
    if (!Shared()._instance) {
        Shared()._instance = FindOrCreateRunner();
    }
    return SetupInstance();
}

Ref<RoutineRunner> RoutineRunner::SetupInstance() {
    // The exchange lets the setup run once, whether OnCreated or GetInstance gets here first.
    if (!std::exchange(Shared()._setupComplete, true)) {
        SingleObject::SetUp(Shared()._instance->Object(), ObjectTag());
    }
    return Shared()._instance;
}

void RoutineRunner::AddInternal(const std::string& key, const RoutineHandle& handle) {
    // The routine's first step may have used the key itself.
    StopInternal(key);
    // A map's emplace keeps an existing entry, so the key has to be free by now or the new handle
    // would be lost.
    Shared().Running.emplace(key, handle);
}

void RoutineRunner::StopInternal(const std::string& key) {
    // The entry leaves the map before its routine is stopped, so the map is already up to date
    // while Stop runs.
    if (const auto entry = Shared().Running.extract(key)) {
        entry.mapped().Stop();
    }
}

void RoutineRunner::Dispose() {
    if (!Shared()._disposed) {
        // This has to come first, because StopAll returns early once _disposed is set. The fresh
        // record then also drops the instance.
        StopAll();
        Shared() = {._disposed = true};
    }
}

} // namespace Bramblewick::Jov::Core::Utils
