/*
 * Drives the program's frames and its end. A frame advances time, delivers queued log messages,
 * runs posted jobs and then raises the step events in phase order. Services are created on demand
 * under a lock and recorded in order of completion, so that shutdown can take them down in
 * reverse.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Bramblewick {
namespace {

std::atomic<Runtime*> current = nullptr;
thread_local bool isMainThread = false;

// Guards each step on its own, so one that throws doesn't keep the others from running.
void AddGuarded(Event<>& steps, const Living* owner, std::function<void()> step) {
    steps.Add(owner, [step = std::move(step)] { Log::Guarded(step); });
}

} // namespace

Runtime::Runtime(RuntimeSettings settings) : _settings(std::move(settings)) {
    if (current) {
        throw std::logic_error("A runtime exists already");
    }
    current = this;
    isMainThread = true;
}

// Shutdown steps run while the services still exist. `current` is cleared last, because service
// destructors may still call `Current`.
Runtime::~Runtime() {
    _shuttingDown = true;
    for (const Event<>& steps : _shutdownSteps) {
        steps.Raise();
    }
    OnFocusChanged.Clear();
    OnPauseChanged.Clear();
    DestroyServices();
    Log::DeliverQueued();
    current = nullptr;
}

Runtime& Runtime::Current() {
    Runtime* runtime = current;
    if (!runtime) {
        throw std::logic_error("The engine was used without a runtime");
    }
    return *runtime;
}

bool Runtime::Exists() {
    return current != nullptr;
}

bool Runtime::OnMainThread() {
    return isMainThread;
}

void Runtime::RunFrame(float elapsedSeconds) {
    Time::Advance(elapsedSeconds);
    Log::Guarded(Log::DeliverQueued);
    RunPostedJobs();
    for (const Event<>& steps : _frameSteps) {
        steps.Raise();
    }
}

void Runtime::AddFrameStep(FramePhase phase, const Living* owner, std::function<void()> step) {
    AddGuarded(_frameSteps.at(static_cast<size_t>(phase)), owner, std::move(step));
}

void Runtime::AddShutdownStep(ShutdownPhase phase, const Living* owner, std::function<void()> step) {
    AddGuarded(_shutdownSteps.at(static_cast<size_t>(phase)), owner, std::move(step));
}

void Runtime::Post(std::function<void()> job) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(job));
}

// The slot is checked again under the lock, as another thread may have filled it since the caller
// looked. The mutex is recursive because a constructor may ask for another service; that one is
// recorded first and so destroyed later.
void* Runtime::CreateService(ServiceSlot& slot, std::shared_ptr<void> (*create)()) {
    const std::scoped_lock lock(_servicesMutex);
    if (!slot) {
        std::shared_ptr<void> instance = create();
        slot = instance.get();
        _services.push_back({&slot, std::move(instance)});
    }
    return slot;
}

void Runtime::RunPostedJobs() {
    std::vector<std::function<void()>> jobs;
    {
        const std::scoped_lock lock(_postedMutex);
        // Jobs run from a local list with the mutex released, so a job may call `Post` without
        // deadlock; what it posts waits for the next frame.
        jobs.swap(_posted);
    }
    for (const auto& job : jobs) {
        Log::Guarded(job);
    }
}

void Runtime::DestroyServices() {
    // A destructor may bring a service back or post a job, so both lists are drained until they stay empty.
    while (!_services.empty() || !_posted.empty()) {
        // Leftover jobs are dropped without running. They are moved out first, since destroying
        // their captures may post again.
        std::exchange(_posted, {}).clear();
        if (!_services.empty()) {
            // Taken off the list before it is destroyed, because its destructor may add a service
            // to the same vector.
            OwnedService youngest = std::move(_services.back());
            _services.pop_back();
            youngest.Instance.reset();
            *youngest.Slot = nullptr;
        }
    }
}

} // namespace Bramblewick
