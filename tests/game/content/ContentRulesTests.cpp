/*
 * Runs all content rules, first on the data as it stands, where no breach may appear, then on data
 * with deliberate slips, where each slip must lead to its report. ExpectReported writes every slip
 * of a test before it checks once, so slips in one list must not hide each other's reports.
 * Breaches builds a new Content on each call and thus sees the files as they are then.
 */
#include "engine/data/AssetFiles.h"
#include "game/Registration.h"
#include "game/content/Content.h"
#include "support/engine/EngineTest.h"
#include "ui/navigation/Registration.h"

namespace Bramblewick {
namespace {

const std::string Chains = "data/Chains.json";
const std::string Board = "data/BoardConfiguration.json";
const std::string Orders = "data/OrdersConfig.json";
const std::string Tasks = "data/TasksConfig.json";
const std::string Garden = "templates/World/CottageGarden.json";

class ContentRulesTest : public EngineTest {
protected:
    struct Slip {
        std::string File;
        /// Its first occurrence in the file's compact form is replaced.
        std::string Right;
        // Must leave the file valid JSON, since the text is parsed again when the rules run.
        std::string Wrong;
        std::string Report;
    };

    // Content builds the game scene from its data, so the component types have to be registered
    // before the first one is made.
    ContentRulesTest() {
        RegisterNavigationTypes();
        RegisterGameTypes();
    }

    static std::vector<std::string> Breaches() {
        Content content;
        CheckBoardData(content);
        CheckOrdersAndTasks(content);
        CheckScenes(content);
        return content.Breaches;
    }

    /// Makes all the slips at once.
    void ExpectReported(const std::vector<Slip>& slips) {
        for (const Slip& slip : slips) {
            // The file is read anew for each slip, so several slips in one file add up. The text
            // to replace must be spelled as dump writes it, without blanks between tokens.
            std::string text = AssetFiles::ReadJson(slip.File).Value().dump();
            // Without a match, find would return npos and replace would throw; the assertion names
            // the lost text instead.
            ASSERT_THAT(text, testing::HasSubstr(slip.Right));
            WriteAsset(slip.File, text.replace(text.find(slip.Right), slip.Right.size(), slip.Wrong));
            Restart();
        }
        const std::vector<std::string> breaches = Breaches();
        for (const Slip& slip : slips) {
            // Only part of one breach has to match, and further breaches are allowed, because one
            // slip can break several rules.
            EXPECT_THAT(breaches, testing::Contains(testing::HasSubstr(slip.Report)));
        }
    }
};

TEST_F(ContentRulesTest, TheShippedDataBreaksNoRule) {
    // Each breach becomes a failure of its own, so one run lists them all.
    for (const std::string& breach : Breaches()) {
        ADD_FAILURE() << "assets/" << breach;
    }
}

TEST_F(ContentRulesTest, SlipsAreReportedWithFileAndKey) {
    // A report may name another file than the slip: emptying a task's RequiredItemIds breaks a
    // rule about the orders of level 1. In the first slip the item at index 1 gets Level 2, so the
    // index rule reports it.
    ExpectReported({
        {Chains, R"("Level":1)", R"("Level":2)", Chains + ": GardenShed__1: Level"},
        {Chains, R"("CanBeDeleted":false)", R"("CanBeDeleted":true)", Chains + ": GardenShed__0: a lasting producer"},
        {Board, "Honey__2", "Honey__4", Board + ": cell 2,0: it opens only"},
        {Orders, R"("WorldObjectID":105)", R"("WorldObjectID":106)", Orders + ": CottageGarden_VegetablePatch: its"},
        {Orders, R"("Flowers__3")", R"("Flowers__1")", Orders + ": CottageGarden_TulipBed: an opening order"},
        {Orders, R"("ChainKey":"Apples")", R"("ChainKey":"Honey")", Orders + ": level 1, Honey: a world producer"},
        {Tasks, R"("RequiredItemIds":[1])", R"("RequiredItemIds":[])", Orders + ": level 1: MaxSimultaneousOrders"},
        {Tasks, R"("RequiredItemIds":[509])", R"("RequiredItemIds":[510])", Tasks + ": FestivalGreen_Balloon: its"},
        {Tasks, R"("CoinCost":25)", R"("CoinCost":10)", Tasks + ": CottageGarden_AppleTree: the first order"},
        {Garden, R"("ID":102)", R"("ID":101)", Garden + ": DaisyRing: the ID is taken"},
        {Garden, "[-2.75,0,0.2]", "[-2.75,1,0.2]", Garden + ": TulipBed: its camera target"},
        {"templates/Tutorial/Hint.json", R"("blocksHits":false)", R"("blocksHits":true)",
         "templates/Game/Tutorial.json: _produceTutorial"},
        {"templates/Popups/Task.json", "DismissPopup", "HidePopup", "templates/Popups/Task.json: onClick"},
        {"templates/Board/Item.json", R"([1,0,"InQuad"])", "[1,1]", "Item.json: curvedMovementAnimationCurve"},
        {"templates/Board/BoardScreen.json", R"("name":"BoardScreen")", R"("name":"BoardScreen","scale":2)",
         "BoardScreen.json: InputController"},
        {"templates/Board/InventorySlot.json", R"("removeItemButton":"Remove")", R"("removeItemButton":"Info")",
         "InventorySlot.json: removeItemButton"},
        {"templates/Rating/Star.json", R"(,"clips/rating/RateStarHide")", "",
         "templates/Rating/RateUsView.json: _starAnimation 3: RateStarHide"},
    });
}

TEST_F(ContentRulesTest, AProducerThatCannotBeMadeIsReportedAtTheOrdersThatNeedIt) {
    // The board's state is JSON text inside a JSON string, so its quotes appear with backslashes
    // in the dump and in this pattern.
    ExpectReported({{Board, R"(Pantry__0\",\"IsLocked\":true)", R"(Tea__0\",\"IsLocked\":true)",
                     Orders + ": BakeryLane_BunCart: no producer"}});
}

} // namespace
} // namespace Bramblewick
