#pragma once

#include "support/game/GameSceneTest.h"
#include "support/localserver/TestServer.h"

namespace Bramblewick {

/// The whole game, started as its program starts it, against the real local server.
class LaunchTest : public GameSceneTest {
protected:
    /// Starts in the loading scene. `Restart` does so again.
    void Start();
    void OnRestarted() override { Start(); }

    void AcceptTerms();
    /// Waits until the loading scene has made way for the game.
    void WaitForGame();
    /// Waits until the server has answered everything that was sent.
    void Settle();
    /// Makes the batch of tracking events leave.
    static void FlushEvents();
    /// Flushes, and gives the tracks of every event of that name on the server.
    std::vector<Json> EventsNamed(const std::string& name);

    TestServer Server{DataFolder().parent_path() / "server"};
};

} // namespace Bramblewick
