/*
 * Calls RegisterInstance on each listed view when created. The view's own later call then returns
 * early, so the order does not matter.
 */
#include "ui/navigation/handles/ViewInstanceCaller.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void ViewInstanceCaller::Describe(Fields<ViewInstanceCaller>& fields) {
    fields.Add("viewsToTrigger", &ViewInstanceCaller::_viewsToTrigger);
}

void ViewInstanceCaller::OnCreated() {
    for (const Ref<BaseHandleView>& view : _viewsToTrigger) {
        view->RegisterInstance();
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
