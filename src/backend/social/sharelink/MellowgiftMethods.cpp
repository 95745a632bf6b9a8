/*
 * Sends the share-link requests and keeps their answers in the persisted record. The request class
 * only wraps each record in a Send; the methods class passes the promise through
 * StoreWhenAnswered, which writes the answer and hands back the updated record. Logging in
 * refreshes the install count. The record must be present before any of this runs, which
 * CheckRecord ensures after the fields are read.
 */
#include "backend/social/sharelink/MellowgiftMethods.h"

namespace Bramblewick::FernholdApi {

AnswerPromise<MellowgiftResponse> MellowgiftRequests::CreateShareLink() {
    return Send(CreateShareLinkRequest());
}

AnswerPromise<InstallCountResponse> MellowgiftRequests::InstallCount() {
    return Send(InstallCountRequest());
}

AnswerPromise<MellowgiftLinkReferenceResponse> MellowgiftRequests::CreateShareLinkReference() {
    return Send(CreateShareLinkReferenceRequest());
}

// The caller decides about the friendship; the configured _becomeFriends is not consulted here.
AnswerPromise<Response> MellowgiftRequests::InstallationAttribute(std::string linkReference, bool becomeFriends) {
    return Send(
        CreateInstallationAttributionRequest{.linkReference = std::move(linkReference), .beFriends = becomeFriends});
}

void MellowgiftMethods::Describe(Fields<MellowgiftMethods>& fields) {
    fields.Add("_persistedData", &MellowgiftMethods::_persistedData)
        .Add("_shortUrlPrefix", &MellowgiftMethods::_shortUrlPrefix)
        .Add("_dynamicLinkUrl", &MellowgiftMethods::_dynamicLinkUrl)
        .Add("_androidAppId", &MellowgiftMethods::_androidAppId)
        .Add("_iosAppId", &MellowgiftMethods::_iosAppId)
        .Add("_iosAppStoreId", &MellowgiftMethods::_iosAppStoreId)
        .Add("_becomeFriends", &MellowgiftMethods::_becomeFriends)
        .AfterRead(&MellowgiftMethods::CheckRecord);
}

// OnLogout and StoreWhenAnswered dereference the pointer without a check of their own, so a
// missing record has to stop the module here.
void MellowgiftMethods::CheckRecord() {
    if (!_persistedData) {
        throw DataError("the share-link module needs its record asset");
    }
}

void MellowgiftMethods::OnLogin(const LoginResult&) {
    RequestInstallCount();
}

void MellowgiftMethods::OnLogout(bool clearPersistence) {
    // A logout without this flag leaves the link and count in place.
    if (clearPersistence) {
        _persistedData->ClearMemoryAndFile();
    }
}

template <class Answer>
Promise<std::shared_ptr<MellowgiftData>> MellowgiftMethods::StoreWhenAnswered(const AnswerPromise<Answer>& answer) {
    return answer.Then(this, [this](const std::shared_ptr<Answer>& response) {
        // The type of the answer picks the Set overload, so an install count leaves the stored
        // link untouched. Storing comes before Get so that the promise resolves with the new
        // value.
        _persistedData->Set(*response);
        return _persistedData->Get();
    });
}

Promise<std::shared_ptr<MellowgiftData>> MellowgiftMethods::RequestCreateAdjustShareLink() {
    return StoreWhenAnswered(Requests->CreateShareLink());
}

Promise<std::shared_ptr<MellowgiftData>> MellowgiftMethods::RequestInstallCount() {
    return StoreWhenAnswered(Requests->InstallCount());
}

} // namespace Bramblewick::FernholdApi
