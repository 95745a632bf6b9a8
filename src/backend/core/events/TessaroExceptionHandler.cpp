/*
 * Listens to the log from creation to destruction and turns exceptions into GuiError events.
 * HandleLog filters and counts the messages, and Report queues a line if the facade and its events
 * module are there.
 */
#include "backend/core/events/TessaroExceptionHandler.h"

#include "backend/core/events/EventMethods.h"
#include "backend/core/facade/Fernhold.h"

namespace Bramblewick::FernholdApi {
namespace {

// LogEvent escapes nothing, so a comma would open a new column and a line break a new line. The
// text "a,b" becomes "a.b".
std::string AsOneColumn(std::string text) {
    std::ranges::replace(text, ',', '.');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

void Report(const LogMessage& message) {
    // Asking for the instance would create a facade.
    if (!Fernhold::HasInstance()) {
        return;
    }
    const std::shared_ptr<EventMethods> events = Fernhold::Instance()->Get<EventMethods>();
    if (events && events->Requests) {
        events->Requests->LogEvent(static_cast<int>(TessaroEventType::GuiError),
                                   AsOneColumn(message.Text + message.StackTrace), "", "");
    }
}

} // namespace

void TessaroExceptionHandler::OnCreated() {
    Log::OnMessage().Add(this, &TessaroExceptionHandler::HandleLog);
}

void TessaroExceptionHandler::OnDestroyed() {
    Log::OnMessage().Remove(this, &TessaroExceptionHandler::HandleLog);
}

void TessaroExceptionHandler::HandleLog(const LogMessage& message) {
    if (message.Level != LogLevel::Exception || _isReporting) {
        return;
    }
    _exceptionCount = WrappingAdd(_exceptionCount, 1);
    // An exception logged while Report runs comes back to HandleLog. The flag makes it return
    // early, which stops an endless recursion.
    _isReporting = true;
    Log::Guarded([&] { Report(message); });
    _isReporting = false;
}

} // namespace Bramblewick::FernholdApi
