/*
 * Checks how pools hand out, reuse and order cell instances, how clicks travel from a button
 * through its cell to the pool's event and waits, and how one clip is staggered over a pool.
 * PoolOf parses a cell template and spawns a pool for it, and GetInstances then sets how many are
 * in use. Tests run a frame before tapping so that the layout has placed the cells.
 */
#include "support/ui/navigation/NavigationTest.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Templates.h"
#include "support/ui/navigation/ClickableCells.h"
#include "ui/navigation/cells/BaseClickableCell.h"
#include "ui/navigation/cells/ClickableCellInstantiator.h"
#include "ui/navigation/cells/EnumClickableCell.h"
#include "ui/navigation/views/VariableSubAnimation.h"

namespace Bramblewick::Jov::Core::AsyncNavigationSystem {

namespace {

using testing::ElementsAre;
using testing::FloatNear;

enum class Choice { Keep, Sell, Gift };
// The table is deliberately not in the order of the values, and GetAllEnumNames is expected to
// return Keep, Sell, Gift, sorted by value.
EnumTable DescribeEnum(Choice) {
    return {{"Gift", 2}, {"Keep", 0}, {"Sell", 1}};
}

// A type of its own is needed to register the cell for JSON by name and to wait for this kind
// alone.
class ChoiceCell : public EnumClickableCell<Choice> {};

class CellTest : public NavigationTest {
protected:
    static Ref<ClickableCellInstantiator> PoolOf(std::string_view cell) {
        Templates::Parse(cell, "Cell");
        // The layout leaves width and height alone, so cells keep the sizes from their templates.
        return Spawn(R"({"template": "Ui/Canvas", "components": [{"type": "VerticalLayout", "controlWidth": false,
            "controlHeight": false}, {"type": "ClickableCellInstantiator", "template": "@Cell"}]})")
            ->Get<ClickableCellInstantiator>();
    }

    static Ref<ClickableCellInstantiator> PoolOfButtons() {
        return PoolOf(R"({"template": "Ui/Button", "components": [{"type": "BaseClickableCell", "button": "."}]})");
    }
};

TEST_F(CellTest, ResizingReusesInstancesAndOneClickReportsOnce) {
    const auto pool = PoolOfButtons();
    std::vector<size_t> sizes;
    pool->InstancesUpdated.Add(pool.Get(), [&](const auto& active) { sizes.push_back(active.size()); });
    std::vector<Ref<IClickableCell>> clicked;
    pool->onCellClicked.Add(pool.Get(), [&](const Ref<IClickableCell>& cell, int) { clicked.push_back(cell); });
    // A negative amount counts as 0. Growing again to 4 reuses the instances made before, which is
    // why the pool ends with four children.
    for (const int amount : {3, 1, -2, 4}) {
        pool->GetInstances<BaseClickableCell>(amount);
    }
    RunFrame();
    EXPECT_THAT(sizes, ElementsAre(3, 1, 0, 4));
    EXPECT_EQ(pool->Object().ChildCount(), 4);

    // This instance was switched off and on again, so a repeated subscription would show up as a
    // second click.
    const auto cell = pool->GetInstances<BaseClickableCell>().at(2);
    const auto wait = pool->OnCellClickedAsync<BaseClickableCell>({});
    // The pool holds no cell of this type, so the tap must leave this wait open.
    const auto otherKind = pool->OnCellClickedAsync<ChoiceCell>({});
    player.Tap(cell);
    EXPECT_THAT(clicked, ElementsAre(cell));
    EXPECT_EQ(wait.Result(), cell);
    EXPECT_FALSE(otherKind.IsDone());
}

TEST_F(CellTest, SingleChangesKeepTheInstancesInUseFirst) {
    const auto pool = PoolOfButtons();
    EXPECT_FALSE(pool->RemoveInstance(0));
    const auto cells = pool->GetInstances<BaseClickableCell>(3);
    pool->GiveBackInstance(&cells[0]->Object());
    // Giving the same instance back twice has no further effect.
    pool->GiveBackInstance(&cells[0]->Object());
    // An index past the end removes the last instance in use.
    const Ref<SceneObject> removed = pool->RemoveInstance(99);
    EXPECT_EQ(removed, &cells[2]->Object());
    EXPECT_THAT(pool->GetInstances<BaseClickableCell>(), ElementsAre(cells[1]));

    pool->InsertInstance(removed, 0);
    // The instance given back earlier is handed out again before a new one is made, and it joins
    // at the end.
    EXPECT_EQ(pool->GetNewInstance<BaseClickableCell>(), cells[0]);
    EXPECT_THAT(pool->GetInstances<BaseClickableCell>(), ElementsAre(cells[1], cells[2], cells[0]));

    int clicks = 0;
    pool->onCellClicked.Add(pool.Get(), [&clicks](const auto&, int) { ++clicks; });
    RunFrame();
    player.Tap(removed);
    // Removing and inserting a cell must not leave it subscribed twice.
    EXPECT_EQ(clicks, 1);
}

