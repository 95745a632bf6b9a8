/*
 * Builds the backend client and drives its modules. OnCreated makes the stores, the cache and the
 * queue executor, then registers and initialises the modules; OnStart starts them and logs the
 * player in. After that, frames, focus changes, logins and logouts are passed on to the modules in
 * the lookup table. The executor holds the user id and the session, which together decide whether
 * the player counts as logged in.
 */
#include "backend/core/facade/Fernhold.h"

#include "backend/core/messaging/FirebaseModule.h"
#include "backend/core/persisted/PersistedData.h"
#include "backend/core/user/IUserMethods.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/data/Assets.h"
#include "engine/platform/Folders.h"
#include "engine/scene/SceneObject.h"
#include "net/connector/ConnectorSettings.h"
#include "net/connector/cache/TessaroCache.h"
#include "net/connector/push/ClientPushHandler.h"
#include "net/connector/stores/FilePersistence.h"

namespace Bramblewick::FernholdApi {
namespace {

using TessaroConnector::ConnectorSettings;
using TessaroConnector::IPersistence;

std::shared_ptr<IPersistence> CreateStore(const std::filesystem::path& root, std::string_view folder) {
    // The environment's directory lies between the root and the folder, so each environment name
    // has its own store.
    const std::filesystem::path path = root / PersistedData<>::GetEnvironmentDirectoryName() / folder;
    return TessaroConnector::PersistenceFactory::Create(path.string(), ConnectorSettings::Current().SharedKey);
}

void RemoveEveryKey(IPersistence& store) {
    for (const std::string& key : store.Keys()) {
        store.Remove(key);
    }
}

} // namespace

void Fernhold::Describe(Fields<Fernhold>& fields) {
    fields.Add("_userMethods", &Fernhold::_userMethods)
        .Add("_commonMethods", &Fernhold::_commonMethods)
        .Add("_commerceMethods", &Fernhold::_commerceMethods)
        .Add("_eventMethods", &Fernhold::_eventMethods)
        .Add("_additionalMethods", &Fernhold::_additionalMethods);
}

bool Fernhold::IsLoggedIn() const {
    // The user id alone does not prove a login: SetUp already sets it from local user data, while
    // the session comes with OnLogin.
    return _queueExecutor && _queueExecutor->UserId != 0 && _queueExecutor->Session.has_value();
}

void Fernhold::Logout(bool clearPersistence, bool clearCache, bool clearQueueExecutorJobs,
                      bool clearQueueExecutorListeners, std::function<void()> onLoggedOut) {
    std::vector<Promise<>> preparations;
    for (const auto& [type, module] : _methodLookup) {
        // Every module is asked before anything is cleared, so its preparations can begin while
        // the session and the stores are still there.
        preparations.push_back(module->OnWillLogout());
    }
    // Copies the flags and the callback, because it may run after Logout has returned.
    const auto finish = [=, this] {
        // This empties the store beneath the cache as well, even when clearCache is false.
        if (clearPersistence) {
            RemoveEveryKey(*_persistence);
            RemoveEveryKey(*_cachePersistence);
        }
        if (clearCache) {
            _tessaroCache->Clear();
        }
        _queueExecutor->Logout(clearQueueExecutorJobs, clearQueueExecutorListeners);
        for (const auto& [type, module] : _methodLookup) {
            // The modules hear of the logout only when the stores have been handled and the
            // executor is logged out. The caller's callback comes last.
            module->OnLogout(clearPersistence);
        }
        if (onLoggedOut) {
            onLoggedOut();
        }
    };
    Promise<>::All(preparations).Finally(this, [finish] { Log::Guarded(finish); });
}

Ref<TessaroConnector::QueueExecutor> Fernhold::QueueExecutor() const {
    return _queueExecutor.get();
}

Ref<TessaroConnector::TessaroCache> Fernhold::TessaroCache() const {
    return _tessaroCache.get();
}

Ref<TessaroConnector::ClientPushHandler> Fernhold::ClientPushHandler() const {
    return _clientPushHandler.get();
}

Ref<Utils> Fernhold::Utils() const {
    return _utils.get();
}

void Fernhold::OnCreated() {
    // The facade outlives scene loads, so loading its scene again brings a second copy. That copy
    // sees that the registered instance sits on another object and destroys itself before it sets
    // anything up.
    if (const Ref<Fernhold> first = Instance(); first && &first->Object() != &Object()) {
        Log::Warning(
            "A scene containing Fernhold was reloaded and another instance was created and had to be destroyed!");
        DestroyNow(Ref(&Object()));
        return;
    }
    try {
        SetUp();
    } catch (...) {
        // Half of its modules would fail again in every frame.
        SetEnabled(false);
        throw;
    }
}

void Fernhold::OnStart() {
    for (const auto& [type, module] : _methodLookup) {
        module->Start();
    }
    // Comes after the loop, so that every module has been started before the login begins.
    UserModule().LoginOrRegister();
}

void Fernhold::OnUpdate() {
    _queueExecutor->Update();
    for (const auto& [type, module] : _methodLookup) {
        module->Update();
    }
}

void Fernhold::OnFocus(bool hasFocus) {
    for (const auto& [type, module] : _methodLookup) {
        module->OnApplicationFocus(hasFocus);
    }
}

void Fernhold::LogMissing(std::string_view kind, const std::type_info& type) {
    Utils::LogError(Tag, fmt::format("{0} {1} not found!", kind, ReadableTypeName(type)));
}

// The order matters. DescribeDevice reads the utils and writes to the executor that
// CreateConnector makes, and the modules must be registered before the loop can hand them the
// parameters.
void Fernhold::SetUp() {
    CreateConnector();
    DescribeDevice();
    _clientPushHandler = std::make_shared<TessaroConnector::ClientPushHandler>();
    RegisterModules();

    IUserMethods& users = UserModule();
    const FernholdMethodsParams parameters{QueueExecutor(), _persistence,        Utils(),
                                           TessaroCache(),  ClientPushHandler(), &users};
    for (const auto& [type, module] : _methodLookup) {
        module->Init(parameters);
    }
    // Asked only after Init, which gives the user module its store.
    if (users.HasLocalUserData()) {
        _queueExecutor->UserId = users.GetUserId();
    }
    users.OnLoginSuccess().Add(this, &Fernhold::OnLogin);
}

void Fernhold::CreateConnector() {
    FernholdConfig& config = FernholdConfig::Instance();
    _cachePersistence = CreateStore(Folders::Cache(), "fernhold-cache");
    _tessaroCache = std::make_shared<TessaroConnector::TessaroCache>(_cachePersistence);
    _persistence = CreateStore(Folders::Data(), FernholdFolder);
    _utils = std::make_shared<FernholdApi::Utils>(config);
    // The executor works on the same store that the modules receive as Persistence, so a logout
    // with clearPersistence also removes whatever the executor keeps there.
    _queueExecutor = std::make_shared<TessaroConnector::QueueExecutor>(
        config.GetServerUrl(), config.GetApplicationKey(), _persistence,
        TessaroConnector::HttpExecutorFactory::Create(), ConnectorSettings::Current().SharedKey);
}

void Fernhold::DescribeDevice() {
    _queueExecutor->Locale = _utils->GetLocale();
    _queueExecutor->TimeZoneId = _utils->GetTimeZoneId();
    _queueExecutor->Version = _utils->GetVersion();
    _queueExecutor->DeviceModel = _utils->GetDeviceModel();
    _queueExecutor->OSVersion = _utils->GetOperatingSystem();
    _queueExecutor->Platform = _utils->GetPlatform();
    _queueExecutor->UserAgent = _utils->GetUserAgent();
    _queueExecutor->DeviceId = _utils->GetDeviceId();
    _queueExecutor->ClientGeneratedId = _utils->GetClientGeneratedId().Value();
    // The advertising id comes through a promise and may arrive later than the other values. If it
    // fails, the error is logged and the executor keeps the value it had.
    _utils->GetAdvertisingId().Done(
        this, [this](const std::string& id) { _queueExecutor->AdvertisingId = id; },
        [](const std::exception& error) { Utils::LogError(Tag, Utils::FullText(error)); });
}

void Fernhold::RegisterModules() {
    // Checked before anything is registered. UserModule dereferences _userMethods without a test
    // of its own and relies on this.
    if (!_userMethods || !_commonMethods || !_eventMethods) {
        throw DataError("Fernhold lacks its user, common or events module; they come from templates/Fernhold.json");
    }
    Register(_userMethods);
    Register(_commonMethods);
    if (_commerceMethods) {
        Register(_commerceMethods);
    }
    Register(_eventMethods);
    for (const Module& module : _additionalMethods) {
        Register(module);
    }
    // Added here and not taken from the lists. A second FirebaseModule among the additional
    // modules would make Register throw because of the duplicate type.
    Register(Assets::Create<FirebaseModule>());
}

void Fernhold::Register(const Module& module) {
    if (!module) {
        throw DataError("Fernhold's list of modules has an empty entry");
    }
    // Through the reference, typeid gives the module's actual class. The type of the shared
    // pointer would be the same for all modules, and the second one would be refused as a
    // duplicate.
    const FernholdMethods<>& instance = *module;
    if (!_methodLookup.emplace(typeid(instance), module).second) {
        throw DataError(fmt::format("Fernhold has two modules of the type {0}", ReadableTypeName(typeid(instance))));
    }
}

// Get casts the result statically, which is valid only because the key is the module's actual
// class. Asking for a base class finds nothing here; GetInterface is the way to do that.
Fernhold::Module Fernhold::FindModule(const std::type_info& type) const {
    const auto found = _methodLookup.find(std::type_index(type));
    if (found == _methodLookup.end()) {
        LogMissing("Methods", type);
        return nullptr;
    }
    return found->second;
}

IUserMethods& Fernhold::UserModule() const {
    // Throws std::bad_cast if the user module does not implement IUserMethods.
    return dynamic_cast<IUserMethods&>(*_userMethods);
}

void Fernhold::OnLogin(const LoginResult& loginResult) {
    // The id and the session are set first, so that the queue calls and the modules' OnLogin below
    // find them in place.
    _queueExecutor->UserId = loginResult.UserId;
    _queueExecutor->Session = loginResult.Session;
    _queueExecutor->QueuePersistedRequests();
    _queueExecutor->QueueWaitingForLogin();
    // A module's failure must not keep the login from the listeners after this one, such as the loading screen.
    Log::Guarded([&] {
        for (const auto& [type, module] : _methodLookup) {
            module->OnLogin(loginResult);
        }
    });
}

} // namespace Bramblewick::FernholdApi
