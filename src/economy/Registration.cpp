#include "economy/Registration.h"

#include "economy/commerce/CommerceMethods.h"
#include "economy/commerce/PaymentMethods.h"
#include "engine/data/TypeRegistry.h"

namespace Bramblewick {
namespace {

void RegisterCommerce() {
    using namespace FernholdApi;
    TypeRegistry::Add<CommerceMethods>("CommerceMethods");
    TypeRegistry::Add<PaymentMethods>("PaymentMethods");
    TypeRegistry::Add<CommercePersistedData>("CommercePersistedData");
    TypeRegistry::Add<WalletPersistedData>("WalletPersistedData");
    TypeRegistry::Add<PurchaseHistoryPersistedData>("PurchaseHistoryPersistedData");
}

} // namespace

void RegisterEconomyTypes() {
    RegisterCommerce();
}

} // namespace Bramblewick
