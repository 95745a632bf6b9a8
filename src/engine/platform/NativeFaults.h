#pragma once

#include <string_view>

/// The faults that end the process, such as SIGSEGV and SIGABRT, and the one place that may note them on its way out.
namespace Bramblewick::NativeFaults {

/// Runs inside the signal handler, so it may only do what a signal handler may: no allocation, no locks, no streams.
/// `message` is the text given to `Raise`, or empty.
using Recorder = void (*)(const char* signalName, const char* message);

/// Installs the handlers, once for the process, and makes `recorder` the one that runs at the first fault. The fault
/// then takes the course that it would have taken without them, so a debugger or a sanitizer still sees it.
void SetRecorder(Recorder recorder);

/// Ends the process with SIGABRT, as an error in native code does, after the recorder was given `message`.
[[noreturn]] void Raise(std::string_view message);

} // namespace Bramblewick::NativeFaults
