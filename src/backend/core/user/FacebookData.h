#pragma once

#include "backend/core/persisted/PersistedData.h"
#include "backend/core/records/User.h"

namespace Bramblewick::FernholdApi {

class FacebookIdsForBusinessData {
public:
    static void Describe(Fields<FacebookIdsForBusinessData>& fields);

    FacebookIdsForBusinessData() = default;
    explicit FacebookIdsForBusinessData(const FacebookIdsForBusiness& ids)
        : _appId(ids.appId), _appScopedUserId(ids.appScopedUserId) {}

    const OptionalText& AppId() const { return _appId; }
    const OptionalText& AppScopedUserId() const { return _appScopedUserId; }

private:
    OptionalText _appId;
    OptionalText _appScopedUserId;
};

/// The player's identity on the social network.
class FacebookData {
public:
    static void Describe(Fields<FacebookData>& fields);

    /// The business ids stay when the account carries none.
    void Set(const SessionUser& user);

    const OptionalText& Id() const { return _id; }
    void SetId(OptionalText id) { _id = std::move(id); }
    bool UseImage() const { return _useImage; }
    void SetUseImage(bool useImage) { _useImage = useImage; }
    const OptionalText& AccessToken() const { return _accessToken; }
    const OptionalText& TokenForBusiness() const { return _tokenForBusiness; }
    const OptionalText& Name() const { return _name; }

private:
    OptionalText _id;
    bool _useImage = false;
    OptionalText _accessToken;
    OptionalText _tokenForBusiness;
    OptionalText _name;
    std::vector<FacebookIdsForBusinessData> _idsForBusiness;
};

class FacebookPersistedData : public FernholdPersistedData<FacebookData> {
public:
    using FernholdPersistedData::Set;

    bool IsUsingImage() { return GetOrCreateNew()->UseImage(); }
    OptionalText GetId() { return GetOrCreateNew()->Id(); }
    OptionalText GetAccessToken() { return GetOrCreateNew()->AccessToken(); }

    void SetUseImage(bool useImage);
    void SetFacebookId(OptionalText id);
    void Set(const SessionUser& user);
};

} // namespace Bramblewick::FernholdApi
