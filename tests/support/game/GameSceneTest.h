#pragma once

#include "engine/data/Preferences.h"
#include "game/camera/CameraMovement.h"
#include "game/host/BootManager.h"
#include "game/world/WorldController.h"
#include "merge/model/MergeController.h"
#include "support/engine/Player.h"

namespace Bramblewick {

/// The shipped game scene on its own, with no loading scene and no server.
class GameSceneTest : public EngineTest {
protected:
    GameSceneTest();

    /// Loads the scene from what is stored and waits for the board to be built. `Restart` does so again.
    void Boot();
    void OnRestarted() override { Boot(); }

    /// Like `RunSeconds` and `RunUntil`, in frames of a tenth of a second.
    void Skip(float seconds);
    [[nodiscard]] bool SkipUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Slides the board in or out, unless it is there already.
    void ShowBoard(bool shown = true);
    /// Puts an item on the board and refunds its Energy.
    void Give(const std::string& itemKey);
    void GiveItemsFor(const MergePackage::Order& order);
    /// Gives an open order its items and completes it as its card does.
    void StartDelivery(MergePackage::OrderPtr order);
    /// The same, and waits until the orders strip is back.
    void Deliver(MergePackage::OrderPtr order);
    /// Delivers the first open scripted order, that many times.
    void DeliverNext(int count = 1);
    /// Reveals an object as a bought task does.
    void Reveal(int worldId);

    [[nodiscard]] static MergePackage::MergeController& Merge();
    [[nodiscard]] static WorldController& World() { return *WorldController::Instance(); }
    [[nodiscard]] static WorldItem& WorldObject(int id) { return *Ref(World().GetWorldItem(id)); }
    [[nodiscard]] static int Coins() { return Merge().GetCurrencyAmount(MergePackage::CurrencyName::Coins); }
    [[nodiscard]] static int Energy() { return Merge().GetCurrencyAmount(MergePackage::CurrencyName::Energy); }
    /// How many unlocked items on the board have a key that starts like this.
    [[nodiscard]] static int CountOnBoard(std::string_view keyPrefix);
    /// The point of the ground that the camera looks at.
    [[nodiscard]] static Vec3 CameraPosition();

    Player Hand{*this};
    /// Unless a test clears it before `Boot`, every tutorial step counts as done.
    bool SkipTutorial = true;
};

} // namespace Bramblewick
