/*
 * Starts and ends a play run and keeps the board stored in between. Enabling prepares the world,
 * views and settings, reads the stored board and player, and only then starts the merge game with
 * them. While it runs, board updates just raise a flag, and a step late in each frame turns the
 * flag into one write. Disabling stores what is pending and leaves the game. The sound, advert and
 * analytics calls that the merge game makes to its host end here too.
 */
#include "game/host/BootManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "game/camera/CameraMovement.h"
#include "game/world/WorldController.h"
#include "helpcenter/JovCenter.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/VisualController.h"
#include "merge/view/currency/CurrenciesController.h"
#include "merge/view/effects/MergeEffectController.h"
#include "merge/view/effects/MergeSuggestions.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/inventory/InventoryVisual.h"
#include "merge/view/orders/OrderVisualController.h"
#include "merge/view/panels/BottomPanelController.h"
#include "merge/view/panels/UpperPanelController.h"
#include "telemetry/services/wrappers/FirebaseAnalyticsWrapper.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr int FrameRate = 60;

} // namespace

void BootManager::Describe(Fields<BootManager>& fields) {
    fields.Add("visualController", &BootManager::visualController)
        .Add("upperPanelController", &BootManager::upperPanelController)
        .Add("bottomPanelController", &BootManager::bottomPanelController)
        .Add("inventory", &BootManager::inventory)
        .Add("infoPanel", &BootManager::infoPanel)
        .Add("mergeSuggestions", &BootManager::mergeSuggestions)
        .Add("currenciesController", &BootManager::currenciesController)
        .Add("mergeEffectController", &BootManager::mergeEffectController)
        .Add("orderVisualController", &BootManager::orderVisualController)
        .Add("_worldController", &BootManager::_worldController)
        .Add("_cameraMovement", &BootManager::_cameraMovement)
        .Add("_settingsController", &BootManager::_settingsController)
        .Add("mergeController", &BootManager::mergeController)
        .Add("startLevel", &BootManager::startLevel)
        .Add("startGems", &BootManager::startGems)
        .Add("startEnergy", &BootManager::startEnergy)
        .Add("startCoins", &BootManager::startCoins)
        .Method("StartPlay", &BootManager::StartPlay)
        .Method("StopPlay", &BootManager::StopPlay)
        .Method("AddItemToNonInventory", &BootManager::AddItemToNonInventory);
}

Ref<BootManager> BootManager::Instance() {
    // Empty when the present host is of another kind or there is none, so callers have to test it.
    return Surroundings::Current().Host.As<BootManager>();
}

void BootManager::OnCreated() {
    // Registered before anything else, because `Instance` finds the boot manager through this
    // entry.
    Surroundings::Current().Host = this;
    SetEnabled(true);
    Time::SetTargetFrameRate(FrameRate);
    JovCenterTool::JovCenter::OnInteraction().Add(this, &BootManager::SetFrameRate);
    // Gathers the board changes of a frame: three updates in one frame raise the same flag and
    // lead to one write here.
    Runtime::Current().AddFrameStep(FramePhase::Destruction, this, [this] { StorePendingBoard(); });
}

void BootManager::SetFrameRate(const Ref<JovCenterTool::JovCenter>& /*sender*/,
                               const JovCenterTool::JovCenterEventArgs& args) {
    // Sets the game's own rate again once the help center has closed. Its other events are
    // ignored.
    if (args.Type == JovCenterTool::JovCenterEventType::JovCenterClose) {
        Time::SetTargetFrameRate(FrameRate);
    }
}

void BootManager::OnEnabled() {
    if (_worldController) {
        _worldController->Initialize();
    }
    InitialiseViews();
    _settingsController->Init();

    saveData = Preferences::FindString(BoardStateKey);
    const auto stored = MergePackage::PlayerState::Load();
    // Without a stored player, play begins at level 1 with the energy and coins set on this
    // component. Gems are not part of this state and come from `startGems` at every start.
    _playerState = stored.value_or(
        MergePackage::PlayerState{.CurrentLevel = 1, .CurrentEnergy = startEnergy, .CurrentCoins = startCoins});
    _cameraMovement->Init();
    // Only a new player is written, so that the starting values are there at the next launch.
    if (!stored) {
        _playerState.Store();
    }

    mergeController->OnBoardUpdated.Add(this, [this](const auto&) {
        _boardChanged = true;
        // A host that is leaving may not see the end of this frame.
        if (!running) {
            StorePendingBoard();
        }
    });
    // Set before play starts, so that updates during the start are gathered by the frame step
    // instead of being stored one by one.
    running = true;
    // Not awaited: the coroutine goes on by itself while this method returns.
    Playing().Forget();
}

