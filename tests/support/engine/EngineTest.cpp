/*
 * Hosts a Runtime for one test and steers its time, files and log. The constructor subscribes to
 * the log before it registers types and starts the runtime, so messages from startup are kept.
 * Frames advance the clock by hand, and the waiting methods are loops around RunFrame. Quit saves
 * the clock and StartRuntime sets it again, which carries the time over a Restart. The destructor
 * ends what still runs, judges the log and removes the folder.
 */
#include "support/engine/EngineTest.h"

#include "engine/Registration.h"
#include "engine/core/Clock.h"
#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Templates.h"
#include "support/engine/RecordingDesktop.h"

#include <thread>

namespace Bramblewick {

EngineTest::EngineTest()
    : _folder(std::filesystem::temp_directory_path() / ("bramblewick-test-" + Guid::New().ToString())),
      _clockTicks(DateTime::ParseIso("2026-06-15T10:00:00Z")->Ticks()),
      _logSubscription(Log::OnMessage().Subscribe([this](const LogMessage& message) { _log.push_back(message); })) {
    Log::SetPrintedLevel(std::getenv("BRAMBLEWICK_LOG") ? LogLevel::Info : LogLevel::Exception);
    RegisterEngineTypes();
    StartRuntime();
}

EngineTest::~EngineTest() {
    // This comes before the log check, so that errors logged during shutdown count too.
    _runtime.reset();
    CheckLog();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void EngineTest::RunFrame(float seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    _runtime->RunFrame(seconds);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounding gives 30 frames for half a second, where cutting off a float quotient just below 30
    // would give 29.
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so a limit of one
    // second means up to 60 frames and 61 tests.
    for (long frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Each pass moves the game clock by a full frame, however short the real pause is, so game
        // time can outrun the real limit.
        RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void EngineTest::Restart(TimeSpan away) {
    Quit();
    _clockTicks += away.Ticks();
    StartRuntime();
    OnRestarted();
}

void EngineTest::ExpectError(std::string text) {
    _expectedErrors.push_back(std::move(text));
}

std::vector<std::string> EngineTest::Logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : _log) {
        if (message.Level == level) {
            texts.push_back(message.Text);
        }
    }
    return texts;
}

void EngineTest::WriteAsset(std::string_view path, std::string_view contents) {
    Files::Write(_folder / "assets" / path, contents);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Parse(json), parent);
}

std::filesystem::path EngineTest::SourceFolder() {
    return BRAMBLEWICK_SOURCE_DIR;
}

void EngineTest::TearDown() {
    Quit();
}

void EngineTest::Quit() {
    // A second call does nothing, so a test may Quit before Restart or TearDown and the saved time
    // stays as it was.
    if (_runtime) {
        _clockTicks = Clock::UtcNow().Ticks();
        _runtime.reset();
    }
}

void EngineTest::StartRuntime() {
    _runtime = std::make_unique<Runtime>(RuntimeSettings{
        .DataFolder = DataFolder(),
        .AssetFolders = {_folder / "assets", SourceFolder() / "tests/assets", SourceFolder() / "assets"}});
    Clock::Set(DateTime(_clockTicks, DateTimeKind::Utc));
    Clock::SetZone("UTC", {});
    Random::Seed(1);
    RecordingDesktop::Install();
}

void EngineTest::CheckLog() const {
    std::vector<std::string> errors = Logged(LogLevel::Error);
    std::ranges::move(Logged(LogLevel::Exception), std::back_inserter(errors));
    for (const std::string& expected : _expectedErrors) {
        // One expected text covers any number of errors that contain it, but needs at least one.
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(expected))) << "An expected error was not logged";
    }
    for (const std::string& error : errors) {
        const auto isPart = [&error](const std::string& expected) { return error.find(expected) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(_expectedErrors, isPart)) << "Unexpected error in the log: " << error;
    }
}

} // namespace Bramblewick
