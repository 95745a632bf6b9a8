/*
 * Supplies the page type and the three page handles of a tabbed scene. A page waits for its
 * button, pushes a question and starts over, until it is told to pop.
 */
#include "support/ui/navigation/TabbedApp.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "ui/navigation/actions/ViewActions.h"
#include "ui/navigation/tabs/BaseTabView.h"
#include "ui/navigation/views/AcceptView.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {
namespace {

/// Its action allows no deep links.
class AskingPage : public BaseTabView {
public:
    Async<std::any> Behaviour() override {
        while (!PopSignal()) {
            // Made anew in each round, because NextClick covers one click and is tied to the token
            // of these actions. The view to push is looked up only when the action runs.
            ViewActions actions(CancelToken(), ViewPath(), false, false);
            const auto ask = [] { return AsyncNavigation::GetView<AcceptView>()->Push(); };
            actions.AddAction(Object().Find("Ask")->Get<Button>()->NextClick(actions.Token()), ask, "Ask");
            co_await actions.RunAsync();
        }
        co_return {};
    }
};

} // namespace

void PrepareTabbedApp() {
    TypeRegistry::Add<AskingPage>("AskingPage");
    for (const std::string page : {"Page0", "Page1", "Page2"}) {
        Assets::Create<ViewControllerHandle>("TabbedApp/" + page);
    }
}

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
