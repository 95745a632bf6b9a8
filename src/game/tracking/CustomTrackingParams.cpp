/*
 * Answers the tracking's questions by looking up the current state on each call and keeping none
 * itself. Board figures go through FindBoard, and the tutorial figures come from the steps that
 * TutorialController has stored.
 */
#include "game/tracking/CustomTrackingParams.h"

#include "game/host/BootManager.h"
#include "game/tutorial/TutorialController.h"
#include "merge/model/MergeController.h"
#include "merge/view/board/BoardController.h"
#include "merge/view/cells/CellBackgroundController.h"
#include "merge/view/cells/CellItemController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

// Null while there is no boot manager or it has no merge controller; callers turn that into 0.
const MergeController* FindBoard() {
    const Ref<BootManager> host = BootManager::Instance();
    return host ? host->MergeController() : nullptr;
}

int Balance(const std::string& currencyName) {
    const MergeController* board = FindBoard();
    return board ? board->GetCurrencyAmount(currencyName) : 0;
}

int FillRate(const CellViewGrid& grid) {
    int all = 0;
    int occupied = 0;
    for (const auto& column : grid) {
        for (const Ref<CellBackgroundController>& cell : column) {
            ++all;
            occupied += cell->GetCellItem()->IsOccupied() ? 1 : 0;
        }
    }
    // The fraction is cut off, not rounded: 3 occupied cells of 8 give 37.5 and so 37. The test
    // for an empty grid also avoids dividing by zero.
    return all == 0 ? 100 : static_cast<int>(static_cast<float>(occupied) / static_cast<float>(all) * 100);
}

} // namespace

int CustomTrackingParams::GetTutorial_step_1() {
    return static_cast<int>(std::ranges::count_if(TutorialSteps, TutorialController::IsComplete));
}

std::string CustomTrackingParams::GetTutorial_step_name() {
    // Searches from the back, and base() of the hit is the step after it. With no step stored it
    // is the first step, and with the last one stored it is the end. A gap before the furthest
    // step is passed over.
    const auto next = std::find_if(TutorialSteps.rbegin(), TutorialSteps.rend(), TutorialController::IsComplete).base();
    return next == TutorialSteps.end() ? "TutorialComplete" : EnumName(*next);
}

int CustomTrackingParams::GetCore_level() {
    const Ref<BootManager> host = BootManager::Instance();
    return host ? host->PlayerState().CurrentLevel : 0;
}

int CustomTrackingParams::GetProgression() {
    const MergeController* board = FindBoard();
    return board ? static_cast<int>(board->GetCompletedOrders().size()) : 0;
}

int CustomTrackingParams::GetPrimary_currency_balance() {
    return Balance(CurrencyName::Coins);
}

int CustomTrackingParams::GetEnergy_currency_balance() {
    return Balance(CurrencyName::Energy);
}

int CustomTrackingParams::GetMerge_board_fillrate() {
    const MergeController* board = FindBoard();
    if (!board) {
        return 0;
    }
    const auto* view = dynamic_cast<const BoardController*>(board->BoardController());
    // A board whose view is not a BoardController counts as an empty grid and gives 100, unlike a
    // missing board, which gives 0.
    return FillRate(view ? view->GetBackgroundCells() : CellViewGrid());
}

Decimal CustomTrackingParams::GetJovic_track_ver() {
    return Decimal::Parse("1.02").value();
}

} // namespace Bramblewick
