#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/model/config/BWSettingsData.h"
#include "merge/view/VisualController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"
#include "merge/view/orders/OrderVisualController.h"
#include "support/engine/Player.h"
#include "support/merge/model/BoardTest.h"

namespace Bramblewick::MergePackage {

/// The shipped board screen and tuning values on the model's test board. Every item has a picture of its own, and its
/// key for a name. Energy regenerates up to 100.
class BoardViewTest : public BoardTest {
protected:
    BoardViewTest();

    /// Starts a run as `Start` does, with empty cells added up to 7 by 9, and slides the board in.
    void Open(Rows rows);
    /// Binds the views and starts a run from what is stored, as the host does.
    void StartRun();
    /// Starts a run on the hidden board.
    void OnRestarted() override;
    /// Lets moves, pops and slides end.
    void Settle() { Wait(1); }

    [[nodiscard]] Ref<CellItemController> View(int x, int y) const { return Grid->GetCellItemController(x, y); }
    /// The middle of a cell, in pixels.
    [[nodiscard]] Vec2 Pixel(int x, int y) const { return Grid->GetCellAt(x, y)->Object().WorldPosition(); }
    void TapCell(int x, int y) { Hand.TapAt(Pixel(x, y)); }
    void DragCell(Vec2i from, Vec2i to) { Hand.DragAt(Pixel(from.x, from.y), Pixel(to.x, to.y), 4); }

    /// The image of a child of the item view on a cell.
    [[nodiscard]] Ref<Image> PartOf(int x, int y, const char* child) const;
    [[nodiscard]] bool Shows(int x, int y, const char* child) const;
    /// The key of the item whose picture an image shows; "." when it is switched off.
    [[nodiscard]] static std::string KeyOn(const Ref<Image>& image);
    [[nodiscard]] std::string Shown(int x, int y) const { return KeyOn(PartOf(x, y, "Icon")); }
    /// Every view shows its cell's item, and every item rests at home, full size.
    void ExpectViewsMatchModel() const;

    [[nodiscard]] static BWSettingsData& Tuning();

    Player Hand{*this};
    Ref<SceneObject> Root;
    Ref<VisualController> Visual;
    Ref<BoardController> Grid;
    Ref<OrderVisualController> Strip;

private:
    void BuildScreen();
    void InstallIcons() const;

    Rows _rows;
};

} // namespace Bramblewick::MergePackage
