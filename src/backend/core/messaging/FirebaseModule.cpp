#include "backend/core/messaging/FirebaseModule.h"

#include "backend/core/messaging/FirebaseMessagingModule.h"
#include "engine/data/Assets.h"

namespace Bramblewick::FernholdApi {

void FirebaseModule::Init(const FernholdMethodsParams& parameters) {
    FernholdMethods::Init(parameters);
    _firebaseMessagingModule = Assets::Create<FirebaseMessagingModule>();
    _firebaseMessagingModule->Init(parameters);
}

void FirebaseModule::OnLogin(const LoginResult& loginResult) {
    _firebaseMessagingModule->OnLogin(loginResult);
}

void FirebaseModule::OnLogout(bool clearPersistence) {
    _firebaseMessagingModule->OnLogout(clearPersistence);
}

} // namespace Bramblewick::FernholdApi
