#pragma once

#include "merge/model/analytics/AnalyticsParameters.h"

#include <string>

namespace Bramblewick::MergePackage {

struct SessionStats {
    int EnergySpent = 0;
    int EnergyInitialValue = 0;
    int EnergyCurrentValue = 0;
    int MergesMade = 0;
};

/// Turns notable moments of the game into tracking events, host analytics events and first-time events.
/// A first-time event goes out once per installation.
class AnalyticsController {
public:
    static constexpr const char* FTU_ITEM_MERGED_KEY = "FTU_ITEM_MERGED_KEY";
    static constexpr const char* FTU_ITEM_PRODUCED_KEY = "FTU_ITEM_PRODUCED";
    static constexpr const char* FTU_ITEM_SOLD_KEY = "FTU_ITEM_SOLD_KEY";
    static constexpr const char* FTU_COMPLETED_ORDER_KEY = "FTU_COMPLETED_ORDER_KEY";
    static constexpr const char* FTU_MERGE_TO_LOCKED_KEY = "FTU_MERGE_TO_LOCKED_KEY";
    static constexpr const char* FTU_NEW_PRODUCER_KEY = "FTU_NEW_PRODUCER_KEY";
    static constexpr const char* FTU_ENERGY_ZERO_KEY = "FTU_ENERGY_ZERO_KEY";
    static constexpr const char* FTU_ENERGY_PURCHASED_KEY = "FTU_ENERGY_PURCHASED_KEY";

    /// Replaces the current controller. Every play run starts with a new one.
    static AnalyticsController& CreateInstance(AnalyticsCallback logAnalyticsEvent);
    /// Null before the first play run and after `Dispose`.
    static AnalyticsController* Instance();
    /// Calls one of the event operations on the instance, when there is one.
    template <class... Args>
    static void Notify(void (AnalyticsController::*operation)(Args...), Args... args) {
        if (AnalyticsController* instance = Instance()) {
            (instance->*operation)(args...);
        }
    }
    /// Drops the callback and stops being the `Instance`.
    void Dispose();

    void ResetSessionStats(int energyInitialValue);
    [[nodiscard]] const SessionStats& Stats() const { return sessionStats; }

    void OnAdWatched();
    void OnEnergyFromAd();
    void OnEnergyPurchased();
    void OnSpeedUpProducer();
    void OnTaskCompleted();
    void OnOrderCompleted(bool worldProducerOrder);
    void OnMergeDone();
    void OnItemProduced();
    void OnItemSold();
    void OnEnergyDownToZero();
    void OnNewProducerPlaced();
    void OnMergeToLocked();
    void OnEnergySpent(int val);

private:
    static bool IsFirstTime(const std::string& key);
    void LogFtueEvent(const std::string& eventInfo);
    void LogIfFirstTime(const std::string& key, const std::string& eventInfo);
    void LogEvent(const std::string& name, const std::optional<AnalyticsParameters>& parameters = std::nullopt);
    void LogEconomyEngagement(const std::string& typeOfSpend);

    SessionStats sessionStats;
    AnalyticsCallback logAnalytics;
};

} // namespace Bramblewick::MergePackage
