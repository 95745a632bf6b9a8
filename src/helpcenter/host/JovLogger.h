/*
 * Formats the help overlay's log lines and passes them to the engine log as information, warnings
 * or errors. Writers that pass an object are named by its type, read through typeid.
 */
#pragma once

#include "engine/core/Living.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

/// Log lines that name the center and the writer's class.
namespace Bramblewick::JovCenterTool::JovLogger {

inline std::string Line(std::string_view message, std::string_view context) {
    // The arguments are numbered so that the writer precedes the text: the message "Opened" from
    // "Popup" gives "JOV Center [Popup] - Opened".
    return fmt::format("JOV Center [{0}] - {1}", context, message);
}

inline void Log(std::string_view message, std::string_view context) {
    Bramblewick::Log::Info(Line(message, context));
}

inline void Log(std::string_view message, const Living& context) {
    Log(message, ReadableTypeName(typeid(context)));
}

inline void LogWarning(std::string_view message, const Living& context) {
    Bramblewick::Log::Warning(Line(message, ReadableTypeName(typeid(context))));
}

inline void LogError(std::string_view message, const Living* context = nullptr) {
    // The pointer is tested before typeid dereferences it; without a writer the brackets hold "-".
    Bramblewick::Log::Error(Line(message, context ? ReadableTypeName(typeid(*context)) : "-"));
}

inline void LogEvent(std::string_view message, const Living& context) {
    Bramblewick::Log::Info("<color='#AAAAFF'>JOV Center Event: [{0}] - {1}</color>", ReadableTypeName(typeid(context)),
                           message);
}

/// Assertions are not logged.
inline void LogAssertion(std::string_view /*message*/, const Living* /*context*/ = nullptr) {}

} // namespace Bramblewick::JovCenterTool::JovLogger
