/*
 * Gives tracking tests a logged-in session with known parameters, and turns the events that
 * reached the server into short lines of text. StartTracking has to come first: it logs in,
 * injects the parameters and throws away the events of the login. After that, each call of Sent
 * forces a batch out and returns only what is new, by a count of batches that lasts between calls.
 */
#pragma once

#include "backend/core/events/EventMethods.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "support/backend/core/BackendTest.h"
#include "telemetry/tracking/Registration.h"
#include "telemetry/tracking/TrackingApi.h"

namespace Bramblewick::Jov::Core::Tracking {

// The whole numbers run from 1 to 6 without a repeat, so two swapped parameters show in an event's
// text.
class FakeSituation final : public ICustomTrackingParameters {
public:
    int Coins = 4;

    int GetTutorial_step_1() override { return 1; }
    int GetCore_level() override { return 2; }
    int GetProgression() override { return 3; }
    int GetPrimary_currency_balance() override { return Coins; }
    std::string GetTutorial_step_name() override { return "Welcome"; }
    int GetEnergy_currency_balance() override { return 5; }
    int GetMerge_board_fillrate() override { return 6; }
    Decimal GetJovic_track_ver() override { return {102, 2}; }
};

/// A release build that tracks to a scripted server.
class TrackingTest : public ScriptedBackendTest {
protected:
    TrackingTest() { RegisterTrackingTypes(); }

    void StartTracking(const BackendModules& modules = {.Extra = {"Fernhold/TrackingSettingsMethods"}}) {
        // Set before the login, so that whatever the login starts already sees a release build.
        Application::SetDevelopmentBuild(false);
        LogIn(modules);
        TrackingApi::InjectCustomParameters(Situation);
        // The result is dropped on purpose: the call moves the batch count past the login, so a
        // test's first Sent holds its own events only.
        Sent();
    }

    /// Makes the batch leave, and gives the events that reached the server since the last call, each as
    /// "Name key=value ...". Every one must end in the session's id, which is left out.
    std::vector<std::string> Sent() {
        Clock::Advance(TimeSpan::FromMinutes(1));
        // This event is only a marker that helps to push the batch out, and the loop below filters
        // it from the result.
        Module<FernholdApi::EventMethods>().LogCustomEvent(Flush, TessaroConnector::TrackVars());
        Settle();
        std::vector<std::string> events;
        const auto batches = Server.Bodies("game/common/registerCustomEventBatch");
        // The server returns all batches since its start. If 2 were seen and there are now 5, the
        // loop reads those at index 2, 3 and 4 and leaves the count at 5.
        for (; _batchesSeen < batches.size(); ++_batchesSeen) {
            for (const auto& event : batches[_batchesSeen].at("batchedEvents")) {
                if (event.at("name") != Flush) {
                    events.push_back(TextOf(event));
                }
            }
        }
        return events;
    }

    // Held by shared pointer, so a test can change Coins on the same object that was injected.
    std::shared_ptr<FakeSituation> Situation = std::make_shared<FakeSituation>();

private:
    static constexpr const char* Flush = "Flush";

    static std::string TextOf(const Json& event) {
        std::string text = event.at("name");
        for (const auto& track : event.at("tracks")) {
            // For an event "Buy" with the tracks item=3 and then sessionId, the text is "Buy
            // item=3". The check below also fails if the session's id is present but not last.
            if (track.at("key") != "sessionId") {
                text +=
                    fmt::format(" {0}={1}", track.at("key").get<std::string>(), track.at("value").get<std::string>());
            }
        }
        EXPECT_EQ(event.at("tracks").back().at("key"), "sessionId") << text;
        return text;
    }

    size_t _batchesSeen = 0;
};

} // namespace Bramblewick::Jov::Core::Tracking
