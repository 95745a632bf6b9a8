#pragma once

#include "backend/core/records/Wire.h"
#include "net/connector/cache/CachedResponse.h"

namespace Bramblewick::TessaroConnector {

/// Something that the user owns on the server.
struct Item {
    OptionalText name;
    int count = 0;

    static void Describe(Fields<Item>& fields);
};

} // namespace Bramblewick::TessaroConnector

namespace Bramblewick::FernholdApi {

/// The user's balance in one currency.
struct CommerceWallet : TessaroConnector::Cached<CommerceWallet> {
    static constexpr const char* ClassName = "CommerceWallet";

    std::int64_t userId = 0;
    int applicationId = 0;
    /// A `FernholdConfig::CurrencyId`.
    int currency = 0;
    std::int64_t amount = 0;
    std::int64_t autoRefillTimestamp = 0;

    std::string CacheIdentifier() const override { return "CommerceWallet_" + std::to_string(currency); }
    std::string ToString() const;

    static void Describe(Fields<CommerceWallet>& fields);
};

} // namespace Bramblewick::FernholdApi
