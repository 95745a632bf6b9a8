/*
 * Puts the board screen on top of the model fixture and reads item keys back from the pictures it
 * shows. Open fills the rows up to the full grid, installs the icons, starts a run and taps the
 * board open. StartRun initialises the views before PlayMerge, so that they are ready when the
 * controller begins. A restart rebuilds the scene and the screen and starts the run again, but
 * leaves out the tap.
 */
#include "support/merge/view/BoardViewTest.h"

#include "engine/data/Assets.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/model/config/SettingsController.h"
#include "merge/view/IBoardHost.h"
#include "merge/view/Registration.h"
#include "merge/view/currency/CurrenciesController.h"
#include "merge/view/effects/MergeEffectController.h"
#include "merge/view/effects/MergeSuggestions.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/inventory/InventoryVisual.h"
#include "merge/view/panels/BottomPanelController.h"
#include "merge/view/panels/UpperPanelController.h"

namespace Bramblewick::MergePackage {
namespace {

using Configuration::Assets::IconsAsset;

constexpr int Columns = 7;
constexpr int RowCount = 9;

// Each item needs a picture of its own, because KeyOn goes from the picture back to the key and
// takes the first match. Each key must also be in a chain of BoardTest, or the constructor throws.
constexpr std::pair<const char*, const char*> Pictures[] = {
    {"wheat", "items/bread/0"}, {"dough", "items/bread/1"}, {"bread", "items/bread/4"},  {"pie", "items/bread/5"},
    {"twig", "items/timber/0"}, {"log", "items/timber/1"},  {"plank", "items/timber/2"}, {"mill", "items/pantry/3"},
    {"sack", "items/pantry/0"}, {"coin", "items/coins/0"},  {"bolt", "items/energy/0"},  {"gem", "items/gems/0"}};

Sprite SpriteNamed(const std::string& name) {
    // A sprite is read from a JSON string, so the name is put in quotes; it must not hold quotes
    // or backslashes itself.
    return FromJson<Sprite>('"' + name + '"');
}

// Passes the host calls on to FakeGame, so model and views share one player state and one save,
// and adds the currency bar that FakeGame does not have.
class ViewHost final : public Component, public IBoardHost {
public:
    ViewHost(Ref<FakeGame> game, Ref<MergePackage::CurrenciesController> bar)
        : _game(std::move(game)), _bar(std::move(bar)) {}

    MergePackage::MergeController* MergeController() const override { return _game->MergeController(); }
    const MergePackage::PlayerState& PlayerState() const override { return _game->Player; }
    void UpdatePlayerLevel(int newLevel) override { _game->UpdatePlayerLevel(newLevel); }
    void SaveBoardState() override { _game->SaveBoardState(); }
    int StartEnergy() const override { return 100; }
    MergePackage::CurrenciesController* CurrenciesController() const override { return _bar.Get(); }

private:
    Ref<FakeGame> _game;
    Ref<MergePackage::CurrenciesController> _bar;
};

} // namespace

BoardViewTest::BoardViewTest() {
    for (const auto& [key, picture] : Pictures) {
        Config(key).Name = key;
    }
    // Must come before BuildScreen, which spawns components by their type names. The base
    // constructor has run by now, so Merge and Game already exist.
    RegisterMergeViewTypes();
    BuildScreen();
}

void BoardViewTest::BuildScreen() {
    Root = Spawn(R"({"template": "Ui/Canvas", "children": [{"template": "Board/BoardScreen"}],
                    "components": [{"type": "SettingsController", "_settingsData": "BWSettingsData"}]})")
               ->Find("BoardScreen");
    Visual = Root->Get<VisualController>();
    Grid = Root->GetInDescendants<BoardController>();
    Strip = Root->GetInDescendants<OrderVisualController>();
    // The board controller of the screen takes the place of FakeGame as the board view, and the
    // next line does the same for the host. The camera, popups and tutorial stay with the fakes.
    RecordTypeOf<MergeController>().FindField("_boardController")->Set(Merge.Get(), Ref<IBoardView>(Grid));
    Surroundings::Current().Host = Root->Add<ViewHost>(Game, Root->GetInDescendants<CurrenciesController>());
}

void BoardViewTest::InstallIcons() const {
    const auto icons = Assets::Load<IconsAsset>(AssetSpriteProvider::ICONS_ASSET_PATH);
    for (const auto& [key, picture] : Pictures) {
        // The name matches the IconName that BoardTest gives its items, such as "wheat-icon". The
        // loaded asset is changed in place, which relies on later loads giving the same object.
        icons->IconsConfig.push_back({std::string(key) + "-icon", SpriteNamed(picture)});
    }
}

