#pragma once

#include "engine/core/Event.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Bramblewick {

/// The parts of one frame, in the order in which they run.
enum class FramePhase {
    /// Devices and HTTP transfers are polled, and scene loads advance.
    Input,
    PointerEvents,
    /// New components get their start hook.
    Start,
    EarlyUpdate,
    Update,
    /// Routines and asynchronous operations resume, and the pool threads' results arrive.
    Waiting,
    /// Tweens and clips.
    Animation,
    LateUpdate,
    Layout,
    Draw,
    Destruction,
    /// The preferences written during the frame are stored.
    Commit,
};

/// The parts of a runtime's end, in the order in which they run. Its services are destroyed afterwards.
enum class ShutdownPhase {
    /// Components hear pause, then quit.
    Announce,
    /// Scenes are destroyed.
    Objects,
    /// Worker threads are joined and unfinished coroutines dropped.
    Waiting,
    Assets,
    Commit,
};

struct RuntimeSettings {
    std::filesystem::path DataFolder;
    std::filesystem::path CacheFolder;
    /// Searched in order.
    std::vector<std::filesystem::path> AssetFolders;
};

/// One run of a program: the frame loop and the owner of all state that would otherwise be static.
/// At most one exists at a time. A test restarts the program by destroying it and making another.
class Runtime {
public:
    /// The calling thread becomes the main thread.
    explicit Runtime(RuntimeSettings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when there is none.
    static Runtime& Current();
    static bool Exists();
    static bool OnMainThread();

    [[nodiscard]] const RuntimeSettings& Settings() const { return _settings; }

    /// Runs every phase once. An exception that leaves a step is logged, and the frame goes on.
    void RunFrame(float elapsedSeconds);

    /// Runs `step` in every frame for as long as `owner` lives. Steps of one phase run in the order added.
    void AddFrameStep(FramePhase phase, const Living* owner, std::function<void()> step);
    void AddShutdownStep(ShutdownPhase phase, const Living* owner, std::function<void()> step);

    /// Runs `job` on the main thread at the start of the next frame. Any thread may call it.
    void Post(std::function<void()> job);

    /// Asks the main loop to end after the current frame.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    [[nodiscard]] bool IsShuttingDown() const { return _shuttingDown; }

    /// The window raises these; components hear them through their focus and pause hooks.
    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged;

private:
    template <class T>
    friend T& Service();

    using ServiceSlot = std::atomic<void*>;
    struct OwnedService {
        ServiceSlot* Slot;
        std::shared_ptr<void> Instance;
    };

    void* CreateService(ServiceSlot& slot, std::shared_ptr<void> (*create)());
    void RunPostedJobs();
    void DestroyServices();

    RuntimeSettings _settings;
    std::array<Event<>, static_cast<size_t>(FramePhase::Commit) + 1> _frameSteps;
    std::array<Event<>, static_cast<size_t>(ShutdownPhase::Commit) + 1> _shutdownSteps;
    std::recursive_mutex _servicesMutex;
    std::vector<OwnedService> _services;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    std::atomic<bool> _quitRequested = false;
    bool _shuttingDown = false;
};

/// The current runtime's one instance of `T`, default-constructed at first use. Services are destroyed with the
/// runtime, the youngest first.
template <class T>
T& Service() {
    static Runtime::ServiceSlot slot;
    void* instance = slot.load(std::memory_order_acquire);
    if (!instance) {
        instance = Runtime::Current().CreateService(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); });
    }
    return *static_cast<T*>(instance);
}

} // namespace Bramblewick
