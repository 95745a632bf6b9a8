#include "backend/core/records/Possessions.h"

namespace Bramblewick::TessaroConnector {

void Item::Describe(Fields<Item>& fields) {
    fields.Add("name", &Item::name).Add("count", &Item::count);
}

} // namespace Bramblewick::TessaroConnector

namespace Bramblewick::FernholdApi {

void CommerceWallet::Describe(Fields<CommerceWallet>& fields) {
    fields.Inherit<TessaroConnector::CachedResponse>()
        .Add("userId", &CommerceWallet::userId)
        .Add("applicationId", &CommerceWallet::applicationId)
        .Add("currency", &CommerceWallet::currency)
        .Add("amount", &CommerceWallet::amount)
        .Add("autoRefillTimestamp", &CommerceWallet::autoRefillTimestamp);
}

std::string CommerceWallet::ToString() const {
    return fmt::format("[CommerceWallet: userId={0}, applicationId={1}, currency={2}, amount={3}, "
                       "autoRefillTimestamp={4}, CacheIdentifier={5}]",
                       userId, applicationId, currency, amount, autoRefillTimestamp, CacheIdentifier());
}

} // namespace Bramblewick::FernholdApi
