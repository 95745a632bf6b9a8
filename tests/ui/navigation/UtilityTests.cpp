/*
 * Checks the helpers around the navigation system: singletons, asset maps, the routine runner,
 * field reflection and layout arithmetic. Tests that need a scene or assets use the navigation
 * fixture, while pure calculations are plain tests. Types are registered with TypeRegistry before
 * any template or asset names them, because the JSON refers to them by that name.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "ui/navigation/toolkit/CanvasScalerUtils.h"
#include "ui/navigation/toolkit/ColorExtensions.h"
#include "ui/navigation/toolkit/JovPalette.h"
#include "ui/navigation/toolkit/Padding.h"
#include "ui/navigation/toolkit/RectTransformUtils.h"
#include "ui/navigation/toolkit/RoundedCorners.h"
#include "ui/navigation/toolkit/ScreenUtils.h"
#include "ui/navigation/utils/AssetMap.h"
#include "ui/navigation/utils/ReflectionUtils.h"
#include "ui/navigation/utils/RoutineRunner.h"
#include "ui/navigation/utils/Singleton.h"
#include "ui/navigation/utils/StringExtensions.h"

namespace Bramblewick::Jov::Core::Utils {

namespace {

using testing::ElementsAre;

using UtilityTest = AsyncNavigationSystem::NavigationTest;

class Weathervane : public Singleton::Singleton<Weathervane> {};
class PriceMap : public AssetMap<std::string, int> {};

// Waits before each increment, so a routine stopped before its first resumption leaves the counter
// at 0. The counter belongs to the caller and must outlive the routine.
Routine Count(int* frames) {
    for (; *frames < 3; ++*frames) {
        co_await NextFrame();
    }
}

TEST_F(UtilityTest, ASingletonComesFromItsTemplateAndDestroysRivals) {
    TypeRegistry::Add<Weathervane>("Weathervane");
    EXPECT_THROW(Weathervane::Instance(), Singleton::SingletonException);
    // A template without the component is as much an error as no template at all. The next Parse
    // replaces it under the same name.
    Templates::Parse("{}", "Weathervane");
    EXPECT_THROW(Weathervane::Instance(), Singleton::SingletonException);

    Templates::Parse(R"({"components": [{"type": "Weathervane"}]})", "Weathervane");
    const Ref<Weathervane> first = Weathervane::Instance();
    EXPECT_EQ(first->Object().Name(), "Core-Weathervane");
    // The rival is destroyed during its creation, so the returned reference is already null and
    // the first instance stays in charge.
    EXPECT_FALSE(Instantiate(Templates::Load("Weathervane")));
    EXPECT_EQ(Weathervane::Instance(), first);

    DestroyNow(Ref(&first->Object()));
    EXPECT_EQ(Weathervane::Instance()->Object().Tag(), "Core-Weathervane");
}

TEST_F(UtilityTest, AnAssetMapSkipsBadPairs) {
    TypeRegistry::Add<PriceMap>("PriceMap");
    Assets::Provide("Prices", R"({"type": "PriceMap", "keys": ["a", null, "b", "a", "c"], "values": [1, 9, 2, 3]})");
    const auto map = Assets::Load<PriceMap>("Prices");
    // Keys and values pair up by position: the null key drops 9, the second a loses to the first
    // so 3 is ignored, and c has no value and gives 0.
    EXPECT_THAT((std::vector{map->GetValue("a"), map->GetValue("b"), map->GetValue("c")}), ElementsAre(1, 2, 0));
    EXPECT_THROW(static_cast<void>(map->GetValue(std::nullopt)), std::invalid_argument);

    const IAssetMap& untyped = *map;
    EXPECT_EQ(std::any_cast<int>(untyped.GetValue(std::string("b"))), 2);
    // Through the untyped interface a key of the wrong type gives an empty result and does not
    // throw.
    EXPECT_FALSE(untyped.GetValue(7).has_value());
    // Values returns the raw list, including the entries whose pairs were skipped.
    EXPECT_EQ(untyped.Values().size(), 4);
}

TEST_F(UtilityTest, TheRoutineRunnerReplacesKeyedRoutinesAndEndsWithItsObject) {
    int replaced = 0;
    int finished = 0;
    RoutineRunner::Run(Count(&replaced), "count");
    // The same key replaces the first routine before it has counted a single frame.
    RoutineRunner::Run(Count(&finished), "count");
    RunFrames(10);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(finished, 3);
    // The key still counts as running after its routine has finished, and only Stop releases it.
    EXPECT_TRUE(RoutineRunner::IsRunning("count"));
    RoutineRunner::Stop("count");
    EXPECT_FALSE(RoutineRunner::IsRunning("count"));

    DestroyNow(Scenes::FindByTag("Core-RoutineRunner"));
    // With the runner's object gone, a new routine is refused and no second runner is created.
    EXPECT_FALSE(RoutineRunner::Run(Count(&replaced), "count"));
    EXPECT_FALSE(Scenes::Find<RoutineRunner>());
}

struct Marked {};

// Covers each case of the visit: a plain int, a field without the mark, a filled and an empty
// optional, and a marked field of another type.
struct Recipe {
    int Eggs = 2;
    int Unmarked = 9;
    std::optional<int> Cups = 3;
    std::optional<int> Spoons;
    std::string Name;

    static void Describe(Fields<Recipe>& fields) {
        // With applies to the field added just before it, so Unmarked gets no mark.
        fields.Add("Eggs", &Recipe::Eggs).With(Marked()).Add("Unmarked", &Recipe::Unmarked);
        fields.Add("Cups", &Recipe::Cups).With(Marked()).Add("Spoons", &Recipe::Spoons).With(Marked());
        fields.Add("Name", &Recipe::Name).With(Marked()).With(ReflectionUtils::NonPublicAttribute());
    }
};

TEST(ReflectionUtilsTest, VisitsMarkedValuesInOrderAndReportsTheRest) {
    std::vector<std::string> seen;
    ReflectionUtils::ProcessValues<Marked, int>(
        Recipe(), [&](int value) { seen.push_back(std::to_string(value)); },
        [&](const Field& field) { seen.push_back(field.Name); });
    // Eggs and the filled Cups arrive as values. The empty Spoons and the string Name go to the
    // second callback, and Unmarked is passed over.
    EXPECT_THAT(seen, ElementsAre("2", "3", "Spoons", "Name"));
    // Of the five fields only Name carries the non-public attribute, which leaves 4.
    EXPECT_EQ(ReflectionUtils::GetFields(Recipe(), ReflectionUtils::BindingFlags::Public).size(), 4);
}

TEST(ToolkitTest, EscapingScalingAndClampingGiveTheirKnownValues) {
    EXPECT_EQ(StringExtensions::Escape("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(ColorExtensions::TryParseAsColor("", JovPalette::Pink), JovPalette::Pink);
    // Match 0 uses the width ratio 1080 / 1080 = 1, and match 1 would use the height ratio 2340 /
    // 1920 = 1.21875. Half way gives its square root, about 1.10397, and 2 is clamped to 1.
    for (const auto& [match, scale] : {std::pair{0.0f, 1.0f}, {0.5f, 1.1039701f}, {2.0f, 1.21875f}}) {
        EXPECT_NEAR(CanvasScalerUtils::GetScaleFactor(1080, 2340, 1080, 1920, match), scale, 1e-5);
    }
    // A margin of 0.1 on both sides leaves 80 percent of the space: 720 is raised to the minimum
    // 750, 800 stays, and 960 is cut to the maximum 864.
    for (const auto& [space, side] : {std::pair{900.0f, 750.0f}, {1000.0f, 800.0f}, {1200.0f, 864.0f}}) {
        EXPECT_NEAR(RectTransformUtils::ClampRectSideSizeWithMargin(space, 864, 750, 0.1f), side, 1e-3);
    }
    EXPECT_EQ((Padding{.Left = 1, .Top = 3}.ToRectOffset()), (Insets{.Left = 1, .Top = 3}));
}

TEST_F(UtilityTest, ToolkitComponentsFitTheSafeAreaTheirParentAndTheirRadii) {
    Screen::SetSize(1080, 2000);
    Screen::SetSafeInsets(0, 150, 0, 50);
    const auto canvas = Spawn(R"({"components": [{"type": "Canvas", "match": 0}], "children": [
        {"name": "Safe", "stretch": 0, "components": [{"type": "ApplySafeArea"}]},
        {"name": "Sideways", "stretch": 0, "components": [{"type": "ApplySafeArea", "correctY": false}]},
        {"name": "Panel", "components": [{"type": "PreserveSize", "minHeight": 1000}]},
        {"name": "Picture", "components": [{"type": "Image", "sprite": "ui/pill"}, {"type": "RoundedCorners", "radiuses": [1, 2, 3, 4]},
            {"type": "ResizeRawImageToParent", "parentRectTransform": "..", "rectTransform": ".", "rawImage": "."}]}]})");
    RunFrames(2);

    // The insets take 150 + 50 from the height of 2000. With correctY off, the second object keeps
    // the full height.
    EXPECT_NEAR(canvas->Find("Safe")->Size().y, 1800, 0.01);
    EXPECT_NEAR(canvas->Find("Sideways")->Size().y, 2000, 0.01);
    // The width is 80 percent of 1080, and the height of 1440 stays above the minimum of 1000.
    EXPECT_NEAR(canvas->Find("Panel")->Size().x, 864, 0.01);
    EXPECT_NEAR(canvas->Find("Panel")->Size().y, 1440, 0.01);
    EXPECT_EQ(canvas->Find("Picture")->Size(), Vec2(1080, 540));
    EXPECT_EQ(canvas->Find("Picture")->Get<Image>()->Corners, Vec4(1, 2, 3, 4));
    EXPECT_EQ(ScreenUtils::GetSafeArea(true, 0).Max().y, 2000);
}

} // namespace

} // namespace Bramblewick::Jov::Core::Utils
