#pragma once

#include "support/engine/Player.h"
#include "support/localserver/TestServer.h"

namespace Bramblewick::Samples {

/// The whole sample app against the real local server. The rating prompt stays away unless a test asks for it.
class SamplesTest : public EngineTest {
public:
    enum Tab { Items, Home, Goto };

    SamplesTest();

    void Launch();
    /// Launches, accepts the terms if they are shown, and skips the greeting.
    void Start();
    void PassGate();

    /// Runs frames until the view of that name is on top of the stack and has had time to appear. Throws if it never
    /// is.
    void AwaitView(const std::string& name);
    void OpenTab(Tab tab);
    void SkipDialogue();
    /// Taps the coins in the home tab's top bar that many times.
    void CollectCoins(int taps);
    void BuyItem(const std::string& name);

    static std::string CurrentView();
    /// The rows of the list with that path.
    static std::vector<Ref<SceneObject>> Rows(const std::string& list);
    static std::vector<std::string> ItemNames();
    static Ref<SceneObject> CoinCell();
    [[nodiscard]] std::int64_t CoinsOnServer() const;

    TestServer Server{DataFolder().parent_path() / "server"};
    Player Person{*this};
};

} // namespace Bramblewick::Samples
