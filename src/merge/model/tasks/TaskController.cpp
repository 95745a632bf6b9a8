/*
 * Tracks which tasks the player can buy and plays the reveal of a bought one. Saved keys are
 * turned back into task objects, and each task left over is offered once its level is reached and
 * its required world items are shown. World items, level-ups and currency changes feed later
 * checks, which all end in the badge. A purchase is recorded at once, but its items wait in
 * `_lastCompletedTask` until the camera has arrived. The constructor needs the host and its merge
 * controller to be in place in Surroundings.
 */
#include "merge/model/tasks/TaskController.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage {

namespace {

// Compared with the number of tasks completed before the current one, so counts 0, 1 and 2
// qualify.
constexpr size_t TasksEndingWithPlayArrow = 3;

int PlayerLevel() {
    return Surroundings::Current().Host->PlayerState().CurrentLevel;
}

// No saved text gives an empty list. Text that cannot be parsed is logged and also gives an empty
// list, so the run starts as if no task were complete.
std::vector<std::string> ReadCompletedKeys() {
    const auto text = Preferences::FindString(TaskController::SAVE_DATA_KEY);
    try {
        return text ? FromJson<std::vector<std::string>>(*text) : std::vector<std::string>();
    } catch (const DataError& failure) {
        Log::Error("Cannot read \"{0}\": {1}", TaskController::SAVE_DATA_KEY, failure.what());
        return {};
    }
}

// Gives the task to each required item that is not shown yet. CheckNewlyAvailableTask reads it
// back from the item once that item is displayed.
void HandToMissingWorldItems(const TaskDataPtr& task) {
    for (const int id : task->RequiredItemIds) {
        if (IWorldItem* item = Surroundings::FindWorldItem(id); item && !item->IsShown()) {
            item->SetTaskData(task);
        }
    }
}

std::vector<int> KnownWorldItemIds(const TaskData& task) {
    std::vector<int> ids = task.WorldItemIds;
    std::erase_if(ids, [](int id) { return !Surroundings::FindWorldItem(id); });
    return ids;
}

// The count covers only ids the map knows, so the last flag still reaches an item when the list
// ends in an unknown id. With ids 7, 8, 9 and 9 unknown, the count starts at 2: item 7 gets
// position 0, and item 8 gets position 1 and the flag. Unknown ids still use up a position.
void RevealWorldItems(const TaskData& task) {
    size_t remaining = KnownWorldItemIds(task).size();
    for (size_t i = 0; i < task.WorldItemIds.size(); ++i) {
        if (IWorldItem* item = Surroundings::FindWorldItem(task.WorldItemIds[i])) {
            const bool isLast = --remaining == 0;
            IWorldMap& world = *Surroundings::Current().World;
            world.DisplayItem(item, static_cast<float>(i), isLast);
            world.SaveItemAddedToWorld(item, isLast);
        }
    }
}

void HideBoard() {
    if (IBoardView* board = Surroundings::HostedController().BoardController(); board && board->BoardShown()) {
        board->ChangeBoardDisplay(false);
    }
}

} // namespace

TaskController::TaskController(TasksConfiguration config, Ref<SceneObject> newTaskIcon)
    : _newTaskIcon(std::move(newTaskIcon)), _config(std::move(config)) {
    Init();
    IWorldMap::OnWorldItemDisplayed().Add(this, &TaskController::CheckNewlyAvailableTask);
    Surroundings::HostedController().OnCurrenciesUpdated.Add(this, &TaskController::CheckEnableTaskBadge);
}

// The completed tasks must be loaded first, because SetupTasks leaves them out of the offer.
void TaskController::Init() {
    LoadSavedData();
    SetupTasks();
}

// Tasks compare by identity, so keys are resolved to the configuration's own objects. A key the
// configuration no longer has is dropped, and the next SaveData writes the list without it.
void TaskController::LoadSavedData() {
    _completedTasks.clear();
    for (const std::string& key : ReadCompletedKeys()) {
        if (TaskDataPtr task = FindTask(key)) {
            _completedTasks.push_back(std::move(task));
        }
    }
}

void TaskController::SaveData() const {
    std::vector<std::string> keys;
    std::ranges::transform(_completedTasks, std::back_inserter(keys), &TaskData::Key);
    Preferences::SetString(SAVE_DATA_KEY, ToJson(keys));
}

void TaskController::SetupTasks() {
    _availableTasks.clear();
    for (const auto& level : _config.Levels) {
        for (const TaskDataPtr& task : level->ScriptedTasks) {
            if (Lists::Contains(_completedTasks, task)) {
                continue;
            }
            // This happens for levels not yet reached too, so items may carry tasks that are still
            // too early.
            HandToMissingWorldItems(task);
            if (level->Level <= PlayerLevel() && task->RequiredItemsComplete()) {
                _availableTasks.push_back(task);
            }
        }
    }
    // Sets the icon directly, so working out the offer anew does not raise OnAvailableTaskChanged.
    SetBadgeShown(HasCompletableTask());
}

TaskDataPtr TaskController::FindTask(const std::string& key) const {
    for (const auto& level : _config.Levels) {
        const auto found = std::ranges::find(level->ScriptedTasks, key, &TaskData::Key);
        if (found != level->ScriptedTasks.end()) {
            return *found;
        }
    }
    return nullptr;
}

