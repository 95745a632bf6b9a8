#pragma once

#include "game/popups/PopUp.h"
#include "game/popups/PopupTypes.h"
#include "game/tutorial/TutorialType.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

/// Guides a new player through eight steps, each a popup that is shown once per installation, and owns the arrow that
/// points to the board's button. A step counts as complete from the moment it is shown; a restarted game waits for
/// the first one that never was. In a scene it stands after the host.
class TutorialController : public Component, public MergePackage::IMergeTutorial {
public:
    static void Describe(Fields<TutorialController>& fields);

    /// The first one that was created; none outside the game scene.
    static Ref<TutorialController> Instance();

    /// These read the stored keys, so they need no instance.
    static bool IsComplete(TutorialType step);
    static bool WelcomeTutorialComplete() { return IsComplete(TutorialType::Welcome); }
    static bool ProduceTutorialComplete() { return IsComplete(TutorialType::Produce); }
    static bool MergeTutorialComplete() { return IsComplete(TutorialType::Merge); }
    static bool KeepMergingTutorialComplete() { return IsComplete(TutorialType::KeepMerging); }
    static bool OrdersTutorialComplete() { return IsComplete(TutorialType::Orders); }
    static bool OrderCompletedTutorialComplete() { return IsComplete(TutorialType::OrderCompleted); }
    static bool TasksTutorialComplete() { return IsComplete(TutorialType::Tasks); }
    static bool AppleTreeTutorialComplete() { return IsComplete(TutorialType::AppleTree); }

    /// Shows, or waits for, the first step that is not complete.
    void StartTutorial();

    /// Each does nothing when its step was shown in this run.
    void ShowWelcomeTutorial();
    void ShowProduceTutorial();
    void ShowMergingTutorial();
    void ShowKeepMergingTutorial();
    /// Without a completable order the step counts as complete all the same, but shows no popup.
    void ShowOrdersTutorial();
    void ShowOrderCompletedTutorial();
    /// Waits until no area-complete popup is up.
    void ShowTaskTutorial();
    void ShowAppleTreeTutorial();

    /// Ends the current step and begins to wait for the next.
    void DismissCurrentTutorial();
    void DismissCurrentTutorial(const std::string& orderKey);

    void ShowOrdersAfterDelay();
    void DismissTaskTutorial(PopupTypes popupType);
    void ShowKeepMergingTutorialOnBoardOpen(bool boardOpen);

    /// After each of these three, the arrow stays until the board is opened.
    void ShowPlayArrow();
    void ShowPlayArrowAfterAreaComplete(PopupTypes popupTypes);
    void ShowPlayArrowAfterTaskComplete() override;
    void HidePlayArrowAfterAreaComplete(bool display);

protected:
    void OnCreated() override;

private:
    static constexpr const char* SAVE_DATA_KEY = "TutorialStep";

    void ResumeAt(TutorialType step);
    /// False, with nothing done, when the step was shown in this run.
    bool OpenPopup(TutorialType step, const Ref<SceneObject>& popupTemplate, bool& shown);
    static void RecordEntered(TutorialType step);
    void LeaveStep();

    Routine ShowProduceTutorialAfterDelay(float delay);
    Routine DelayOrders(float delay);
    void ShowTaskTutorialAfterPopup(PopupTypes popup);
    void CheckDisplayAppleTree(MergePackage::IWorldItem& item);
    void HidePlayArrow(bool display);

    Ref<SceneObject> _welcomeTutorial;
    Ref<SceneObject> _produceTutorial;
    Ref<SceneObject> _mergingTutorial;
    Ref<SceneObject> _ordersTutorial;
    Ref<SceneObject> _tasksTutorial;
    Ref<SceneObject> _appleTreeTutorial;
    Ref<SceneObject> _keepMergingTutorial;
    Ref<SceneObject> _orderCompletedTutorial;
    Ref<SceneObject> _playArrow;
    Ref<SceneObject> _tutorialHolder;

    Ref<PopUp> _currentTutorial;
    TutorialType _tutorialType = TutorialType::None;
    bool _listeningForPopupDismiss = false;
    /// In this run.
    bool _shownWelcome = false;
    bool _shownProduce = false;
    bool _shownMerge = false;
    bool _shownOrders = false;
    bool _shownTasks = false;
    bool _shownAppleTree = false;
    bool _shownKeepMerging = false;
    bool _shownOrderComplete = false;
};

} // namespace Bramblewick
