/*
 * Starts the game against the test server and waits for its stages: `Start`, then `AcceptTerms`
 * where the terms appear, then `WaitForGame`. Events are read from the server's database, after a
 * flush and a wait for the queue.
 */
#include "support/game/LaunchTest.h"

#include "backend/core/events/EventMethods.h"
#include "backend/core/facade/Fernhold.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/startup/Launch.h"
#include "net/connector/queue/QueueExecutor.h"

namespace Bramblewick {

using FernholdApi::Fernhold;

void LaunchTest::Start() {
    Launch(Server.Url(), LoadingSceneName);
}

void LaunchTest::AcceptTerms() {
    ASSERT_TRUE(WaitUntil([] { return Player::CanTap("Terms//Accept"); }));
    Hand.Tap("Terms//Accept");
}

void LaunchTest::WaitForGame() {
    ASSERT_TRUE(WaitUntil([] { return Scenes::IsLoaded("GameScene") && !Scenes::IsLoaded(LoadingSceneName); }));
}

void LaunchTest::Settle() {
    // One frame runs first, so that work due in it can reach the queue before the queue is asked
    // whether it is idle.
    RunFrame();
    ASSERT_TRUE(WaitUntil([] { return Fernhold::Instance()->QueueExecutor()->IsIdle(); }));
}

void LaunchTest::FlushEvents() {
    // This moves the game's clock without real waiting, so everything else timed by that clock
    // ages a minute too.
    Clock::Advance(TimeSpan::FromMinutes(1));
    Fernhold::Instance()->Get<FernholdApi::EventMethods>()->LogCustomEvent("Flush", TessaroConnector::TrackVars());
}

std::vector<Json> LaunchTest::EventsNamed(const std::string& name) {
    FlushEvents();
    Settle();
    std::vector<Json> events;
    for (const LocalServer::Row& row : Server.Query("SELECT tracks FROM custom_events WHERE name = ?", {name})) {
        events.push_back(Json::parse(row.Text(0)));
    }
    return events;
}

} // namespace Bramblewick
