#pragma once

namespace Bramblewick::FernholdApi {

enum class ProductType {
    OneTime = 1,
    Consumable,
    WalletDeposit,
    ClientDefined,
    Paywall,
    FacebookConnect,
    Bundle,
    Subscription
};

} // namespace Bramblewick::FernholdApi
