/*
 * Fills the buttons and labels of the bottom panel's variants. Each override of Show first calls
 * the base, which turns both buttons on, and then writes its texts or takes a button away again.
 * Hide turns the buttons off and empties the labels, so no text outlasts the look it belonged to.
 */
#include "merge/view/panels/BottomPanelVariant.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "merge/model/items/MergeChain.h"

#include <fmt/format.h>

namespace Bramblewick::MergePackage {

namespace {

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) {
        button->Object().SetActive(shown);
    }
}

void Write(const Ref<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

std::string NameAndLevel(const ItemConfig& item) {
    // The stored level counts from zero: an item named Acorn with Level 0 reads "Acorn. Level 1".
    return fmt::format("{0}. Level {1}", item.Name, item.Level + 1);
}

} // namespace

void BottomPanelVariant::Describe(Fields<BottomPanelVariant>& fields) {
    fields.Add("leftButton", &BottomPanelVariant::leftButton)
        .Add("rightButton", &BottomPanelVariant::rightButton)
        .Add("rightButtonText", &BottomPanelVariant::rightButtonText)
        .Add("description", &BottomPanelVariant::description);
}

void BottomPanelVariant::Show(const Cell&) {
    SetShown(leftButton, true);
    SetShown(rightButton, true);
}

void BottomPanelVariant::Hide() {
    SetShown(leftButton, false);
    SetShown(rightButton, false);
    Write(description, "");
    Write(rightButtonText, "");
}

void BottomPanelVariantInfoSell::Show(const Cell& cell) {
    BottomPanelVariant::Show(cell);
    // The cell must hold an item, which BottomPanelController checks before it shows this variant.
    const ItemConfig& item = cell.Item()->Config();
    if (!item.CanBeDeleted || cell.IsLocked()) {
        // This has to follow the base call, which has just turned the button on.
        SetShown(rightButton, false);
    } else {
        Write(rightButtonText, fmt::format("Sell for {0}", item.SellPrice));
    }
    const std::string text = NameAndLevel(item);
    // A collectable Coin with Level 2 and a reward of 5 reads "Coin. Level 3. Tap to collect 5".
    Write(description, item.IsCollectable ? fmt::format("{0}. Tap to collect {1}", text, item.RewardAmount) : text);
}

void BottomPanelVariantSpeedUpProducer::Show(const Cell& cell) {
    BottomPanelVariant::Show(cell);
    // The price is asked for on each call, so repeated calls keep it current.
    Write(rightButtonText, fmt::format("Skip for {0}", cell.Item()->GetCurrencyAmountToRemoveCooldown()));
    Write(description, NameAndLevel(cell.Item()->Config()));
}

// Reads nothing from the cell, so it also works for one that the sale has emptied.
void BottomPanelVariantUndo::Show(const Cell& cell) {
    BottomPanelVariant::Show(cell);
    Write(description, UNDO_MESSAGE);
}

} // namespace Bramblewick::MergePackage
