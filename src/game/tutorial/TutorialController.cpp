/*
 * Leads the player through the tutorial as a chain of steps driven by events. A Show method opens
 * a step's popup, stores the step and often attaches the listener that will end it;
 * DismissCurrentTutorial hides the popup, and LeaveStep uses _tutorialType to detach that listener
 * and arrange the next step. Stored steps live in Preferences, so a new run enters the chain
 * through ResumeAt, while the _shown flags stop a popup from opening twice in one run. A listener
 * has to be removed with the same method pointer that added it.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/data/Preferences.h"
#include "game/host/BootManager.h"
#include "game/popups/PopupManager.h"
#include "game/world/WorldController.h"
#include "merge/model/MergeController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/orders/OrderVisualController.h"
#include "telemetry/tracking/TrackingApi.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

// Seconds between the event that calls for the Produce or Orders popup and its opening.
constexpr float StepDelay = 0.5f;

// DismissCurrentTutorial is overloaded; these typed pointers pick the form that fits each event,
// for adding and removing alike.
constexpr void (TutorialController::*Dismiss)() = &TutorialController::DismissCurrentTutorial;
constexpr void (TutorialController::*DismissForOrder)(const std::string&) = &TutorialController::DismissCurrentTutorial;

struct FirstTutorial {
    Ref<TutorialController> Instance;
};

// This and the two helpers below dereference what they look up without a test, so the merge
// controller, its board and the order cards must exist before a step that needs them.
bool IsBoardShown() {
    return Ref(Surroundings::HostedController().BoardController())->BoardShown();
}

TaskController& BoardTasks() {
    return *Ref(Surroundings::HostedController().TaskController());
}

OrderVisualController& OrderCards() {
    return *Ref(BootManager::Instance()->OrderVisualController());
}

} // namespace

void TutorialController::Describe(Fields<TutorialController>& fields) {
    fields.Add("_welcomeTutorial", &TutorialController::_welcomeTutorial)
        .Add("_produceTutorial", &TutorialController::_produceTutorial)
        .Add("_mergingTutorial", &TutorialController::_mergingTutorial)
        .Add("_ordersTutorial", &TutorialController::_ordersTutorial)
        .Add("_tasksTutorial", &TutorialController::_tasksTutorial)
        .Add("_appleTreeTutorial", &TutorialController::_appleTreeTutorial)
        .Add("_keepMergingTutorial", &TutorialController::_keepMergingTutorial)
        .Add("_orderCompletedTutorial", &TutorialController::_orderCompletedTutorial)
        .Add("_playArrow", &TutorialController::_playArrow)
        .Add("_tutorialHolder", &TutorialController::_tutorialHolder);
}

Ref<TutorialController> TutorialController::Instance() {
    return Service<FirstTutorial>().Instance;
}

// A step counts from the moment it is entered, not when it is finished. Only the presence of the
// key matters, not its value.
bool TutorialController::IsComplete(TutorialType step) {
    return Preferences::HasKey(SAVE_DATA_KEY + EnumName(step));
}

void TutorialController::OnCreated() {
    // A later instance does not replace a registered one, yet it still runs StartTutorial below.
    if (!Instance()) {
        Service<FirstTutorial>().Instance = this;
        Surroundings::Current().Tutorial = this;
    }
    StartTutorial();
}

void TutorialController::StartTutorial() {
    // Takes the first step that is not stored, so a gap is filled before later steps. With every
    // step stored, nothing starts.
    if (const auto next = std::ranges::find_if_not(TutorialSteps, IsComplete); next != TutorialSteps.end()) {
        ResumeAt(*next);
    }
}

void TutorialController::ResumeAt(TutorialType step) {
    // Rebuilds the listeners that the previous step would have left behind. Where the awaited
    // state may already hold, it is tested first, because its event may have passed before this
    // run of the tutorial began.
    switch (step) {
    case TutorialType::Welcome:
        ShowWelcomeTutorial();
        break;
    case TutorialType::Produce:
        if (IsBoardShown()) {
            HidePlayArrow(true);
        } else {
            BoardController::OnBoardDisplayChange().Add(this, &TutorialController::HidePlayArrow);
        }
        break;
    case TutorialType::Merge:
        // The popup for Merge follows from leaving Produce, so the controller poses as being in
        // Produce. The next item produced then runs LeaveStep, which opens the merging popup once
        // suggestions are unlocked.
        _tutorialType = TutorialType::Produce;
        MergeController::OnItemProduced().Add(this, Dismiss);
        break;
    case TutorialType::KeepMerging:
        if (IsBoardShown()) {
            ShowKeepMergingTutorial();
        } else {
            BoardController::OnBoardDisplayChange().Add(this, &TutorialController::ShowKeepMergingTutorialOnBoardOpen);
        }
        break;
    case TutorialType::Orders:
        OrderController::OnOrderCompletable().Add(this, &TutorialController::ShowOrdersAfterDelay);
        break;
    case TutorialType::OrderCompleted:
        OrderCards().OnOrdersDrawn.Add(this, &TutorialController::ShowOrderCompletedTutorial);
        break;
    case TutorialType::Tasks:
        if (BoardTasks().HasCompletableTask()) {
            ShowTaskTutorial();
        } else {
            BoardTasks().OnAvailableTaskChanged.Add(this, &TutorialController::ShowTaskTutorial);
        }
        break;
    case TutorialType::AppleTree:
        if (WorldController::Instance()->HasActiveWorldProducers()) {
            ShowAppleTreeTutorial();
        } else {
            WorldController::OnWorldItemDisplayed().Add(this, &TutorialController::CheckDisplayAppleTree);
        }
        break;
    case TutorialType::None:
        break;
    }
}

bool TutorialController::OpenPopup(TutorialType step, const Ref<SceneObject>& popupTemplate, bool& shown) {
    // Sets the flag and reads its old value in one go: the first call finds false and opens the
    // popup, later ones find true and return false. Callers attach listeners only on true, so a
    // repeated event does not attach them twice.
    if (std::exchange(shown, true)) {
        return false;
    }
    _currentTutorial = Instantiate(popupTemplate, _tutorialHolder)->Get<PopUp>();
    // LeaveStep goes by this value, so it has to name the step whose popup has just opened.
    _tutorialType = step;
    return true;
}

void TutorialController::RecordEntered(TutorialType step) {
    // Stored before the event is sent, because CustomTrackingParams works out the tutorial step
    // from these keys.
    Preferences::SetInt(SAVE_DATA_KEY + EnumName(step), 1);
    Jov::Core::Tracking::TrackingApi::TrackTutorial_step_entered();
}

void TutorialController::ShowWelcomeTutorial() {
    if (OpenPopup(TutorialType::Welcome, _welcomeTutorial, _shownWelcome)) {
        RecordEntered(TutorialType::Welcome);
    }
}

void TutorialController::ShowProduceTutorial() {
    if (OpenPopup(TutorialType::Produce, _produceTutorial, _shownProduce)) {
        MergeController::OnItemProduced().Add(this, Dismiss);
        RecordEntered(TutorialType::Produce);
    }
}

void TutorialController::ShowMergingTutorial() {
    if (OpenPopup(TutorialType::Merge, _mergingTutorial, _shownMerge)) {
        MergeController::OnItemMerged().Add(this, Dismiss);
        BootManager::Instance()->ForceMergeSuggestion();
        RecordEntered(TutorialType::Merge);
    }
}

void TutorialController::ShowKeepMergingTutorial() {
    if (OpenPopup(TutorialType::KeepMerging, _keepMergingTutorial, _shownKeepMerging)) {
        RecordEntered(TutorialType::KeepMerging);
    }
}

void TutorialController::ShowOrdersTutorial() {
    if (_shownOrders) {
        return;
    }
    // Looked up again because this runs after a delay, in which the completable order may have
    // gone.
    if (OrderCards().HasCompletableOrder()) {
        OpenPopup(TutorialType::Orders, _ordersTutorial, _shownOrders);
    }
    RecordEntered(TutorialType::Orders);
}

void TutorialController::ShowOrderCompletedTutorial() {
    if (OpenPopup(TutorialType::OrderCompleted, _orderCompletedTutorial, _shownOrderComplete)) {
        RecordEntered(TutorialType::OrderCompleted);
    }
}

void TutorialController::ShowTaskTutorial() {
    if (_shownTasks) {
        return;
    }
    PopupManager& popups = *PopupManager::Instance();
    // The tutorial must not cover the area's closing popup, so it waits until a popup is dismissed
    // and then tries again.
    if (popups.HasPopupTypeActive(PopupTypes::AreaComplete)) {
        // The task listener stays attached during this wait and can call here again; the flag
        // keeps the dismissal listener from being added twice.
        if (!std::exchange(_listeningForPopupDismiss, true)) {
            popups.OnPopupDismissed.Add(this, &TutorialController::ShowTaskTutorialAfterPopup);
        }
        return;
    }
    BoardTasks().OnAvailableTaskChanged.Remove(this, &TutorialController::ShowTaskTutorial);
    // Opening the task popup is what the tutorial asks of the player, so that event ends the step.
    popups.OnPopupDisplayed.Add(this, &TutorialController::DismissTaskTutorial);
    OpenPopup(TutorialType::Tasks, _tasksTutorial, _shownTasks);
    RecordEntered(TutorialType::Tasks);
}

void TutorialController::ShowAppleTreeTutorial() {
    if (OpenPopup(TutorialType::AppleTree, _appleTreeTutorial, _shownAppleTree)) {
        MergeController::OnItemProduced().Add(this, Dismiss);
        RecordEntered(TutorialType::AppleTree);
    }
}

void TutorialController::DismissCurrentTutorial() {
    DismissCurrentTutorial(std::string());
}

void TutorialController::DismissCurrentTutorial(const std::string& /*orderKey*/) {
    // LeaveStep runs even without a popup to hide, which the resumed Merge step relies on, as it
    // has none open when the first item is produced.
    if (_currentTutorial && !_currentTutorial->Hiding()) {
        _currentTutorial->HidePopup();
    }
    LeaveStep();
}

