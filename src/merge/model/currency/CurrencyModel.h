#pragma once

#include <string>

namespace Bramblewick::MergePackage {

/// The names by which balances are read and changed.
namespace CurrencyName {
inline constexpr const char* Energy = "Energy";
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Gems = "Gems";
} // namespace CurrencyName

/// The balances after a change, and what caused it.
struct CurrenciesData {
    int Energy = 0;
    int Gems = 0;
    int Coins = 0;
    std::string ChangeSource;
};

/// The three balances of a play run. They may become negative: whoever pays checks first.
class CurrencyModel {
public:
    CurrencyModel(int coins, int energy, int gems) : _coins(coins), _energy(energy), _gems(gems) {}

    [[nodiscard]] int Coins() const { return _coins; }
    [[nodiscard]] int Energy() const { return _energy; }
    [[nodiscard]] int Gems() const { return _gems; }

    /// These add a signed amount. A balance stops at the limits of its type.
    void UpdateCoins(int delta);
    void UpdateEnergy(int delta);
    void UpdateGems(int delta);

    /// An unknown name is logged; it changes nothing and reads as 0.
    void Update(const std::string& currencyName, int delta);
    [[nodiscard]] int Amount(const std::string& currencyName) const;

private:
    using Balance = int CurrencyModel::*;
    static Balance BalanceNamed(const std::string& currencyName);

    int _coins;
    int _energy;
    int _gems;
};

} // namespace Bramblewick::MergePackage
