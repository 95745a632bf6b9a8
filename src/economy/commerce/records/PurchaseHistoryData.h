#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "economy/commerce/wire/Answers.h"

namespace Bramblewick::FernholdApi {

/// How often the user has bought one product.
class PurchaseData {
public:
    static void Describe(Fields<PurchaseData>& fields);

    void Set(const TessaroConnector::PurchaseData& purchaseData);
    const OptionalText& ProductName() const { return _productName; }
    int PurchaseCount() const { return _purchaseCount; }

private:
    OptionalText _productName;
    int _purchaseCount = 0;
};

class PurchaseHistoryData {
public:
    static void Describe(Fields<PurchaseHistoryData>& fields);

    /// An answer without purchases keeps the stored ones.
    void Set(const TessaroConnector::PurchaseHistory& purchaseHistory);
    bool IsOrganicUser() const { return _isOrganicUser; }
    const std::vector<PurchaseData>& HistoricPurchases() const { return _historicPurchases; }
    bool HasHistoricPurchases() const { return !_historicPurchases.empty(); }

private:
    bool _isOrganicUser = false;
    std::vector<PurchaseData> _historicPurchases;
};

class PurchaseHistoryPersistedData : public FernholdPersistedData<PurchaseHistoryData> {
public:
    using FernholdPersistedData::Set;
    void Set(const TessaroConnector::PurchaseHistory& purchaseHistory);

    bool IsOrganicUser() { return GetOrCreateNew()->IsOrganicUser(); }
    bool HasHistoricPurchases() { return GetOrCreateNew()->HasHistoricPurchases(); }
    std::vector<PurchaseData> GetHistoricPurchases() { return GetOrCreateNew()->HistoricPurchases(); }
};

} // namespace Bramblewick::FernholdApi
