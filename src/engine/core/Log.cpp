/*
 * Prints messages on the thread that writes them, then hands them to `OnMessage` on the main
 * thread only. Other threads put theirs in a queue guarded by a mutex, which `DeliverQueued`
 * empties. Without a runtime, a message from another thread is printed at most.
 */
#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Bramblewick {
namespace {

std::atomic<LogLevel> printedLevel = LogLevel::Info;
std::mutex queueMutex;
std::vector<LogMessage> queued;

void Print(const LogMessage& message) {
    // Indexed by `LogLevel`, so the order must match the enum.
    constexpr std::array names{"info", "warning", "error", "exception"};
    const std::string line = fmt::format("[{0}] {1}\n", names.at(static_cast<size_t>(message.Level)), message.Text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Log::Write(LogMessage message) {
    if (message.Level >= printedLevel) {
        Print(message);
    }
    if (Runtime::OnMainThread()) {
        OnMessage().Raise(message);
    } else if (Runtime::Exists()) {
        const std::scoped_lock lock(queueMutex);
        queued.push_back(std::move(message));
    }
}

void Log::Exception(const std::exception& exception) {
    Write({LogLevel::Exception, ReadableTypeName(typeid(exception)) + ": " + exception.what()});
}

// Rethrowing is the only way to learn the type. A `std::exception` gets its type name in front;
// anything else is logged with the fixed text of `MessageOf`.
void Log::Exception(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write({LogLevel::Exception, MessageOf(exception)});
    }
}

Event<const LogMessage&>& Log::OnMessage() {
    static Event<const LogMessage&> event;
    return event;
}

void Log::DeliverQueued() {
    std::vector<LogMessage> messages;
    {
        // The lock covers only the swap, so handlers run without it and other threads can keep
        // logging meanwhile.
        const std::scoped_lock lock(queueMutex);
        messages.swap(queued);
    }
    for (const LogMessage& message : messages) {
        OnMessage().Raise(message);
    }
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown exception";
    }
}

} // namespace Bramblewick
