/*
 * Builds one row for each task available at creation and scrolls the list to its top a frame
 * later. The rows are a snapshot: a task that becomes available afterwards does not appear in an
 * open popup.
 */
#include "game/popups/TaskPopup.h"

#include "engine/ui/controls/ScrollView.h"
#include "game/popups/TaskItem.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick {

void TaskPopup::Describe(Fields<TaskPopup>& fields) {
    fields.Inherit<PopUp>()
        .Add("_taskItemTemplate", &TaskPopup::_taskItemTemplate)
        .Add("_scrollRect", &TaskPopup::_scrollRect)
        .Add("_taskItemHolder", &TaskPopup::_taskItemHolder);
}

void TaskPopup::OnCreated() {
    _taskController = MergePackage::Surroundings::HostedController().TaskController();
    for (const MergePackage::TaskDataPtr& task : _taskController->AvailableTasks()) {
        const Ref<TaskItem> row = Instantiate(_taskItemTemplate, _taskItemHolder)->Get<TaskItem>();
        row->Init(task);
        _taskItems.push_back(row);
    }
    StartRoutine(ScrollToTop());
}

Routine TaskPopup::ScrollToTop() {
    co_await NextFrame();
    // Vertically, 1 is the top of the list.
    _scrollRect->SetNormalizedPosition({0, 1});
    _scrollRect->Content()->SetAnchoredPosition({0, 0});
}

} // namespace Bramblewick
