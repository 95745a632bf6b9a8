/*
 * Resolves a handle to its live view. A view that has registered itself wins, then an instance
 * made from the template, and a handle without a template falls back on the navigation's lookup by
 * type.
 */
#include "ui/navigation/handles/ViewControllerHandle.h"

#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void ViewControllerHandle::Describe(Fields<ViewControllerHandle>& fields) {
    fields.Add("viewTemplate", &ViewControllerHandle::_viewTemplate)
        .Add("sceneName", &ViewControllerHandle::_sceneName);
}

Ref<Component> ViewControllerHandle::View(const ViewType& type) {
    if (_viewInstance) {
        return type.On(_viewInstance);
    }
    const Ref<AsyncNavigation> navigation = AsyncNavigation::Instance();
    if (!navigation) {
        return nullptr;
    }
    if (!_viewTemplate) {
        return navigation->GetViewController(type);
    }
    // AddToTemplates appends without looking for duplicates, so the test keeps the template listed
    // once.
    if (!navigation->HasViewTemplate(_viewTemplate)) {
        navigation->AddToTemplates(_viewTemplate);
    }
    // Kept until UnregisterInstance clears it, so later calls return early.
    _viewInstance = navigation->GetViewController(type, _viewTemplate);
    return type.On(_viewInstance);
}

void ViewControllerHandleList::Describe(Fields<ViewControllerHandleList>& fields) {
    fields.Add("viewControllerHandles", &ViewControllerHandleList::_viewControllerHandles);
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