void BoardViewTest::Open(Rows rows) {
    // Missing rows are filled with empty ones, and rows beyond the ninth are cut off.
    rows.resize(RowCount, ".");
    for (std::string& row : rows) {
        // Cells are counted by the spaces between them: seven cells have six. "wheat" alone
        // therefore gains six empty cells, and a doubled space would leave the row a cell short.
        while (std::ranges::count(row, ' ') < Columns - 1) {
            row += " .";
        }
    }
    _rows = std::move(rows);
    InstallIcons();
    StartRun();
    RunFrames(6);
    Hand.Tap("ShowBoardButton");
    Settle();
}

void BoardViewTest::StartRun() {
    InstallAssets(_rows);
    // Has to follow InstallAssets, which creates the board configuration and would otherwise leave
    // these names out.
    Assets::Load<Configuration::Assets::BoardConfigAsset>("BoardConfiguration")->BoardConfig.VisualData = {
        "EvenTile", "OddTile", "Selection", "LevelLock", "Cobweb", "Grass", "Bramble", "OrderPartial", "OrderComplete"};

    const auto icons = std::make_shared<AssetSpriteProvider>();
    Visual->Initialise(*Merge);
    Root->Get<InventoryVisual>()->Initialise(*Visual, icons);
    Root->Get<UpperPanelController>()->Initialise(*Visual, icons);
    Root->GetInDescendants<BottomPanelController>()->Initialise(*Visual, icons);
    // The panel may be hidden at this point, so the search has to include inactive objects.
    Root->GetInDescendants<MergeInfoPanel>(Inactive::Include)->Initialise(*Visual);
    Root->Get<MergeSuggestions>()->Initialise(*Visual);
    Root->GetInDescendants<CurrenciesController>()->Initialise(Visual->EventDistributor());
    Root->Get<MergeEffectController>()->Initialise(*Visual);
    Strip->Initialise(*Visual, icons, *Merge);

    const PlayerState player = Game->Player = PlayerState::Load().value_or(NewPlayer);
    // Makes NewPlayer a stored record, so that a restart loads this player.
    player.Store();
    // No callbacks are passed, so sounds and analytics events are not recorded in these tests.
    Result =
        Merge->PlayMerge({player.CurrentLevel, player.CurrentEnergy, player.CurrentCoins, Gems}, {}, SaveText(), {});
}

void BoardViewTest::OnRestarted() {
    // BuildScreen takes the new Merge and Game from here, so the order of the two calls matters.
    BuildScene();
    BuildScreen();
    InstallIcons();
    StartRun();
    RunFrames(6);
}

Ref<Image> BoardViewTest::PartOf(int x, int y, const char* child) const {
    return View(x, y)->Object().Find(child)->Get<Image>();
}

bool BoardViewTest::Shows(int x, int y, const char* child) const {
    const auto part = View(x, y)->Object().Find(child);
    // A part without an image counts as shown when it is active; one with an image must have it
    // enabled as well.
    return part->ActiveInHierarchy() && (!part->Get<Image>() || part->Get<Image>()->Enabled());
}

// Gives "." for a hidden image and "?" for a picture outside the table, so an unexpected picture
// never passes for an empty cell.
std::string BoardViewTest::KeyOn(const Ref<Image>& image) {
    if (!image->IsActiveAndEnabled()) {
        return ".";
    }
    const auto found = std::ranges::find_if(
        Pictures, [&](const auto& entry) { return SpriteNamed(entry.second) == image->GetSprite(); });
    return found != std::end(Pictures) ? found->first : "?";
}

// Meant for a board at rest: a scale other than 1 or an item away from its cell fails, as either
// would in the middle of an animation. The position is checked only where there is an item, to
// within 0.1.
void BoardViewTest::ExpectViewsMatchModel() const {
    for (const CellPtr& cell : Merge->MergeModel().GetBoard()) {
        const int x = cell->X();
        const int y = cell->Y();
        SCOPED_TRACE(fmt::format("cell {0},{1}", x, y));
        EXPECT_EQ(View(x, y)->GetCell(), cell);
        EXPECT_EQ(Shown(x, y), cell->Item() ? cell->Item()->Config().Key : ".");
        EXPECT_EQ(View(x, y)->Object().LocalScale(), Vec3(1));
        if (cell->Item()) {
            EXPECT_LT(glm::distance(Vec2(View(x, y)->Object().WorldPosition()), Pixel(x, y)), 0.1f);
        }
    }
}

BWSettingsData& BoardViewTest::Tuning() {
    return *Assets::Load<BWSettingsData>("BWSettingsData");
}

} // namespace Bramblewick::MergePackage
