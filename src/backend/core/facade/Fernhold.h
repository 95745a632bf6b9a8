#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "backend/core/facade/Singleton.h"
#include "engine/core/OrderedMap.h"

#include <typeindex>

namespace Bramblewick::FernholdApi {

/// The way in to the backend client: `Fernhold::Instance()->Get<UserMethods>()`. It owns the request queue, the stores
/// and the push handler, drives the modules listed on it, and logs the player in when it starts.
class Fernhold : public Singleton::Singleton<Fernhold> {
public:
    static constexpr int ExecutionOrder = -100;
    static constexpr std::string_view Tag = "Fernhold";

    static void Describe(Fields<Fernhold>& fields);

    /// The module of exactly this class. Null, with a logged error, when there is none.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(FindModule(typeid(T)));
    }

    /// The first module that is a `T`. Null, with a logged error, when there is none.
    template <class T>
    std::shared_ptr<T> GetInterface() const {
        for (const auto& [type, module] : _methodLookup) {
            if (std::shared_ptr<T> match = std::dynamic_pointer_cast<T>(module)) {
                return match;
            }
        }
        LogMissing("Interface", typeid(T));
        return nullptr;
    }

    bool IsLoggedIn() const;

    /// Logs out once every module is ready for it, or as soon as one fails to get ready.
    void Logout(bool clearPersistence, bool clearCache, bool clearQueueExecutorJobs, bool clearQueueExecutorListeners,
                std::function<void()> onLoggedOut = {});

    Ref<TessaroConnector::QueueExecutor> QueueExecutor() const;
    const std::shared_ptr<TessaroConnector::IPersistence>& Persistence() const { return _persistence; }
    const std::shared_ptr<TessaroConnector::IPersistence>& CachePersistence() const { return _cachePersistence; }
    Ref<TessaroConnector::TessaroCache> TessaroCache() const;
    Ref<TessaroConnector::ClientPushHandler> ClientPushHandler() const;
    Ref<FernholdApi::Utils> Utils() const;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    using Module = std::shared_ptr<FernholdMethods<>>;

    static void LogMissing(std::string_view kind, const std::type_info& type);

    void SetUp();
    void CreateConnector();
    void DescribeDevice();
    void RegisterModules();
    void Register(const Module& module);
    Module FindModule(const std::type_info& type) const;
    IUserMethods& UserModule() const;
    void OnLogin(const LoginResult& loginResult);

    Module _userMethods;
    Module _commonMethods;
    /// Left empty by a program that sells nothing.
    Module _commerceMethods;
    Module _eventMethods;
    std::vector<Module> _additionalMethods;
    OrderedMap<std::type_index, Module> _methodLookup;

    std::shared_ptr<TessaroConnector::QueueExecutor> _queueExecutor;
    std::shared_ptr<TessaroConnector::IPersistence> _persistence;
    std::shared_ptr<TessaroConnector::IPersistence> _cachePersistence;
    std::shared_ptr<TessaroConnector::TessaroCache> _tessaroCache;
    std::shared_ptr<TessaroConnector::ClientPushHandler> _clientPushHandler;
    std::shared_ptr<FernholdApi::Utils> _utils;
};

} // namespace Bramblewick::FernholdApi
