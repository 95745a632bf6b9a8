#pragma once

#include "ui/navigation/handles/BaseHandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// A view that is found like a navigable one but never pushed: an overlay, a bar, the parent of template instances.
class HandleView : public BaseHandleView {
public:
    static void Describe(Fields<HandleView>& fields);

    void RegisterInstance() override { RegisterWith(_handle); }

protected:
    void OnCreated() override { RegisterInstance(); }
    void OnDestroyed() override { UnregisterFrom(_handle); }

private:
    ViewHandlePtr _handle;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