TaskList TaskController::TasksOfReachedLevels() const {
    TaskList tasks;
    for (const auto& level : _config.Levels) {
        if (level->Level <= PlayerLevel()) {
            Lists::Append(tasks, level->ScriptedTasks);
        }
    }
    return tasks;
}

bool TaskController::HasCompletableTask() const {
    return std::ranges::any_of(_availableTasks, &TaskData::CanComplete);
}

void TaskController::CheckNewlyAvailableTask(IWorldItem& worldItem) {
    const TaskList reached = TasksOfReachedLevels();
    TaskList waiting = worldItem.TaskData();
    // Drops tasks of higher levels, which SetupTasks also handed to the item.
    std::erase_if(waiting, [&](const TaskDataPtr& task) { return !Lists::Contains(reached, task); });
    OfferReadyTasks(waiting);
}

void TaskController::CheckNewlyAvailableTaskOnLevelUp() {
    OfferReadyTasks(TasksOfReachedLevels());
}

void TaskController::OfferReadyTasks(const TaskList& tasks) {
    bool newTaskIsPayable = false;
    for (const TaskDataPtr& task : tasks) {
        // AppendOnce comes last because it changes the list: a task gets there only when it is not
        // completed and its items are shown. A task already on offer does not count as new.
        if (!Lists::Contains(_completedTasks, task) && task->RequiredItemsComplete() &&
            Lists::AppendOnce(_availableTasks, task)) {
            newTaskIsPayable |= task->CanComplete();
        }
    }
    UpdateBadge(newTaskIsPayable);
}

void TaskController::CheckEnableTaskBadge(const CurrenciesData&) {
    UpdateBadge(HasCompletableTask());
}

void TaskController::HideNotificationIcon() {
    SetBadgeShown(false);
    OnHideNotificationIcon.Raise();
}

void TaskController::UpdateBadge(bool show) {
    // The event is raised before the icon is switched on, so listeners still find it hidden.
    // Without an icon nothing remembers the earlier state, and each call with true raises the
    // event.
    if (show && !(_newTaskIcon && _newTaskIcon->Active())) {
        OnAvailableTaskChanged.Raise();
    }
    SetBadgeShown(show);
}

void TaskController::SetBadgeShown(bool show) {
    if (_newTaskIcon) {
        _newTaskIcon->SetActive(show);
    }
}

void TaskController::DisplayTaskComplete(TaskDataPtr completeTask) {
    // Only one task can wait for the camera, so an earlier one is revealed now, before its place
    // is taken.
    if (_lastCompletedTask) {
        DisplayItem();
    }
    // Must be read before RecordCompletion adds this task to the list.
    const bool endsWithPlayArrow = _completedTasks.size() < TasksEndingWithPlayArrow;
    const std::vector<int> worldItemIds = KnownWorldItemIds(*completeTask);
    IWorldItem* firstItem = worldItemIds.empty() ? nullptr : Surroundings::FindWorldItem(worldItemIds.front());

    // Set before DisplayItemOnceInView, which without a camera or a known item reveals this task
    // immediately.
    _lastCompletedTask = completeTask;
    RecordCompletion(completeTask, worldItemIds);
    HideBoard();
    DisplayItemOnceInView(firstItem);
    AnalyticsController::Notify(&AnalyticsController::OnTaskCompleted);

    if (!endsWithPlayArrow || !firstItem) {
        return;
    }
    if (firstItem->IsWorldProducer()) {
        Log::Info("Is world producer, don't show play arrow");
    } else {
        IBoardView::OnWorldQuestCompleteAction().Add(this, &TaskController::ShowPlayArrow);
    }
}

void TaskController::RecordCompletion(const TaskDataPtr& task, const std::vector<int>& worldItemIds) {
    std::erase(_availableTasks, task);
    Lists::AppendOnce(_completedTasks, task);
    SaveData();
    if (IWorldMap* world = Surroundings::Current().World.Get()) {
        world->StoreWorldItems(worldItemIds);
    }
}

void TaskController::DisplayItemOnceInView(IWorldItem* firstItem) {
    IWorldCamera* camera = Surroundings::Current().Camera.Get();
    if (!camera || !firstItem) {
        DisplayItem();
        return;
    }
    // Subscribing before the move starts means that even a move that ends at once is noticed.
    camera->OnCameraMoveFinished.Add(this, &TaskController::DisplayItem);
    firstItem->LookAtItem(false);
}

void TaskController::DisplayItem() {
    if (IWorldCamera* camera = Surroundings::Current().Camera.Get()) {
        camera->OnCameraMoveFinished.Remove(this, &TaskController::DisplayItem);
    }
    // Emptying the member first makes the reveal happen once, even if DisplayItem is called again
    // during it.
    if (const TaskDataPtr task = std::exchange(_lastCompletedTask, nullptr)) {
        RevealWorldItems(*task);
        UpdateBadge(HasCompletableTask());
    }
}

void TaskController::ShowPlayArrow() {
    // Removes itself first, so one purchase leads to one arrow.
    IBoardView::OnWorldQuestCompleteAction().Remove(this, &TaskController::ShowPlayArrow);
    if (IMergeTutorial* tutorial = Surroundings::Current().Tutorial.Get()) {
        tutorial->ShowPlayArrowAfterTaskComplete();
    }
}

} // namespace Bramblewick::MergePackage
