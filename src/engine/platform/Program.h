#pragma once

#include "engine/platform/ProgramOptions.h"

#include <functional>

namespace Bramblewick {

/// All that a `main` has to say about a program with a window.
struct Program {
    /// The window's title and the application's name, which also names the default data folder.
    std::string Name;
    /// The first line of `--help`.
    std::string Description;
    /// Registers the types above the engine's and loads the first scene. Runtime, preferences and window are ready.
    /// Whatever must outlast the runtime's end, such as a local server, belongs to the caller of `Run`.
    std::function<void(const ProgramOptions&)> Start;

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the game asks to quit, and returns the exit
    /// code. A bad option, or an exception before the first frame, is reported in one line on standard error.
    int Run(int argc, const char* const* argv) const;
};

} // namespace Bramblewick