TEST_F(CellTest, AWaitHearsOnlyItsOwnButtonAndEndsWithItsToken) {
    TypeRegistry::Add<ChoiceCell>("ChoiceCell");
    const auto pool = PoolOf(R"({"size": [1000, 200],
        "components": [{"type": "ChoiceCell", "buttonConfig": {"buttons": ["Keep", "Sell"]}}],
        "children": [{"name": "Keep", "template": "Ui/Button", "position": [-250, 0]},
                     {"name": "Sell", "template": "Ui/Button", "position": [250, 0]}]})");
    const auto cell = pool->GetNewInstance<ChoiceCell>();
    RunFrame();
    EXPECT_THAT(cell->GetAllEnumNames(), ElementsAre("Keep", "Sell", "Gift"));
    EXPECT_FALSE(cell->GetButton(Choice::Gift));

    const CancellationSource source;
    // Both waits have to be in place before the tap, since they listen for the click as it
    // happens.
    const auto keep = pool->OnCellClickedAsync<ChoiceCell>(source.Token(), Choice::Keep);
    const auto sell = pool->OnCellClickedAsync<ChoiceCell>(source.Token(), Choice::Sell);
    player.Tap(cell->GetButton(Choice::Sell));
    // The Sell wait already has its result and keeps it, while the Keep wait is still open and
    // becomes cancelled.
    source.Cancel();
    EXPECT_EQ(sell.Result(), cell);
    EXPECT_EQ(keep.Status(), AsyncStatus::Cancelled);
    EXPECT_EQ(pool->OnCellClickedAsync<ChoiceCell>(source.Token()).Status(), AsyncStatus::Cancelled);
    // Finished and cancelled waits alike must take their callbacks off the event.
    EXPECT_TRUE(pool->onCellClicked.Empty());
}

TEST_F(CellTest, UnregisteringTakesOutOneCallbackOfItsOwner) {
    TypeRegistry::Add<ChoiceCell>("ChoiceCell");
    const auto plain = PoolOfButtons()->GetNewInstance<BaseClickableCell>();
    const auto choice = PoolOf(R"({"components": [{"type": "ChoiceCell", "buttonConfig": {"buttons": ["Keep"]}}],
        "children": [{"name": "Keep", "template": "Ui/Button"}]})")
                            ->GetNewInstance<ChoiceCell>();
    RunFrame();
    EXPECT_EQ(ClicksWhileUnregisteringTwice(*plain, *plain->Button()), 1);
    EXPECT_EQ(ClicksWhileUnregisteringTwice(*choice, *choice->GetButton(Choice::Keep)), 1);
}

TEST_F(CellTest, ASubAnimationStaggersAClipOverThePoolsInstances) {
    Templates::Parse(R"({"components": [{"type": "ClipPlayer"}]})", "Element");
    const auto row = Spawn(R"({"components": [
        {"type": "AutoInstantiator", "template": "@Element", "InstancesUpdated": [{"method": "SetElements"}]},
        {"type": "ClipPlayer", "clips": [{"name": "Drive", "tracks": {"VariableSubAnimation.timePosition": [[0, 0], [0.1, 0.5]]}}]},
        {"type": "VariableSubAnimation", "itemOffset": 0.3, "maxOffset": 0.8, "reverseOrder": true, "selectedAnimation": 9,
         "clips": [{"name": "Slide", "tracks": {"position.x": [[0, 0], [1, 1, "Linear"]]}}]}]})");
    // Changing the amount raises InstancesUpdated, which passes the instances to SetElements, so
    // this has to come before Play.
    row->Get<AutoInstantiator>()->GetInstances<ClipPlayer>(4);
    row->Get<ClipPlayer>()->Play();
    EXPECT_EQ(row->Get<VariableSubAnimation>()->CurrentPlayingAnimation()->Name(), "Drive");
    // Drive reaches 0.5 after 0.1 seconds and then holds it, so the exact frame does not matter.
    RunSeconds(0.2f);

    std::vector<float> times;
    for (const auto& element : row->Children()) {
        times.push_back(element->AnchoredPosition().x);
    }
    // Four items at an offset of 0.3 would go past the 0.8 maximum, so the step becomes 0.8 / 4 =
    // 0.2. In reverse order the last element is at 0.5, then 0.3 and 0.1, and the first would be
    // at -0.1 but is held at 0. Slide moves linearly from 0 to 1, so a position equals its time.
    EXPECT_THAT(times, testing::Pointwise(FloatNear(1e-4f), {0.0f, 0.1f, 0.3f, 0.5f}));
}

} // namespace

} // namespace Bramblewick::Jov::Core::AsyncNavigationSystem
