#include "engine/platform/Program.h"

#include "engine/Registration.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LoadFailure.h"

#include <malloc.h>

#include <csignal>
#include <thread>

namespace Bramblewick {

namespace {

using SteadyClock = std::chrono::steady_clock;

std::atomic<bool> stopSignalled = false;
std::atomic<bool> redrawSignalled = false;

/// Only the first stop signal is caught, so that a second one still ends a program that hangs. SIGUSR1 has the next
/// frame drawn whether it changed or not, which lets a test compare what the window shows with a fresh frame.
void CatchSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { stopSignalled = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    struct sigaction redraw{};
    redraw.sa_handler = [](int) { redrawSignalled = true; };
    redraw.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &redraw, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

/// Left alone, the allocator learns from the first large bitmap to keep the memory of all later ones for good.
void GiveBackLargeBlocks() {
    constexpr int LargeBlock = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * LargeBlock);
}

/// Throws when a scene cannot be read, which would otherwise leave the player on a loading screen for good.
void RunFrames(Runtime& runtime, Window& window) {
    std::exception_ptr failure;
    const auto watch = Scenes::OnLoadFailed().Subscribe([&failure](std::exception_ptr error) { failure = error; });

    auto previous = SteadyClock::now();
    auto due = previous;
    while (!runtime.QuitRequested() && !stopSignalled) {
        window.PollEvents();
        if (redrawSignalled.exchange(false)) {
            window.Redraw();
        }
        const auto now = SteadyClock::now();
        runtime.RunFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        if (failure) {
            std::rethrow_exception(failure);
        }

        // A late frame is not made up for by hurrying the next ones.
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
        due = std::max(due + period, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Play(const Program& program, const ProgramOptions& options) {
    CatchSignals();
    GiveBackLargeBlocks();
    // The window outlives the runtime, whose end may still use the clipboard.
    Window window(program.Name, options.WindowSize);
    Runtime runtime({.DataFolder = options.DataFolder.value_or(""), .AssetFolders = {options.AssetFolder}});
    Application::SetName(program.Name);
    Application::SetLaunchUrl(options.LaunchUrl);
    Preferences::Open();

    window.MeasureScreen();
    Renderer::Instance().SetPresenter([&window](const DrawList& list) { return window.Present(list); });
    RegisterEngineTypes();
    program.Start(options);
    window.Show();
    RunFrames(runtime, window);
}

} // namespace

int Program::Run(int argc, const char* const* argv) const {
    try {
        const auto parsed = ParseProgramOptions(Description, {argv, static_cast<std::size_t>(argc)});
        if (const auto* help = std::get_if<HelpText>(&parsed)) {
            fmt::print("{0}", help->Text);
        } else {
            Play(*this, std::get<ProgramOptions>(parsed));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}: {1}\n", Name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Bramblewick

#if __has_feature(address_sanitizer)
/// libdbus, which SDL loads, leaks a block that would make every sanitised run end in failure.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
