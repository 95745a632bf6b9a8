#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/facade/FernholdRequests.h"
#include "backend/social/sharelink/MellowgiftPersistedData.h"

namespace Bramblewick::FernholdApi {

class MellowgiftRequests : public FernholdRequests {
public:
    using FernholdRequests::FernholdRequests;

    AnswerPromise<MellowgiftResponse> CreateShareLink();
    AnswerPromise<InstallCountResponse> InstallCount();
    AnswerPromise<MellowgiftLinkReferenceResponse> CreateShareLinkReference();
    /// Credits this install to the owner of the link.
    AnswerPromise<Response> InstallationAttribute(std::string linkReference, bool becomeFriends);
};

/// The player's personal share link, and the count of installs that came through it. Attributing an install to a link
/// is left to the game.
class MellowgiftMethods : public FernholdMethods<MellowgiftRequests> {
public:
    using InvitedByEventHandler = Event<const std::string& /*inviterLinkReference*/, bool /*becameFriends*/>;

    static void Describe(Fields<MellowgiftMethods>& fields);

    /// Fetches the install count.
    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;

    /// Both store the answer, and resolve with the stored record.
    Promise<std::shared_ptr<MellowgiftData>> RequestCreateAdjustShareLink();
    virtual Promise<std::shared_ptr<MellowgiftData>> RequestInstallCount();

    MellowgiftPersistedData& PersistedData() const { return *_persistedData; }

    /// For the game to raise when it has attributed the install.
    InvitedByEventHandler OnInvitedBy;

protected:
    std::string _shortUrlPrefix;
    std::string _dynamicLinkUrl;
    std::string _androidAppId;
    std::string _iosAppId;
    std::string _iosAppStoreId;
    bool _becomeFriends = true;
    bool _installationInviteAttributed = false;

private:
    void CheckRecord();
    template <class Answer>
    Promise<std::shared_ptr<MellowgiftData>> StoreWhenAnswered(const AnswerPromise<Answer>& answer);

    std::shared_ptr<MellowgiftPersistedData> _persistedData;
};

} // namespace Bramblewick::FernholdApi