void BootManager::InitialiseViews() {
    // One provider is shared by all views that show icons.
    const auto icons = std::make_shared<AssetSpriteProvider>();
    // Comes first because the views below are handed this controller and build on it. A view that
    // is not assigned is skipped.
    if (visualController) {
        visualController->Initialise(*mergeController);
    }
    if (inventory) {
        inventory->Initialise(*visualController, icons);
    }
    if (upperPanelController) {
        upperPanelController->Initialise(*visualController, icons);
    }
    if (bottomPanelController) {
        bottomPanelController->Initialise(*visualController, icons);
    }
    if (infoPanel) {
        infoPanel->Initialise(*visualController);
    }
    if (mergeSuggestions) {
        mergeSuggestions->Initialise(*visualController);
    }
    if (currenciesController && visualController) {
        currenciesController->Initialise(visualController->EventDistributor());
    }
    if (mergeEffectController) {
        mergeEffectController->Initialise(*visualController);
    }
    if (orderVisualController) {
        orderVisualController->Initialise(*visualController, icons, *mergeController);
    }
}

Async<> BootManager::Playing() {
    const ExternalCallsDelegates hostCalls{
        .PlaySound = &PlaySoundCall, .ShowAds = &ShowAdsCall, .LogAnalyticsEvent = &LogEventCall};
    const StartMergeParams start{.Level = _playerState.CurrentLevel,
                                 .Energy = _playerState.CurrentEnergy,
                                 .Coins = _playerState.CurrentCoins,
                                 .Gems = startGems};
    try {
        // Without a stored board the game gets an empty text.
        co_await mergeController->PlayMerge(start, cancellationToken, saveData.value_or(""), hostCalls);
    } catch (const std::exception& failure) {
        // Nobody awaits this coroutine, so a failure that got past here would go unseen. It is
        // logged, and play simply ends.
        Log::Error(failure.what());
    }
}

void BootManager::OnDisabled() {
    // Leaving the game must not depend on storing the board.
    Log::Guarded([this] { StorePendingBoard(); });
    // The flag falls before the game is left, so a board update that leaving brings about is
    // stored at once by the handler in `OnEnabled`. Swapping it also keeps a second disabling from
    // leaving twice.
    if (std::exchange(running, false) && mergeController) {
        mergeController->LeaveGame();
    }
}

void BootManager::SaveBoardState() {
    _boardChanged = false;
    // Writes the whole board as it is now, not just what changed.
    StoreBoardText(mergeController->GetSaveData().ToText());
}

void BootManager::StoreBoardText(const std::string& text) {
    // The text given here replaces whatever the running board still had to store. If the flag
    // stayed up, the next frame step would overwrite the text with the live board. Without a host,
    // only the preference is written.
    if (const Ref<BootManager> host = Instance()) {
        host->_boardChanged = false;
    }
    Preferences::SetString(BoardStateKey, text);
}

void BootManager::StorePendingBoard() {
    // Does nothing when no update has come since the last write, so it can be called every frame
    // and again on disabling.
    if (_boardChanged && mergeController) {
        SaveBoardState();
    }
}

void BootManager::ForceMergeSuggestion() {
    mergeSuggestions->ForceMergeSuggestion();
}

void BootManager::AddItemToNonInventory() {
    if (mergeController) {
        mergeController->PutToNonInventory("ArtTools__5");
    }
}

void BootManager::PlaySoundCall(MergeSounds soundName) {
    // The merge game's sound and advert requests are only logged by this host.
    Log::Info("PlaySound [{0}]", EnumName(soundName));
}

void BootManager::ShowAdsCall(const std::string& placementid) {
    Log::Info("ShowAds [{0}]", placementid);
}

void BootManager::LogEventCall(const std::string& eventname, const std::optional<AnalyticsParameters>& param) {
    // Sent on before the log line is written, with or without parameters.
    LogToFirebase(eventname, param);
    if (param) {
        Log::Info("Log Event [{0}] wit {1} params", eventname, param->size());
    } else {
        Log::Info("Log Event [{0}] with no params", eventname);
    }
}

void BootManager::LogToFirebase(const std::string& eventname, const std::optional<AnalyticsParameters>& param) {
    // The wrapper is given an empty set when the event has no parameters, so both cases take the
    // same call.
    FirebaseWrapper::FirebaseAnalyticsWrapper::LogEvent(eventname, param.value_or(AnalyticsParameters()));
}

} // namespace Bramblewick
