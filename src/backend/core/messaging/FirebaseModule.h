#pragma once

#include "backend/core/facade/FernholdMethods.h"

namespace Bramblewick::FernholdApi {

class FirebaseMessagingModule;

/// Joins the push service to the backend client. The facade adds it by itself, so it is never listed there.
class FirebaseModule : public FernholdMethods<> {
public:
    void Init(const FernholdMethodsParams& parameters) override;
    void OnLogin(const LoginResult& loginResult) override;
    void OnLogout(bool clearPersistence) override;

private:
    std::shared_ptr<FirebaseMessagingModule> _firebaseMessagingModule;
};

} // namespace Bramblewick::FernholdApi
