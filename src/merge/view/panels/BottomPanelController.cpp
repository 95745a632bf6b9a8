/*
 * Moves the bottom panel between its three variants as board updates arrive, and passes the
 * player's button presses on to the VisualController. Each update it reacts to first hides all
 * variants, then shows at most one. The cell remembered from the last selection is what selling,
 * speeding up and the chain window act on. While the speed-up variant is up, the frame update
 * keeps redrawing it until the recharge time has passed.
 */
#include "merge/view/panels/BottomPanelController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "merge/model/config/AssetSpriteProvider.h"
#include "merge/view/VisualController.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/info/MergeInfoPanel.h"
#include "merge/view/panels/BottomPanelVariant.h"

namespace Bramblewick::MergePackage {

namespace {

// Gives null for an empty list. A Selected update without cells therefore clears the selection,
// and a Sold update without cells leaves the panel hidden.
CellPtr FirstOf(const CellList& cells) {
    return cells.empty() ? nullptr : cells.front();
}

} // namespace

void BottomPanelController::Describe(Fields<BottomPanelController>& fields) {
    fields.Add("infoPanel", &BottomPanelController::infoPanel)
        .Add("infoVariant", &BottomPanelController::infoVariant)
        .Add("undoVariant", &BottomPanelController::undoVariant)
        .Add("speedUpProducerVariant", &BottomPanelController::speedUpProducerVariant)
        .Method("Sell", &BottomPanelController::Sell)
        .Method("UndoSell", &BottomPanelController::UndoSell)
        .Method("SpeedUpProducer", &BottomPanelController::SpeedUpProducer)
        .Method("ShowChainInfo", &BottomPanelController::ShowChainInfo);
}

void BottomPanelController::Initialise(VisualController& gameVisualController,
                                       const std::shared_ptr<ISpriteProvider>&) {
    visualController = &gameVisualController;
    visualController->EventDistributor().OnBoardUpdated.Add(this, &BottomPanelController::BoardUpdated);
    visualController->EventDistributor().OnPlayEnd.Add(this, &BottomPanelController::ResetState);
    // This also clears showingSpeedUp, so OnUpdate stays idle until a recharging producer is
    // selected.
    HideBottomPanelUI();
    selectedCell = nullptr;
    spriteManager = std::make_shared<AssetSpriteProvider>();
}

void BottomPanelController::Sell() {
    // A missing selection is logged as an error, while a selected cell that holds no item is
    // ignored silently.
    if (!selectedCell) {
        Log::Error("Tried to sell an unselected cell");
    } else if (SelectedItem()) {
        infoVariant->Hide();
        visualController->SellCell(*selectedCell);
    }
}

void BottomPanelController::UndoSell() {
    visualController->UndoSell();
}

void BottomPanelController::SpeedUpProducer() {
    // SelectedItem is null both without a selection and for an empty cell, so past this test
    // selectedCell can be dereferenced.
    if (SelectedItem()) {
        visualController->SpeedUpProducer(*selectedCell);
    }
}

void BottomPanelController::ShowChainInfo() {
    const ItemPtr item = SelectedItem();
    // The chain stays null when there is no item or when none is found for its key, and no window
    // opens then.
    if (const auto chain = item ? visualController->GetMergeChain(item->Config().ChainKey) : nullptr) {
        infoPanel->ShowWindow(item->Config(), *chain, *spriteManager);
    }
}

void BottomPanelController::OnUpdate() {
    if (!showingSpeedUp) {
        return;
    }
    // Show runs again every frame because the variant computes its price there. Once the time has
    // passed or the item has left the cell, the panel is rebuilt from the same selection.
    if (const ItemPtr item = SelectedItem(); item && item->RechargeTime() > Clock::UtcNow()) {
        speedUpProducerVariant->Show(*selectedCell);
    } else {
        HideBottomPanelUI();
        CellSelected(selectedCell);
    }
}

void BottomPanelController::BoardUpdated(ActionType actionType, const CellList& cells) {
    switch (actionType) {
    case ActionType::ProducedTo:
        // The selection is kept and the update's cells are ignored; the redraw picks the variant
        // again, in case the selected item's recharge has changed.
        HideBottomPanelUI();
        CellSelected(selectedCell);
        break;
    case ActionType::Sold:
        HideBottomPanelUI();
        if (const CellPtr sold = FirstOf(cells)) {
            undoVariant->Show(*sold);
        }
        break;
    case ActionType::Selected:
    case ActionType::ProducerSpeedUp:
        HideBottomPanelUI();
        CellSelected(FirstOf(cells));
        break;
    case ActionType::Unselected:
        HideBottomPanelUI();
        selectedCell = nullptr;
        break;
    default:
        break;
    }
}

// Takes the pointer by value, so callers may pass selectedCell itself. Callers hide the panel
// first, because without an item nothing here touches the variants or showingSpeedUp.
void BottomPanelController::CellSelected(CellPtr cell) {
    selectedCell = std::move(cell);
    if (const ItemPtr item = SelectedItem()) {
        // With a recharge time of 12:00:30, a recharging producer gets the speed-up variant at
        // 12:00:29, but the info variant at 12:00:30, as the comparison is strict.
        showingSpeedUp = item->Config().IsProducer && item->RechargeTime() > Clock::UtcNow() &&
                         item->State() == ItemState::Recharging;
        (showingSpeedUp ? speedUpProducerVariant : infoVariant)->Show(*selectedCell);
    }
}

void BottomPanelController::HideBottomPanelUI() {
    infoVariant->Hide();
    undoVariant->Hide();
    speedUpProducerVariant->Hide();
    showingSpeedUp = false;
}

// Undoes both subscriptions of Initialise, so that a later Initialise does not leave BoardUpdated
// registered twice.
void BottomPanelController::ResetState(VisualControllerEventDistributor& eventDistributor) {
    eventDistributor.OnBoardUpdated.RemoveAll(this);
    eventDistributor.OnPlayEnd.RemoveAll(this);
}

} // namespace Bramblewick::MergePackage
