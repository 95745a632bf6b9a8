#include "helpcenter/async/Dispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <thread>

namespace Bramblewick::JovCenterTool {

namespace {

constexpr std::chrono::milliseconds PollInterval{5};

struct Shared {
    Ref<Dispatcher> Instance;
    std::atomic<bool> InstanceExists = false;
    std::atomic<std::thread::id> MainThread;
    std::mutex LockObject;
    std::deque<Dispatcher::Action> Actions;
};

struct BlockingCall {
    Dispatcher::Action Action;
    std::atomic<bool> HasRun = false;

    void Run() {
        try {
            Action();
        } catch (...) {
            HasRun = true;
            throw;
        }
        HasRun = true;
    }
};

} // namespace

bool Dispatcher::IsMainThread() {
    return Service<Shared>().MainThread.load() == std::this_thread::get_id();
}

void Dispatcher::InvokeAsync(Action action) {
    Shared& shared = Service<Shared>();
    if (!shared.InstanceExists) {
        Log::Error("No Dispatcher exists in the scene. Actions will not be invoked!");
    } else if (IsMainThread()) {
        action();
    } else {
        const std::scoped_lock lock(shared.LockObject);
        shared.Actions.push_back(std::move(action));
    }
}

void Dispatcher::Invoke(Action action) {
    const auto call = std::make_shared<BlockingCall>(std::move(action));
    // Held weakly, so that a later dispatcher does not run an action whose caller has given up on it.
    InvokeAsync([waiting = std::weak_ptr(call)] {
        if (const auto awaited = waiting.lock()) {
            awaited->Run();
        }
    });
    while (!call->HasRun && Service<Shared>().InstanceExists) {
        std::this_thread::sleep_for(PollInterval);
    }
}

RoutineHandle Dispatcher::Run(Routine routine) {
    return Service<Shared>().Instance->StartRoutine(std::move(routine));
}

void Dispatcher::OnCreated() {
    Shared& shared = Service<Shared>();
    if (shared.Instance) {
        DestroyNow(Ref<Component>(this));
        return;
    }
    shared.Instance = this;
    shared.MainThread = std::this_thread::get_id();
    shared.InstanceExists = true;
}

void Dispatcher::OnUpdate() {
    Shared& shared = Service<Shared>();
    const std::scoped_lock lock(shared.LockObject);
    while (!shared.Actions.empty()) {
        const Action action = std::move(shared.Actions.front());
        shared.Actions.pop_front();
        action();
    }
}

void Dispatcher::OnDestroyed() {
    Shared& shared = Service<Shared>();
    if (shared.Instance == this) {
        shared.Instance = nullptr;
        shared.InstanceExists = false;
    }
}

} // namespace Bramblewick::JovCenterTool
