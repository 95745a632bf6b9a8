/*
 * Fills one row of the task list and sells its task on a click. Init picks a single currency for
 * the price and enables the button according to the balance at that moment. The click handler
 * checks the balance again, since it may have changed, takes the Coins and, for a task with world
 * items, closes the popup and passes the task to the TaskController.
 */
#include "game/popups/TaskItem.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/popups/PopupManager.h"
#include "merge/model/MergeController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

bool CanPay(float cost, const std::string& currencyName) {
    // Balances are whole numbers while costs may have fractions: a cost of 2.5 is covered by 3 but
    // not by 2.
    return cost <= static_cast<float>(Surroundings::HostedController().GetCurrencyAmount(currencyName));
}

} // namespace

void TaskItem::Describe(Fields<TaskItem>& fields) {
    fields.Add("_purchaseButton", &TaskItem::_purchaseButton)
        .Add("_taskIcon", &TaskItem::_taskIcon)
        .Add("_taskText", &TaskItem::_taskText)
        .Add("_taskPurchaseCurrency", &TaskItem::_taskPurchaseCurrency)
        .Add("_taskPurchaseCost", &TaskItem::_taskPurchaseCost)
        .Add("_coinSprite", &TaskItem::_coinSprite)
        .Add("_gemSprite", &TaskItem::_gemSprite)
        .Add("_energySprite", &TaskItem::_energySprite);
}

void TaskItem::Init(TaskDataPtr data) {
    _taskData = std::move(data);
    _purchased = false;
    _purchaseButton->OnClick.Add(this, &TaskItem::PurchaseTask);
    _taskText->SetText(_taskData->TaskDescription);
    _taskIcon->SetSprite(_taskData->TaskIcon);

    // At most one flag becomes true, with Coins ahead of Gems and Gems ahead of Energy. Costs of 0
    // Coins, 5 Gems and 3 Energy show 5 Gems. With no positive cost, the price and button are left
    // as the template has them.
    _coinPurchase = _taskData->CoinCost > 0;
    _gemPurchase = !_coinPurchase && _taskData->GemCost > 0;
    _energyPurchase = !_coinPurchase && !_gemPurchase && _taskData->EnergyCost > 0;
    if (_coinPurchase) {
        ShowPrice(_taskData->CoinCost, _coinSprite, CurrencyName::Coins);
    } else if (_gemPurchase) {
        ShowPrice(_taskData->GemCost, _gemSprite, CurrencyName::Gems);
    } else if (_energyPurchase) {
        ShowPrice(_taskData->EnergyCost, _energySprite, CurrencyName::Energy);
    }
}

void TaskItem::ShowPrice(float cost, const Sprite& currencySprite, const std::string& currencyName) {
    _taskPurchaseCost->SetText(Text::From(cost));
    _taskPurchaseCurrency->SetSprite(currencySprite);
    _purchaseButton->SetInteractable(CanPay(cost, currencyName));
}

void TaskItem::PurchaseTask() {
    const Ref<PopUp> popup = Object().GetInParents<PopUp>();
    // The row has no hiding state of its own, so it asks the popup above it. `_purchased` stops a
    // second sale while the row stays on screen.
    if ((popup && popup->Hiding()) || _purchased || !_coinPurchase ||
        !CanPay(_taskData->CoinCost, CurrencyName::Coins)) {
        return;
    }
    MergeController& board = Surroundings::HostedController();
    board.UpdateCurrency(CurrencyName::Coins, -ClampCast<int>(_taskData->CoinCost), "PurchaseTask");
    _purchased = true;
    // A task without world items leaves the popup open, with this row refusing further clicks.
    if (!_taskData->WorldItemIds.empty()) {
        PopupManager::Instance()->DismissPopup();
        board.TaskController()->DisplayTaskComplete(_taskData);
    }
}

} // namespace Bramblewick