// The steps that return stay current while the next one is waited for.
void TutorialController::LeaveStep() {
    switch (_tutorialType) {
    case TutorialType::Welcome:
        ShowPlayArrow();
        return;
    case TutorialType::Produce:
        // Until merge suggestions are unlocked, the listener stays on and each further item
        // produced brings the test round again.
        if (Surroundings::HostedController().HasUnlockedMergeSuggestion()) {
            MergeController::OnItemProduced().Remove(this, Dismiss);
            ShowMergingTutorial();
        }
        return;
    case TutorialType::Merge:
        MergeController::OnItemMerged().Remove(this, Dismiss);
        ShowKeepMergingTutorial();
        return;
    case TutorialType::KeepMerging:
        OrderController::OnOrderCompletable().Add(this, &TutorialController::ShowOrdersAfterDelay);
        return;
    case TutorialType::Orders:
        OrderController::OnOrderComplete().Remove(this, DismissForOrder);
        // The next popup waits for the order cards to be redrawn after the completed order.
        OrderCards().OnOrdersDrawn.Add(this, &TutorialController::ShowOrderCompletedTutorial);
        return;
    case TutorialType::OrderCompleted:
        // Cards can be drawn repeatedly while the popup is open; the _shownOrderComplete flag
        // turns those calls away until the listener goes here.
        OrderCards().OnOrdersDrawn.Remove(this, &TutorialController::ShowOrderCompletedTutorial);
        BoardTasks().OnAvailableTaskChanged.Add(this, &TutorialController::ShowTaskTutorial);
        break;
    case TutorialType::Tasks:
        // The step can also be left without the task popup, in which case DismissTaskTutorial has
        // not removed itself.
        PopupManager::Instance()->OnPopupDisplayed.Remove(this, &TutorialController::DismissTaskTutorial);
        WorldController::OnWorldItemDisplayed().Add(this, &TutorialController::CheckDisplayAppleTree);
        break;
    case TutorialType::AppleTree:
        MergeController::OnItemProduced().Remove(this, Dismiss);
        break;
    case TutorialType::None:
        break;
    }
    // Reached only by the cases that break: from here until the next popup opens, a further
    // dismissal does nothing.
    _currentTutorial = nullptr;
    _tutorialType = TutorialType::None;
}

