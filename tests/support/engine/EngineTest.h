#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace Bramblewick {

/// Runs the frame loop with no window, in a data folder of its own, on a stopped clock (15 June 2026, 10:00 UTC, moved
/// on by every frame) and a fixed random seed. Assets come from the test's own, tests/assets/ and assets/, in that
/// order. The test fails on any error or exception in the log that it did not expect. Set BRAMBLEWICK_LOG to see the
/// log.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrame(float seconds = FrameSeconds);
    void RunFrames(int count);
    void RunSeconds(float seconds);

    /// Runs frames until the condition holds, and tells whether it did within that much frame time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// The same for what another thread or a socket brings about: the limit is real time, and frames pause briefly.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float realSeconds = 60);

    /// Ends the runtime as closing the window does, and starts a new one on the same data folder, `away` later.
    void Restart(TimeSpan away = {});

    /// Lets errors and exceptions that contain `text` pass, and fails the test if there is none by its end.
    void ExpectError(std::string text);
    /// The texts logged so far at one level.
    [[nodiscard]] std::vector<std::string> Logged(LogLevel level) const;
    /// Frees the texts logged so far, for a run that watches its memory. Errors among them go unchecked.
    void ForgetLog() { _log = std::vector<LogMessage>(); }

    /// Writes a file, such as "data/Chains.json", that takes precedence over the shipped one.
    void WriteAsset(std::string_view path, std::string_view contents);
    /// Instantiates an object tree given in the format of a template file.
    static Ref<SceneObject> Spawn(std::string_view json, const Ref<SceneObject>& parent = nullptr);

    [[nodiscard]] std::filesystem::path DataFolder() const { return _folder / "data"; }
    [[nodiscard]] static std::filesystem::path SourceFolder();

protected:
    /// Ends the runtime while the members of derived fixtures still exist. An override must call it.
    void TearDown() override;
    /// Runs after `Restart` has made the new runtime, for a fixture to set it up again.
    virtual void OnRestarted() {}

    /// Ends the runtime early, to look at or change what it left on disk. `Restart` starts the next.
    void Quit();

private:
    void StartRuntime();
    void CheckLog() const;

    std::filesystem::path _folder;
    int64_t _clockTicks;
    std::vector<LogMessage> _log;
    std::vector<std::string> _expectedErrors;
    Subscription _logSubscription;
    std::unique_ptr<Runtime> _runtime;
};

} // namespace Bramblewick
