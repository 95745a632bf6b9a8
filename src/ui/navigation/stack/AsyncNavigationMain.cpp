/*
 * Creates the navigation system from its template once, and gives the scene switcher inside it the
 * first view to open. The flag lives in a service and not in the component, so a later copy sees
 * it in `OnCreated` and destroys its own object before instantiating anything.
 */
#include "ui/navigation/stack/AsyncNavigationMain.h"

#include "ui/navigation/views/SceneSwitcherView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

struct Bootstrap {
    bool Initiated = false;
};

} // namespace

void AsyncNavigationMain::Describe(Fields<AsyncNavigationMain>& fields) {
    fields.Add("navigationSystemTemplate", &AsyncNavigationMain::_navigationSystemTemplate)
        .Add("preferredViewHandle", &AsyncNavigationMain::_preferredViewHandle);
}

bool AsyncNavigationMain::Initiated() {
    return Service<Bootstrap>().Initiated;
}

void AsyncNavigationMain::OnCreated() {
    if (Initiated()) {
        Destroy(Ref(&Object()));
        return;
    }
    const Ref<SceneSwitcherView> switcher =
        Instantiate(_navigationSystemTemplate)->GetInDescendants<SceneSwitcherView>();
    // A start-up step that failed at once may have asked for the force-upgrade view by now.
    if (switcher && !switcher->IsForcingUpgrade()) {
        switcher->SetNextScene(_preferredViewHandle);
    }
    // Set after the instantiation, so an exception there leaves the flag false.
    Service<Bootstrap>().Initiated = true;
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
