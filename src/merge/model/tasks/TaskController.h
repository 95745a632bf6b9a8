#pragma once

#include "engine/core/Event.h"
#include "merge/model/currency/CurrencyModel.h"
#include "merge/model/surroundings/IWorldMap.h"
#include "merge/model/tasks/TasksConfiguration.h"

namespace Bramblewick::MergePackage {

/// The tasks of one play run: which are offered, whether the badge shows, and the reveal of a bought one.
/// Only the keys of the completed tasks are stored.
class TaskController : public Living {
public:
    static constexpr const char* SAVE_DATA_KEY = "TasksState";

    /// `newTaskIcon` is the badge, which is active while a task can be paid. It may be none.
    TaskController(TasksConfiguration config, Ref<SceneObject> newTaskIcon);

    /// The badge went from hidden to shown.
    Event<> OnAvailableTaskChanged;
    Event<> OnHideNotificationIcon;

    /// Reads the completed tasks again and works out anew which are offered.
    void Init();

    /// In the order in which they became available.
    [[nodiscard]] const TaskList& AvailableTasks() const { return _availableTasks; }
    [[nodiscard]] bool HasCompletableTask() const;

    void CheckEnableTaskBadge(const CurrenciesData& data);
    void CheckNewlyAvailableTaskOnLevelUp();
    void HideNotificationIcon();

    /// Plays a task that has just been paid for. It counts as completed, and is stored with its world items, at once;
    /// the items appear when the camera has arrived.
    void DisplayTaskComplete(TaskDataPtr completeTask);

private:
    void LoadSavedData();
    void SaveData() const;
    void SetupTasks();
    [[nodiscard]] TaskDataPtr FindTask(const std::string& key) const;
    [[nodiscard]] TaskList TasksOfReachedLevels() const;

    void CheckNewlyAvailableTask(IWorldItem& worldItem);
    void OfferReadyTasks(const TaskList& tasks);
    void UpdateBadge(bool show);
    void SetBadgeShown(bool show);

    void RecordCompletion(const TaskDataPtr& task, const std::vector<int>& worldItemIds);
    void DisplayItemOnceInView(IWorldItem* firstItem);
    void DisplayItem();
    void ShowPlayArrow();

    TaskList _availableTasks;
    TaskList _completedTasks;
    Ref<SceneObject> _newTaskIcon;
    TasksConfiguration _config;
    /// The bought task that waits for the camera.
    TaskDataPtr _lastCompletedTask;
};

} // namespace Bramblewick::MergePackage