Routine TutorialController::ShowProduceTutorialAfterDelay(float delay) {
    co_await Seconds(delay);
    ShowProduceTutorial();
}

void TutorialController::ShowKeepMergingTutorialOnBoardOpen(bool boardOpen) {
    if (boardOpen) {
        BoardController::OnBoardDisplayChange().Remove(this, &TutorialController::ShowKeepMergingTutorialOnBoardOpen);
        ShowKeepMergingTutorial();
    }
}

void TutorialController::ShowOrdersAfterDelay() {
    // Removed at the first event, so that several orders becoming completable start the delay only
    // once.
    OrderController::OnOrderCompletable().Remove(this, &TutorialController::ShowOrdersAfterDelay);
    OrderController::OnOrderComplete().Add(this, DismissForOrder);
    StartRoutine(DelayOrders(StepDelay));
}

Routine TutorialController::DelayOrders(float delay) {
    co_await Seconds(delay);
    ShowOrdersTutorial();
}

void TutorialController::ShowTaskTutorialAfterPopup(PopupTypes /*popup*/) {
    // Answers one dismissal of whatever popup it was. ShowTaskTutorial tests again for the area
    // popup and, if it is still active, can attach this listener anew because the flag is cleared
    // first.
    PopupManager::Instance()->OnPopupDismissed.Remove(this, &TutorialController::ShowTaskTutorialAfterPopup);
    _listeningForPopupDismiss = false;
    ShowTaskTutorial();
}

