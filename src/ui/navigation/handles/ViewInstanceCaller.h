#pragma once

#include "ui/navigation/handles/BaseHandleView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

/// Registers views ahead of their creation, above all those that start inactive.
class ViewInstanceCaller : public Component {
public:
    static void Describe(Fields<ViewInstanceCaller>& fields);

protected:
    void OnCreated() override;

private:
    std::vector<Ref<BaseHandleView>> _viewsToTrigger;
};

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
