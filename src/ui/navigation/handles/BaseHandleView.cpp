#include "ui/navigation/handles/BaseHandleView.h"

#include "ui/navigation/stack/AsyncNavigation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

void BaseHandleView::RegisterWith(const ViewHandlePtr& handle) {
    if (_instanceRegistered) {
        return;
    }
    if (handle) {
        handle->RegisterInstance(*this);
    }
    if (const Ref<AsyncNavigation> navigation = AsyncNavigation::Instance()) {
        navigation->AddToViews(*this);
    }
    _instanceRegistered = true;
}

void BaseHandleView::UnregisterFrom(const ViewHandlePtr& handle) {
    if (handle) {
        handle->UnregisterInstance(*this);
    }
    // At the end of a run every view would only log that the navigation has gone before it.
    if (Runtime::Current().IsShuttingDown()) {
        return;
    }
    if (const Ref<AsyncNavigation> navigation = AsyncNavigation::Instance()) {
        navigation->RemoveFromViews(*this);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
