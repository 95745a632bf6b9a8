#include "backend/core/user/FacebookData.h"

namespace Bramblewick::FernholdApi {

void FacebookIdsForBusinessData::Describe(Fields<FacebookIdsForBusinessData>& fields) {
    fields.Add("_appId", &FacebookIdsForBusinessData::_appId)
        .Add("_appScopedUserId", &FacebookIdsForBusinessData::_appScopedUserId);
}

void FacebookData::Describe(Fields<FacebookData>& fields) {
    fields.Add("_id", &FacebookData::_id)
        .Add("_useImage", &FacebookData::_useImage)
        .Add("_accessToken", &FacebookData::_accessToken)
        .Add("_tokenForBusiness", &FacebookData::_tokenForBusiness)
        .Add("_name", &FacebookData::_name)
        .Add("_idsForBusiness", &FacebookData::_idsForBusiness);
}

void FacebookData::Set(const SessionUser& user) {
    _id = user.facebookId;
    _accessToken = user.facebookAccessToken;
    _name = user.facebookName;
    _useImage = user.useFacebookImage;
    _tokenForBusiness = user.facebookTokenForBusiness;
    if (const auto& ids = user.facebookIdsForBusiness) {
        _idsForBusiness = std::vector<FacebookIdsForBusinessData>(ids->begin(), ids->end());
    }
}

void FacebookPersistedData::SetUseImage(bool useImage) {
    UpdateData([&](FacebookData& identity) { identity.SetUseImage(useImage); });
}

void FacebookPersistedData::SetFacebookId(OptionalText id) {
    UpdateData([&](FacebookData& identity) { identity.SetId(std::move(id)); });
}

void FacebookPersistedData::Set(const SessionUser& user) {
    UpdateData([&](FacebookData& identity) { identity.Set(user); });
}

} // namespace Bramblewick::FernholdApi
