#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace Bramblewick {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    /// Empty unless the writer supplied one.
    std::string StackTrace;
};

/// The program's log, written to standard error. Any thread may write to it.
/// With one argument the text is logged as it stands; with more, it is a format with "{0}" placeholders.
namespace Log {

void Write(LogMessage message);

inline void Info(std::string_view text) {
    Write({LogLevel::Info, std::string(text)});
}
inline void Warning(std::string_view text) {
    Write({LogLevel::Warning, std::string(text)});
}
inline void Error(std::string_view text) {
    Write({LogLevel::Error, std::string(text)});
}

template <class First, class... Rest>
void Info(std::string_view format, const First& first, const Rest&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(std::string_view format, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(std::string_view format, const First& first, const Rest&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

void Exception(const std::exception& exception);
void Exception(const std::exception_ptr& exception);

/// Runs `action`; an exception that leaves it is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Exception(std::current_exception());
    }
}

/// Raised on the main thread for every message. Those of other threads arrive in the next frame.
Event<const LogMessage&>& OnMessage();

/// Raises `OnMessage` for what other threads wrote. The frame loop calls it.
void DeliverQueued();

/// Messages below this level stay off standard error; `OnMessage` still gets them.
void SetPrintedLevel(LogLevel level);

} // namespace Log

/// The message of any exception.
std::string MessageOf(const std::exception_ptr& exception);

} // namespace Bramblewick
