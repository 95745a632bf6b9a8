#include "economy/commerce/records/PurchaseHistoryData.h"

namespace Bramblewick::FernholdApi {

void PurchaseData::Describe(Fields<PurchaseData>& fields) {
    fields.Add("_productName", &PurchaseData::_productName).Add("_purchaseCount", &PurchaseData::_purchaseCount);
}

void PurchaseData::Set(const TessaroConnector::PurchaseData& purchaseData) {
    _productName = purchaseData.ProductName();
    _purchaseCount = purchaseData.NumProductPurchases();
}

void PurchaseHistoryData::Describe(Fields<PurchaseHistoryData>& fields) {
    fields.Add("_isOrganicUser", &PurchaseHistoryData::_isOrganicUser)
        .Add("_historicPurchases", &PurchaseHistoryData::_historicPurchases);
}

void PurchaseHistoryData::Set(const TessaroConnector::PurchaseHistory& purchaseHistory) {
    _isOrganicUser = purchaseHistory.IsOrganicUser();
    if (!purchaseHistory.HasHistoricPurchases()) {
        return;
    }
    _historicPurchases.clear();
    for (const TessaroConnector::PurchaseData& purchase : *purchaseHistory.HistoricPurchases()) {
        _historicPurchases.emplace_back().Set(purchase);
    }
}

void PurchaseHistoryPersistedData::Set(const TessaroConnector::PurchaseHistory& purchaseHistory) {
    UpdateData([&](PurchaseHistoryData& data) { data.Set(purchaseHistory); });
}

} // namespace Bramblewick::FernholdApi
