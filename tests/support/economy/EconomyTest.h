#pragma once

#include "economy/EconomyMethods.h"
#include "support/backend/core/BackendTest.h"

namespace Bramblewick {

/// The shipped commerce and economy modules against the real local server. Nothing runs before `Boot` or `LogIn`.
class EconomyTest : public LocalBackendTest {
public:
    using DefinitionPtr = Jov::Core::Economy::DefinitionPtr;

    EconomyTest();

    static BackendModules Modules() { return {"Fernhold/CommerceMethods", {"Economy/EconomyMethods"}}; }
    static Jov::Core::Economy::EconomyMethods& Economy() { return *Jov::Core::Economy::EconomyMethods::Get(); }
    /// A definition of the folder "Economy", registered or not.
    static DefinitionPtr Definition(const std::string& id);
    static DefinitionPtr Coin() { return Definition("Coin"); }
    static DefinitionPtr Gem() { return Definition("Gem"); }

    /// What the server's wallets of that currency hold.
    std::int64_t OnServer(const DefinitionPtr& currency) const;
    /// Changes the player's wallet behind the client's back.
    void SetOnServer(const DefinitionPtr& currency, std::int64_t amount);
};

} // namespace Bramblewick
