/*
 * Calls the analytics controller directly, with a null host callback, and reads back what the
 * telemetry support class recorded as sent.
 */
#include "merge/model/analytics/AnalyticsController.h"
#include "support/telemetry/tracking/TrackingTest.h"

namespace Bramblewick::MergePackage {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using AnalyticsTrackingTest = Jov::Core::Tracking::TrackingTest;

TEST_F(AnalyticsTrackingTest, NotableMomentsReachTheServerEvenWithoutAHostCallback) {
    StartTracking();
    AnalyticsController& analytics = AnalyticsController::CreateInstance(nullptr);
    analytics.OnAdWatched();
    analytics.OnEnergyFromAd();
    analytics.OnEnergyPurchased();
    analytics.OnSpeedUpProducer();
    analytics.OnMergeDone();
    analytics.OnTaskCompleted();
    analytics.OnOrderCompleted(true);
    analytics.OnOrderCompleted(false);

    // The space after the type ends the match there, so a longer type that merely begins the same
    // way fails.
    const auto spend = [](const std::string& type) {
        return AllOf(StartsWith("Economy_engagement type_of_spend=" + type + " "), HasSubstr("success=True"));
    };
    // Eight calls give seven events, in call order: OnMergeDone sends nothing. The flag of
    // OnOrderCompleted picks the name, WorldProducerOrder for true and BoardToWorld for false.
    EXPECT_THAT(Sent(), ElementsAre(StartsWith("ShowAd ad_class=videos generated_rev=True "), spend("AdForEnergy"),
                                    spend("CoinsForEnergy"), spend("SpeedUpProducer"),
                                    StartsWith("Jovic type_of_jovic=TaskComplete "),
                                    StartsWith("Jovic type_of_jovic=WorldProducerOrder "),
                                    StartsWith("Jovic type_of_jovic=BoardToWorld ")));
}

} // namespace

} // namespace Bramblewick::MergePackage
