/*
 * Launches a small tabbed app from one link and sends it the others while it runs, then checks
 * that a well-formed link still reaches its page. Frames are run between the links, so a link can
 * arrive while the navigation started by an earlier one is still under way.
 */
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/Standalone.h"
#include "support/ui/navigation/TabbedApp.h"

namespace Bramblewick::Fuzz {
namespace {

using namespace Jov::Core::AsyncNavigationSystem;

struct IdleStep : NavigationAwakeExtension {
    bool DoExecuteBehaviour() override { return false; }
};

class LinkedApp : public Standalone<NavigationTest> {
public:
    void Follow(const std::vector<std::string>& links) {
        PrepareTabbedApp();
        // The assets are created before the scene is loaded, so that they exist when the links are
        // followed.
        for (const std::string step : {"FirstStep", "SecondStep"}) {
            Assets::Create<IdleStep>("TabbedApp/" + step);
        }
        Assets::Create<ViewControllerHandle>("TabbedApp/Upgrade");

        // The launch link has to be set before the scene loads, because the app reads it as it
        // starts.
        Application::SetLaunchUrl(links.front());
        Scenes::LoadNow("TabbedApp");
        RunLongFrames(6);
        for (const std::string& link : std::span(links).subspan(1)) {
            Application::ActivateLink(link);
            RunLongFrames(2);
        }

        // No link may leave the navigation unable to follow the next one.
        RunLongFrames(8);
        Application::ActivateLink("app://SceneSwitcherView/SelectTab:2");
        RunLongFrames(12);
        EXPECT_EQ(Stack(), "SceneSwitcherView/Tabs/Page2");
    }

private:
    // Frames of a quarter of a second cover long transitions cheaply: 12 of them make 3 seconds.
    void RunLongFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrame(0.25f);
        }
    }
};

} // namespace

void DeepLinks(std::string_view input) {
    LinkedApp().Follow(Text::Split(input, '\n'));
}

} // namespace Bramblewick::Fuzz
