#pragma once

#include "backend/core/user/LoginResult.h"
#include "engine/async/Promise.h"
#include "engine/data/Asset.h"

namespace Bramblewick::TessaroConnector {
class ClientPushHandler;
class IPersistence;
class QueueExecutor;
class TessaroCache;
} // namespace Bramblewick::TessaroConnector

namespace Bramblewick::FernholdApi {

class IUserMethods;
class Utils;

/// What the facade lends to every module.
struct FernholdMethodsParams {
    Ref<TessaroConnector::QueueExecutor> QueueExecutor;
    std::shared_ptr<TessaroConnector::IPersistence> Persistence;
    Ref<FernholdApi::Utils> Utils;
    Ref<TessaroConnector::TessaroCache> TessaroCache;
    Ref<TessaroConnector::ClientPushHandler> ClientPushHandler;
    Ref<IUserMethods> UserMethods;
};

/// A module that has a request builder of class `T`; `FernholdMethods<>` is a module without one.
template <class T = void>
class FernholdMethods;

/// Base of every backend feature. The facade calls these hooks on the modules listed on it, in their order.
template <>
class FernholdMethods<void> : public Asset {
public:
    static constexpr std::string_view FernholdLabel = "Fernhold";
    static constexpr std::string_view MethodsLabel = "Methods";

    /// Runs once, while the facade is created. An override calls it first.
    virtual void Init(const FernholdMethodsParams& parameters);
    /// Runs after every login, when the executor already has the session.
    virtual void OnLogin(const LoginResult& /*loginResult*/) {}
    /// The logout waits for the promise.
    virtual Promise<> OnWillLogout() { return Promise<>::Resolved(); }
    virtual void OnLogout(bool /*clearPersistence*/) {}
    virtual void Start() {}
    virtual void Update() {}
    /// Calls `TryRefreshData` when the focus is gained.
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void TryRefreshData() {}

protected:
    Ref<FernholdApi::Utils> Utils;
    std::shared_ptr<TessaroConnector::IPersistence> Persistence;
    Ref<TessaroConnector::QueueExecutor> QueueExecutor;
    Ref<TessaroConnector::TessaroCache> TessaroCache;
    Ref<IUserMethods> UserMethods;
    Ref<TessaroConnector::ClientPushHandler> ClientPushHandler;
};

template <class T>
class FernholdMethods : public FernholdMethods<> {
public:
    void Init(const FernholdMethodsParams& parameters) override {
        FernholdMethods<>::Init(parameters);
        _requests = std::make_unique<T>(*QueueExecutor, *Utils);
        Requests = _requests.get();
    }

    /// None before `Init`.
    Ref<T> Requests;

private:
    std::unique_ptr<T> _requests;
};

} // namespace Bramblewick::FernholdApi
