#pragma once

#include "ui/navigation/handles/ViewControllerHandle.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Base of all that handles and the navigation's lookups find: navigable views, and handle views beside the stack.
class BaseHandleView : public Component {
public:
    /// Makes the view known to its handle and to the navigation. Only the first call acts.
    virtual void RegisterInstance() = 0;

protected:
    BaseHandleView() = default;

    /// The handle may be null.
    void RegisterWith(const ViewHandlePtr& handle);
    void UnregisterFrom(const ViewHandlePtr& handle);

private:
    bool _instanceRegistered = false;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
