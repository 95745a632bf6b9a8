#pragma once

#include "game/popups/PopUp.h"

namespace Bramblewick {

namespace MergePackage {
class TaskController;
}

class ScrollView;
class TaskItem;

/// Lists the tasks that are available when it is created.
class TaskPopup : public PopUp {
public:
    static void Describe(Fields<TaskPopup>& fields);

protected:
    void OnCreated() override;

private:
    Routine ScrollToTop();

    Ref<SceneObject> _taskItemTemplate;
    Ref<ScrollView> _scrollRect;
    Ref<SceneObject> _taskItemHolder;
    Ref<MergePackage::TaskController> _taskController;
    std::vector<Ref<TaskItem>> _taskItems;
};

} // namespace Bramblewick
