/*
 * Changes and reads the three balances, either directly or by currency name. Both ways of changing
 * end in AddTo, so both clamp.
 */
#include "merge/model/currency/CurrencyModel.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace Bramblewick::MergePackage {

namespace {

// With a balance 5 below the int maximum, adding 10 stops at the maximum instead of overflowing.
void AddTo(int& balance, int delta) {
    balance = ClampingAdd(balance, delta);
}

} // namespace

void CurrencyModel::UpdateCoins(int delta) {
    AddTo(_coins, delta);
}

void CurrencyModel::UpdateEnergy(int delta) {
    AddTo(_energy, delta);
}

void CurrencyModel::UpdateGems(int delta) {
    AddTo(_gems, delta);
}

void CurrencyModel::Update(const std::string& currencyName, int delta) {
    // The null check must come first, because applying a null pointer to member is undefined.
    if (const Balance balance = BalanceNamed(currencyName)) {
        AddTo(this->*balance, delta);
    }
}

int CurrencyModel::Amount(const std::string& currencyName) const {
    const Balance balance = BalanceNamed(currencyName);
    return balance ? this->*balance : 0;
}

// Names must match exactly, including case, so "coins" is unknown.
CurrencyModel::Balance CurrencyModel::BalanceNamed(const std::string& currencyName) {
    if (currencyName == CurrencyName::Energy) {
        return &CurrencyModel::_energy;
    }
    if (currencyName == CurrencyName::Coins) {
        return &CurrencyModel::_coins;
    }
    if (currencyName == CurrencyName::Gems) {
        return &CurrencyModel::_gems;
    }
    Log::Warning("Unknown currency " + currencyName);
    return nullptr;
}

} // namespace Bramblewick::MergePackage