void TutorialController::DismissTaskTutorial(PopupTypes popupType) {
    if (popupType == PopupTypes::Task) {
        PopupManager::Instance()->OnPopupDisplayed.Remove(this, &TutorialController::DismissTaskTutorial);
        DismissCurrentTutorial();
    }
}

void TutorialController::CheckDisplayAppleTree(IWorldItem& item) {
    // Other items leave the listener in place, so it goes on waiting for the first world producer.
    if (item.IsWorldProducer()) {
        WorldController::OnWorldItemDisplayed().Remove(this, &TutorialController::CheckDisplayAppleTree);
        ShowAppleTreeTutorial();
    }
}

void TutorialController::ShowPlayArrow() {
    _playArrow->SetActive(true);
    BoardController::OnBoardDisplayChange().Add(this, &TutorialController::HidePlayArrow);
}

void TutorialController::HidePlayArrow(bool display) {
    // Closing the board is ignored and keeps both arrow and listener. ResumeAt also calls this
    // directly with true when the board is already open, to go straight on to the delayed Produce
    // popup.
    if (display) {
        BoardController::OnBoardDisplayChange().Remove(this, &TutorialController::HidePlayArrow);
        _playArrow->SetActive(false);
        StartRoutine(ShowProduceTutorialAfterDelay(StepDelay));
    }
}

void TutorialController::ShowPlayArrowAfterAreaComplete(PopupTypes popupTypes) {
    if (popupTypes == PopupTypes::AreaComplete) {
        PopupManager::Instance()->OnPopupDismissed.Remove(this, &TutorialController::ShowPlayArrowAfterAreaComplete);
        ShowPlayArrowAfterTaskComplete();
    }
}

void TutorialController::ShowPlayArrowAfterTaskComplete() {
    _playArrow->SetActive(true);
    // Pairs the arrow with a different listener from the one in ShowPlayArrow: opening the board
    // then only hides the arrow and does not start the Produce step.
    BoardController::OnBoardDisplayChange().Add(this, &TutorialController::HidePlayArrowAfterAreaComplete);
}

void TutorialController::HidePlayArrowAfterAreaComplete(bool display) {
    if (display) {
        BoardController::OnBoardDisplayChange().Remove(this, &TutorialController::HidePlayArrowAfterAreaComplete);
        _playArrow->SetActive(false);
    }
}

} // namespace Bramblewick
