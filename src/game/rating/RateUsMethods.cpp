/*
 * Checks whether the rating prompt may be offered and pushes its view. The settings event
 * refreshes the thresholds in `Config`, while the persisted record supplies the player's earlier
 * response and the time of the last show. `WaitUntilCanShowView` combines these, and `ShowView`
 * does no check of its own.
 */
#include "game/rating/RateUsMethods.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/time/TimeUtility.h"
#include "game/rating/RateUsView.h"
#include "ui/navigation/actions/AsyncUtils.h"
#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick {

using namespace FernholdApi;
using namespace Jov::Core::AsyncNavigationSystem;

namespace {

constexpr int MillisecondsPerMinute = 60'000;

SettingsPersistedData& StoredSettings() {
    return *Fernhold::Instance()->Get<CommonMethods>()->SettingsData();
}

} // namespace

void RateUsMethods::MainConfig::Describe(Fields<MainConfig>& fields) {
    fields.Add("MaxRateUsShow", &MainConfig::MaxRateUsShow)
        .Add("DaysBeforeNextShow", &MainConfig::DaysBeforeNextShow)
        .Add("MinMinutesAfterStart", &MainConfig::MinMinutesAfterStart)
        .Add("LevelRequirement", &MainConfig::LevelRequirement);
}

void RateUsMethods::Describe(Fields<RateUsMethods>& fields) {
    fields.Add("Config", &RateUsMethods::Config).Add("_persistedData", &RateUsMethods::_persistedData);
}

std::shared_ptr<RateUsMethods> RateUsMethods::Get() {
    return Fernhold::Instance()->Get<RateUsMethods>();
}

void RateUsMethods::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    // Needs `CommonMethods` to be available from the facade already, as its settings are
    // dereferenced at once.
    StoredSettings().OnUpdated.Add(this, &RateUsMethods::OnSettingsReceived);
}

Async<> RateUsMethods::WaitUntilCanShowView(CancellationToken token, float delayBeforeShow) {
    if (!HasResponded() && PushRulesMet() && CanPushAgain()) {
        co_await NextFrame();
        co_await DelayMilliseconds(AsyncUtils::WholeMilliseconds(delayBeforeShow), token);
    } else {
        // The conditions are read once. If they become true during this wait, nothing notices, so
        // a caller has to start a new wait.
        co_await AsyncUtils::WaitForCancellationToken(token);
    }
}

Async<> RateUsMethods::ShowView() {
    co_await AsyncNavigation::GetView<RateUsView>()->Setup({}).Push();
}

void RateUsMethods::OnSettingsReceived(const std::shared_ptr<SettingsData>& /*settings*/) {
    // The default is a fresh `MainConfig`, not the values now in `Config`.
    Config = StoredSettings().GetClientProperty("RateUsConfig", MainConfig());
}

bool RateUsMethods::HasResponded() const {
    return _persistedData->GetOrCreateNew()->RateUsData.HasResonded;
}

bool RateUsMethods::CanPushAgain() const {
    const std::int64_t lastShown = _persistedData->GetOrCreateNew()->RateUsData.LastShownDateInTicks;
    const TimeSpan sinceLastShow = TimeSpan(TimeUtility::GetCurrentServerTime().Ticks()) - TimeSpan(lastShown);
    const int minutes = WrapCast<int>(TimeUtility::GetCurrentGlobalMilliseconds()) / MillisecondsPerMinute;
    // With the default of 3 days, a gap of exactly 3 is still too short. The minutes are whole:
    // 299,999 ms give 4 and fail the default of 5, while 300,000 ms give 5 and pass.
    return sinceLastShow.TotalDays() > Config.DaysBeforeNextShow && minutes >= Config.MinMinutesAfterStart;
}

} // namespace Bramblewick
