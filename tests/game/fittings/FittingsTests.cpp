/*
 * Spawns game templates after setting facts about the screen or the device, then checks the drag
 * threshold, the notch covers and the hover queries of the input module.
 */
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "game/fittings/BramblewickInputModule.h"
#include "support/game/GameSceneTest.h"

namespace Bramblewick {
namespace {

using FittingsTest = GameSceneTest;

TEST_F(FittingsTest, TheDragThresholdGrowsWithTheDensityButNeverShrinks) {
    // The rows fit a sixteenth of the density, cut to a whole number and held at 10 or more: 250 /
    // 16 is 15.6 and gives 15, while 120 / 16 is 7.5 and gives 10.
    for (const auto& [density, threshold] : {std::pair{480.0f, 30}, {250.0f, 15}, {120.0f, 10}, {0.0f, 10}}) {
        Screen::SetDensity(density);
        EXPECT_EQ(Spawn(R"({"template": "Game/Input"})")->Get<EventSystem>()->DragThreshold, threshold) << density;
    }
}

TEST_F(FittingsTest, NotchCoversFollowTheSafeAreaExceptOnATablet) {
    const Ref<SceneObject> covers = Spawn(R"({"template": "Game/NotchCovers"})");
    // The covers are switched off and on because they decide at the moment they are enabled.
    const auto shownWhenEnabled = [&] {
        covers->SetActive(false);
        covers->SetActive(true);
        return covers->Find("Top")->Active();
    };
    EXPECT_FALSE(shownWhenEnabled());

    Screen::SetSafeInsets(0, 44, 0, 0);
    ExpectError("Enabling notches, safe area height: 916, screen height: 960");
    EXPECT_TRUE(shownWhenEnabled());
    EXPECT_TRUE(shownWhenEnabled());
    // The covers were enabled twice with the inset, yet the error is logged once.
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);

    // The inset stays set, so the model alone hides the covers.
    Device::SetFacts({.Model = "iPad8,1"});
    EXPECT_FALSE(shownWhenEnabled());
}

TEST_F(FittingsTest, TheInputModuleKnowsWhatThePointerIsOver) {
    const auto input = Spawn(R"({"template": "Game/Input"})")->Get<BramblewickInputModule>();
    const auto canvas = Spawn(R"({"template": "Ui/Canvas", "children": [{"name": "Ok", "template": "Ui/Button"}]})");
    EXPECT_FALSE(input->GetHovered());
    EXPECT_TRUE(input->GetAllHovered().empty());
    Hand.Press("Ok");
    EXPECT_EQ(input->GetHovered(), canvas->Find("Ok"));
    EXPECT_THAT(input->GetAllHovered(), testing::ElementsAre(canvas->Find("Ok"), canvas));
}

} // namespace
} // namespace Bramblewick
