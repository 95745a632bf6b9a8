/*
 * Keeps the two currency displays, the stored balances and the Energy timer in step. The start
 * event goes to AddLastPlayedEnergy, which pays for the absence, starts the AddEnergy routine and
 * sets both displays; other events write changed balances to the display and the player's record.
 * Energy that AddEnergy regenerates goes to the hosted controller, not straight to the display.
 * Pausing stores the time and stops the routine, and resuming takes the same path as a start.
 */
#include "merge/view/currency/CurrenciesController.h"

#include "engine/async/Waits.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/data/Preferences.h"
#include "engine/ui/Label.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/SettingsController.h"
#include "merge/model/save/PlayerState.h"
#include "merge/model/surroundings/Surroundings.h"
#include "merge/view/IBoardHost.h"
#include "merge/view/VisualControllerEventDistributor.h"
#include "merge/view/currency/CurrencyDisplay.h"

#include <fmt/format.h>

namespace Bramblewick::MergePackage {

namespace {

constexpr const char* StartSource = "Init";
constexpr const char* RegenerationSource = "EnergyRegen";
constexpr const char* OfflineSource = "LastPlayedEnergy";

const EconomyDisplaySettings& Tuning() {
    return SettingsController::Settings().EconomyDisplaySettings;
}

float EnergyPerMinute() {
    // EnergyRegenTime is the number of seconds for one Energy, so 30 gives 2 a minute.
    return 60 / Tuning().EnergyRegenTime;
}

void StoreBalance(int PlayerState::* balance, int amount) {
    // Loads the record afresh and changes one field, which leaves the other balances as they were
    // stored. Without a record nothing is written.
    if (auto player = PlayerState::Load()) {
        (*player).*balance = amount;
        player->Store();
    }
}

void StoreLastPlayed() {
    Preferences::SetString(CurrenciesController::LastPlayedKey, Clock::Now().ToString());
}

/// Empties the preference, so that one absence is paid once.
std::optional<DateTime> TakeLastPlayed() {
    const std::string text = Preferences::GetString(CurrenciesController::LastPlayedKey);
    if (text.empty()) {
        return std::nullopt;
    }
    Preferences::SetString(CurrenciesController::LastPlayedKey, "");
    return DateTime::ParseExact(text);
}

int EnergyAfterAbsence(int energy, TimeSpan away) {
    // Only whole minutes count. At 2 Energy a minute, 5.9 minutes away give 10.
    const int gain = ClampCast<int>(EnergyPerMinute() * static_cast<float>(std::trunc(away.TotalMinutes())));
    const int cap = IBoardHost::Current().StartEnergy();
    // The cap limits the gain, not the balance: with a cap of 100, 95 plus 10 becomes 100, but 120
    // stays 120. A clock that was set back gives a negative gain, which takes nothing away.
    return gain > 0 && energy < cap ? std::min(ClampingAdd(energy, gain), cap) : energy;
}

/// Intervals keep step with the clock: one of a minute ends on a whole minute.
float SecondsToNextEnergy() {
    const float interval = Tuning().EnergyRegenTime;
    // The result is above 0 and at most one interval. At second 45, an interval of 20 leaves 20 -
    // 5 = 15 seconds, and at second 0 it leaves the full 20.
    return interval - std::fmod(static_cast<float>(Clock::Now().Second()), interval);
}

} // namespace

void CurrenciesController::Describe(Fields<CurrenciesController>& fields) {
    fields.Add("coinCurrency", &CurrenciesController::coinCurrency)
        .Add("energyCurrency", &CurrenciesController::energyCurrency)
        .Add("_energyRechargeText", &CurrenciesController::_energyRechargeText);
}

void CurrenciesController::Initialise(VisualControllerEventDistributor& eventDistributor) {
    eventDistributor.OnCurrenciesUpdated.Add(this, &CurrenciesController::CurrenciesUpdated);
    eventDistributor.OnPlayEnd.Add(this, &CurrenciesController::PlayEnded);
    coinCurrency->Initialise();
    energyCurrency->Initialise();
}

void CurrenciesController::CurrenciesUpdated(const CurrenciesData& data) {
    if (data.ChangeSource == StartSource) {
        AddLastPlayedEnergy(data);
        return;
    }
    if (data.Coins != coinCurrency->GetValue()) {
        coinCurrency->SetValue(data.Coins, true);
        StoreBalance(&PlayerState::CurrentCoins, data.Coins);
    }
    if (data.Energy != energyCurrency->GetValue()) {
        // Energy that comes from time counts up without the pulse; other rises get it.
        energyCurrency->SetValue(data.Energy,
                                 data.ChangeSource != RegenerationSource && data.ChangeSource != OfflineSource);
        StoreBalance(&PlayerState::CurrentEnergy, data.Energy);
    }
}

void CurrenciesController::AddLastPlayedEnergy(CurrenciesData data) {
    if (const auto lastPlayed = TakeLastPlayed()) {
        // The new balance is computed before the exchange replaces the old one, so the controller
        // receives just the difference: 90 that becomes 100 is reported as 10.
        const int before = std::exchange(data.Energy, EnergyAfterAbsence(data.Energy, Clock::Now() - *lastPlayed));
        Surroundings::HostedController().UpdateCurrency(CurrencyName::Energy, data.Energy - before, OfflineSource);
    }
    playing = true;
    // Stopping the previous routine first keeps two of them from adding Energy side by side.
    _energyRoutine.Stop();
    _energyRoutine = StartRoutine(AddEnergy());
    energyCurrency->SetValue(data.Energy, false);
    coinCurrency->SetValue(data.Coins, false);
}

Routine CurrenciesController::AddEnergy() {
    // Until the first value arrives the display holds NoValue, which is -1, and the interval
    // cannot be read without the settings.
    co_await Until([this] { return energyCurrency->GetValue() >= 0 && SettingsController::Instance(); });
    while (playing) {
        // Read from the clock again in each round, so the last frame's overrun does not add up
        // over time.
        const float wait = SecondsToNextEnergy();
        for (float elapsed = 0; elapsed < wait;) {
            elapsed += Time::Delta();
            _energyRechargeText->SetText(IsFull() ? "Full" : CountdownText(wait, elapsed));
            co_await NextFrame();
        }
        // Play may have ended during the wait, so the flag is checked again. At full Energy the
        // loop keeps running and adds nothing, and it resumes adding once some is spent.
        if (playing && !IsFull()) {
            Surroundings::HostedController().UpdateCurrency(CurrencyName::Energy, 1, RegenerationSource);
        }
        co_await NextFrame();
    }
}

bool CurrenciesController::IsFull() const {
    return energyCurrency->GetValue() >= IBoardHost::Current().StartEnergy();
}

// The number is printed with a colon before its last two digits, so a minute counts as 100.
std::string CurrenciesController::CountdownText(float wait, float elapsed) const {
    float remaining = std::nearbyint(wait) - std::nearbyint(elapsed);
    if (Tuning().ShowTimeTillFullEnergy) {
        const auto missing = static_cast<float>(IBoardHost::Current().StartEnergy() - energyCurrency->GetValue());
        // One interval is already in the remaining seconds, so it is taken off the missing Energy.
        // At 1 Energy a minute, 5 missing and 30 seconds left give 400 + 30 = 430, printed as
        // 04:30.
        remaining += std::trunc(EnergyPerMinute() * ((missing - 1 / EnergyPerMinute()) * 100));
    } else if (remaining >= 60) {
        // Moves the minute into the hundreds: 75 seconds become 115, printed as 01:15.
        remaining += 40;
    }
    const int digits = std::max(0, ClampCast<int>(remaining));
    return fmt::format("{0:02}:{1:02}", digits / 100, digits % 100);
}

void CurrenciesController::PlayEnded(VisualControllerEventDistributor& eventDistributor) {
    eventDistributor.OnCurrenciesUpdated.Remove(this, &CurrenciesController::CurrenciesUpdated);
    StoreLastPlayed();
    // The routine sees this after its current interval and ends without adding Energy. OnPause
    // ignores calls from here on, so the time just stored is not overwritten.
    playing = false;
}

void CurrenciesController::OnPause(bool paused) {
    if (!playing) {
        return;
    }
    if (paused) {
        StoreLastPlayed();
        _energyRoutine.Stop();
    } else {
        // The displays return their target values, so a count that is still running does not
        // distort the balance.
        AddLastPlayedEnergy({.Energy = energyCurrency->GetValue(), .Coins = coinCurrency->GetValue()});
    }
}

} // namespace Bramblewick::MergePackage
