/*
 * Gives callers the local back ends as references to their interfaces, so that the concrete types
 * stay out of the header, and turns a dependency status into text.
 */
#include "telemetry/services/Services.h"

#include "engine/core/Runtime.h"
#include "telemetry/services/local/LocalServices.h"

namespace Bramblewick::Telemetry {

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        break;
    }
    // Placed after the switch, so that a value outside the enumerators also gets a name. Without a
    // default label, compilers can warn when a new enumerator has no case.
    return "UnavailableOther";
}

IServiceApp& App() {
    return Service<LocalApp>();
}

IAnalyticsService& Analytics() {
    return Service<LocalAnalytics>();
}

ICrashReportService& CrashReports() {
    return Service<LocalCrashReports>();
}

IMessagingService& Messaging() {
    return Service<LocalMessaging>();
}

IAttributionService& Attribution() {
    return Service<LocalAttribution>();
}

} // namespace Bramblewick::Telemetry
