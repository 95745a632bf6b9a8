/*
 * Offers Energy for Coins or for watching an ad, and withholds the ad while its cool-down lasts.
 * At its start it reads the time that AdPopup stored under SAVE_DATA_KEY and, if that is too
 * recent, hides the offer and starts a routine that brings it back. Both purchase handlers dismiss
 * the popup and ignore clicks once it is hiding.
 */
#include "game/popups/OutOfEnergyPopup.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/data/Serialize.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/popups/PopupManager.h"
#include "merge/model/MergeController.h"
#include "merge/model/analytics/AnalyticsController.h"
#include "merge/model/config/SettingsController.h"

namespace Bramblewick {

using namespace MergePackage;

namespace {

constexpr TimeSpan AdCoolDown = TimeSpan::FromMinutes(10);

const EconomyDisplaySettings& Prices() {
    return SettingsController::Settings().EconomyDisplaySettings;
}

/// None when there was no such ad, or its time is unreadable.
std::optional<DateTime> LastEnergyAdTime() {
    const std::optional<std::string> stored = Preferences::FindString(OutOfEnergyPopup::SAVE_DATA_KEY);
    try {
        return stored ? FromJson<std::optional<DateTime>>(*stored) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

void OutOfEnergyPopup::Describe(Fields<OutOfEnergyPopup>& fields) {
    fields.Inherit<PopUp>()
        .Add("_purchaseEnergyButton", &OutOfEnergyPopup::_purchaseEnergyButton)
        .Add("_freeEnergyButton", &OutOfEnergyPopup::_freeEnergyButton)
        .Add("_coinCostText", &OutOfEnergyPopup::_coinCostText);
}

void OutOfEnergyPopup::OnStart() {
    _coinCostText->SetText(Text::Number(Prices().EnergyPurchaseCost));
    _purchaseEnergyButton->OnClick.Add(this, &OutOfEnergyPopup::PurchaseEnergy);
    _freeEnergyButton->OnClick.Add(this, &OutOfEnergyPopup::PurchaseFreeEnergy);

    const std::optional<DateTime> lastAd = LastEnergyAdTime();
    // With an ad closed 4 minutes ago, 4 minutes ago plus 10 still lies ahead, so the offer is
    // hidden and the routine gets 10 - 4 = 6 minutes.
    if (lastAd && *lastAd + AdCoolDown > Clock::Now()) {
        _freeEnergyButton->Object().Parent()->SetActive(false);
        StartRoutine(CountDownToEnergyAd(AdCoolDown - (Clock::Now() - *lastAd)));
    }
}

// Subtracts frame times and does not look at the stored time again. A popup opened later works out
// the remaining time afresh.
Routine OutOfEnergyPopup::CountDownToEnergyAd(TimeSpan timeLeft) {
    while (timeLeft > TimeSpan::Zero()) {
        co_await NextFrame();
        timeLeft -= TimeSpan::FromSeconds(Time::Delta());
    }
    _freeEnergyButton->Object().Parent()->SetActive(true);
}

void OutOfEnergyPopup::PurchaseEnergy() {
    MergeController& board = Surroundings::HostedController();
    // A balance equal to the cost is enough.
    if (Hiding() || board.GetCurrencyAmount(CurrencyName::Coins) < Prices().EnergyPurchaseCost) {
        return;
    }
    board.UpdateCurrency(CurrencyName::Energy, Prices().EnergyPurchaseAmount, "PurchaseEnergy");
    board.UpdateCurrency(CurrencyName::Coins, -Prices().EnergyPurchaseCost, "PurchaseEnergy");
    AnalyticsController::Notify(&AnalyticsController::OnEnergyPurchased);
    DismissPopup();
}

void OutOfEnergyPopup::PurchaseFreeEnergy() {
    if (!Hiding()) {
        // Dismissing first frees the current slot, so the ad appears at once if no other popup is
        // waiting. In the reverse order the ad would be queued behind this popup, and DismissPopup
        // would then promote it.
        DismissPopup();
        PopupManager::Instance()->ShowFakeAd(CurrencyName::Energy, Prices().EnergyFromAdWatch);
    }
}

} // namespace Bramblewick
