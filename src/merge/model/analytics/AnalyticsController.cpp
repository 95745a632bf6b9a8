/*
 * Passes game events to the tracking library, to a logging callback, or to both. A single
 * controller lives in a service: CreateInstance sets it up, Instance hands it out, and Dispose
 * withdraws it. Counters for the session are kept in memory, while first-time events are
 * remembered through flags in Preferences, so they are logged once per key even across sessions.
 */
#include "merge/model/analytics/AnalyticsController.h"

#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "telemetry/tracking/TrackingApi.h"

namespace Bramblewick::MergePackage {

using Jov::Core::Tracking::TrackingApi;

namespace {

// The flag is separate from the controller so that Dispose can make Instance return null without
// destroying an object that callers may still refer to.
struct CurrentAnalytics {
    AnalyticsController Controller;
    bool Published = false;
};

} // namespace

AnalyticsController& AnalyticsController::CreateInstance(AnalyticsCallback logAnalyticsEvent) {
    auto& current = Service<CurrentAnalytics>();
    // Overwrites the state in place, so a repeated call clears the session counters and the old
    // callback, while earlier references now lead to the new setup.
    current = {.Published = true};
    current.Controller.logAnalytics = std::move(logAnalyticsEvent);
    return current.Controller;
}

AnalyticsController* AnalyticsController::Instance() {
    auto& current = Service<CurrentAnalytics>();
    return current.Published ? &current.Controller : nullptr;
}

void AnalyticsController::Dispose() {
    // LogEvent checks for an empty callback, so calls through a pointer kept from before log
    // nothing there; direct tracking calls still go out.
    logAnalytics = nullptr;
    Service<CurrentAnalytics>().Published = false;
}

void AnalyticsController::ResetSessionStats(int energyInitialValue) {
    // Replaces the whole record, which puts the counters not named here back to their initial
    // values.
    sessionStats = {.EnergyInitialValue = energyInitialValue};
}

void AnalyticsController::OnAdWatched() {
    TrackingApi::TrackShowAd("videos", true);
    LogEvent("AdWatched");
}

void AnalyticsController::OnEnergyFromAd() {
    LogEconomyEngagement("AdForEnergy");
}

void AnalyticsController::OnEnergyPurchased() {
    LogEconomyEngagement("CoinsForEnergy");
    // Every purchase is logged by the line above; the first one also sends a FirstTimeEvent with
    // energy_purchased.
    LogIfFirstTime(FTU_ENERGY_PURCHASED_KEY, "energy_purchased");
}

void AnalyticsController::OnSpeedUpProducer() {
    LogEconomyEngagement("SpeedUpProducer");
}

void AnalyticsController::OnTaskCompleted() {
    TrackingApi::TrackJovic("TaskComplete");
    LogEvent("TaskComplete");
}

void AnalyticsController::OnOrderCompleted(bool worldProducerOrder) {
    const std::string kind = worldProducerOrder ? "WorldProducerOrder" : "BoardToWorld";
    TrackingApi::TrackJovic(kind);
    // The callback gets the prefixed name, for example "Jovic: BoardToWorld", while tracking gets
    // the bare kind.
    LogEvent("Jovic: " + kind);
    LogIfFirstTime(FTU_COMPLETED_ORDER_KEY, "completed_order");
}

void AnalyticsController::OnMergeDone() {
    // Preferences are consulted for the first merge of a session alone; later merges just raise
    // the counter. In a later session the stored flag keeps the event from being repeated.
    if (++sessionStats.MergesMade == 1) {
        LogIfFirstTime(FTU_ITEM_MERGED_KEY, "merged");
    }
}

void AnalyticsController::OnItemProduced() {
    LogIfFirstTime(FTU_ITEM_PRODUCED_KEY, "tapped_producer");
}

void AnalyticsController::OnItemSold() {
    LogIfFirstTime(FTU_ITEM_SOLD_KEY, "traded_item");
}

void AnalyticsController::OnEnergyDownToZero() {
    LogIfFirstTime(FTU_ENERGY_ZERO_KEY, "energy_zero");
}

void AnalyticsController::OnNewProducerPlaced() {
    LogIfFirstTime(FTU_NEW_PRODUCER_KEY, "new_producer");
}

void AnalyticsController::OnMergeToLocked() {
    LogIfFirstTime(FTU_MERGE_TO_LOCKED_KEY, "merged_locked_space");
}

void AnalyticsController::OnEnergySpent(int val) {
    sessionStats.EnergySpent += val;
}

// Asking changes the answer: the first call for a key stores 1 and returns true, and later calls
// return false. Call it just when the event is about to be logged.
bool AnalyticsController::IsFirstTime(const std::string& key) {
    if (Preferences::GetInt(key) != 0) {
        return false;
    }
    Preferences::SetInt(key, 1);
    return true;
}

void AnalyticsController::LogFtueEvent(const std::string& eventInfo) {
    LogEvent("FirstTimeEvent", AnalyticsParameters{{"eventInfo", eventInfo}});
}

void AnalyticsController::LogIfFirstTime(const std::string& key, const std::string& eventInfo) {
    if (IsFirstTime(key)) {
        LogFtueEvent(eventInfo);
    }
}

void AnalyticsController::LogEvent(const std::string& name, const std::optional<AnalyticsParameters>& parameters) {
    if (logAnalytics) {
        logAnalytics(name, parameters);
    }
}

// One name serves both receivers, so changing it changes the tracking data and the logged event
// together.
void AnalyticsController::LogEconomyEngagement(const std::string& typeOfSpend) {
    TrackingApi::TrackEconomy_engagement(typeOfSpend, true);
    LogEvent(typeOfSpend);
}

} // namespace Bramblewick::MergePackage
