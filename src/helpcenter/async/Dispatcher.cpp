/*
 * Carries actions from other threads to the main thread through a locked queue that `OnUpdate`
 * empties. The first dispatcher created registers itself and takes its creating thread as the main
 * one. `Invoke` builds on `InvokeAsync` and polls until its action has run. The atomic
 * `_instanceExists` lets other threads test for a dispatcher without touching the `Ref`.
 */
#include "helpcenter/async/Dispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <thread>

namespace Bramblewick::JovCenterTool {

namespace {

constexpr std::chrono::milliseconds PollInterval{5};

struct Shared {
    Ref<Dispatcher> _instance;
    std::atomic<bool> _instanceExists = false;
    std::atomic<std::thread::id> _mainThread;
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
            // Set on a throw as well, or the waiting thread would go on polling.
            HasRun = true;
            throw;
        }
        HasRun = true;
    }
};

} // namespace

bool Dispatcher::IsMainThread() {
    return Service<Shared>()._mainThread.load() == std::this_thread::get_id();
}

void Dispatcher::InvokeAsync(Action action) {
    Shared& shared = Service<Shared>();
    if (!shared._instanceExists) {
        Log::Error("No Dispatcher exists in the scene. Actions will not be invoked!");
    } else if (IsMainThread()) {
        // Runs ahead of anything still queued.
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
    // On the main thread the action has already run by now, so the loop does not wait for a frame
    // that it would itself hold up.
    while (!call->HasRun && Service<Shared>()._instanceExists) {
        std::this_thread::sleep_for(PollInterval);
    }
}

RoutineHandle Dispatcher::Run(Routine routine) {
    return Service<Shared>()._instance->StartRoutine(std::move(routine));
}

void Dispatcher::OnCreated() {
    Shared& shared = Service<Shared>();
    if (shared._instance) {
        DestroyNow(Ref<Component>(this));
        return;
    }
    shared._instance = this;
    shared._mainThread = std::this_thread::get_id();
    // Set last, so that a thread that sees true also sees the main thread's id.
    shared._instanceExists = true;
}

void Dispatcher::OnUpdate() {
    Shared& shared = Service<Shared>();
    // Held while the actions run. An action that calls `InvokeAsync` does not lock again, because
    // on the main thread it takes the direct path.
    const std::scoped_lock lock(shared.LockObject);
    while (!shared.Actions.empty()) {
        const Action action = std::move(shared.Actions.front());
        // Removed before it runs, so that an action that throws is not repeated.
        shared.Actions.pop_front();
        action();
    }
}

void Dispatcher::OnDestroyed() {
    Shared& shared = Service<Shared>();
    if (shared._instance == this) {
        shared._instance = nullptr;
        shared._instanceExists = false;
    }
}

} // namespace Bramblewick::JovCenterTool
