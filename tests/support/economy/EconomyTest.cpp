/*
 * Reads and changes wallets directly in the local server's database, so that a test can compare
 * them with what the client believes.
 */
#include "support/economy/EconomyTest.h"

#include "economy/Registration.h"
#include "economy/wallet/WalletCurrencyItem.h"
#include "engine/data/Assets.h"
#include "ui/navigation/Registration.h"

namespace Bramblewick {

using namespace Jov::Core::Economy;

namespace {

std::int64_t CodeOf(const DefinitionPtr& currency) {
    // The cast to a reference throws std::bad_cast for a definition that is no wallet currency.
    return static_cast<int>(dynamic_cast<WalletCurrencyItemDefinition&>(*currency).Currency());
}

} // namespace

EconomyTest::EconomyTest() {
    RegisterNavigationTypes();
    RegisterEconomyTypes();
}

DefinitionPtr EconomyTest::Definition(const std::string& id) {
    return Assets::Load<BaseItemDefinition>("Economy/" + id);
}

std::int64_t EconomyTest::OnServer(const DefinitionPtr& currency) const {
    return Server.Query("SELECT SUM(amount) FROM wallets WHERE currency = ?", {CodeOf(currency)}).front().Integer(0);
}

void EconomyTest::SetOnServer(const DefinitionPtr& currency, std::int64_t amount) {
    // Selecting from users writes one row for each of them, so nothing is stored until a user has
    // registered.
    Server.Query("INSERT OR REPLACE INTO wallets SELECT rowid, ?, ? FROM users", {CodeOf(currency), amount});
}

} // namespace Bramblewick
