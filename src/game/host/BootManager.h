#pragma once

#include "engine/async/Async.h"
#include "engine/scene/Component.h"
#include "merge/model/run/PlayRun.h"
#include "merge/model/save/MergePlayerState.h"
#include "merge/view/IBoardHost.h"

namespace Bramblewick {

namespace JovCenterTool {
class JovCenter;
struct JovCenterEventArgs;
} // namespace JovCenterTool

namespace MergePackage {
class BottomPanelController;
class CurrenciesController;
class InventoryVisual;
class MergeEffectController;
class MergeInfoPanel;
class MergeSuggestions;
class OrderVisualController;
class SettingsController;
class UpperPanelController;
class VisualController;
} // namespace MergePackage

class CameraMovement;
class WorldController;

/// The host of the game scene. While it is enabled, one play run of the board is under way: it wires the views and the
/// map to the merge controller, starts the run from the stored records and stores the board in every frame that
/// updated it, once, ahead of the frame's commit.
///
/// The run starts inside its enabled hook. In a scene it therefore stands after the views and the camera, and before
/// whatever expects a running game.
class BootManager : public Component, public MergePackage::IBoardHost {
public:
    static constexpr const char* BoardStateKey = MergePackage::MergePlayerState::PreferenceKey;

    static void Describe(Fields<BootManager>& fields);

    /// None outside the game scene.
    static Ref<BootManager> Instance();

    [[nodiscard]] MergePackage::MergeController* MergeController() const override { return mergeController.Get(); }
    [[nodiscard]] const MergePackage::PlayerState& PlayerState() const override { return _playerState; }
    [[nodiscard]] int StartEnergy() const override { return startEnergy; }
    [[nodiscard]] MergePackage::CurrenciesController* CurrenciesController() const override {
        return currenciesController.Get();
    }
    /// Null in a scene without an orders strip.
    [[nodiscard]] MergePackage::OrderVisualController* OrderVisualController() const {
        return orderVisualController.Get();
    }

    /// Changes the in-memory record only.
    void UpdatePlayerLevel(int newLevel) override { _playerState.CurrentLevel = newLevel; }
    /// Stores the board now.
    void SaveBoardState() override;
    /// Stores this text as the board in place of what this frame's updates would store, also outside the game scene.
    /// Every write of the stored board goes through here.
    static void StoreBoardText(const std::string& text);
    void ForceMergeSuggestion();

    void StartPlay() { SetEnabled(true); }
    void StopPlay() { SetEnabled(false); }
    /// Queues a sample reward item.
    void AddItemToNonInventory();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetFrameRate(const Ref<JovCenterTool::JovCenter>& sender, const JovCenterTool::JovCenterEventArgs& args);
    void InitialiseViews();
    Async<> Playing();
    void StorePendingBoard();

    static void PlaySoundCall(MergePackage::MergeSounds soundName);
    static void ShowAdsCall(const std::string& placementid);
    static void LogEventCall(const std::string& eventname,
                             const std::optional<MergePackage::AnalyticsParameters>& param);
    static void LogToFirebase(const std::string& eventname,
                              const std::optional<MergePackage::AnalyticsParameters>& param);

    Ref<MergePackage::VisualController> visualController;
    Ref<MergePackage::UpperPanelController> upperPanelController;
    Ref<MergePackage::BottomPanelController> bottomPanelController;
    Ref<MergePackage::InventoryVisual> inventory;
    Ref<MergePackage::MergeInfoPanel> infoPanel;
    Ref<MergePackage::MergeSuggestions> mergeSuggestions;
    Ref<MergePackage::CurrenciesController> currenciesController;
    Ref<MergePackage::MergeEffectController> mergeEffectController;
    Ref<MergePackage::OrderVisualController> orderVisualController;
    Ref<WorldController> _worldController;
    Ref<CameraMovement> _cameraMovement;
    Ref<MergePackage::SettingsController> _settingsController;
    /// Nothing cancels it: a run ends by being left.
    CancellationToken cancellationToken;
    Ref<MergePackage::MergeController> mergeController;
    /// A new player starts at level 1, whatever this says.
    int startLevel = 1;
    /// Gems are not stored; every run starts with these.
    int startGems = 1000000;
    int startEnergy = 100;
    int startCoins = 0;
    MergePackage::PlayerState _playerState;
    bool running = false;
    /// One merge raises several updates, and writing the save text is dear.
    bool _boardChanged = false;
    std::optional<std::string> saveData;
};

} // namespace Bramblewick
