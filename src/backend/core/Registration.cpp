/*
 * Enters the backend client's types into the `TypeRegistry` under fixed text names. The facade and
 * configuration come first, then the method modules, then the records of persisted data.
 */
#include "backend/core/Registration.h"

#include "backend/core/config/EditorDevice.h"
#include "backend/core/events/EventMethods.h"
#include "backend/core/events/TessaroExceptionHandler.h"
#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "backend/core/user/UserMethods.h"
#include "backend/core/userstate/UserStateMethods.h"
#include "engine/data/TypeRegistry.h"

namespace Bramblewick {

// The names are literals and not derived from the C++ types, so renaming a class leaves them as
// they are, while changing a literal breaks the data files that use it.
void RegisterBackendCoreTypes() {
    using namespace FernholdApi;

    TypeRegistry::Add<Fernhold>("Fernhold", "FernholdApi.Fernhold");
    TypeRegistry::Add<TessaroExceptionHandler>("TessaroExceptionHandler");
    TypeRegistry::Add<FernholdConfig>("FernholdConfig");
    TypeRegistry::Add<EditorDevice>("EditorDevice");

    TypeRegistry::Add<UserMethods>("UserMethods");
    TypeRegistry::Add<CommonMethods>("CommonMethods");
    TypeRegistry::Add<EventMethods>("EventMethods");
    // This class sits in the nested namespace `UserState`, which its second, dotted name spells
    // out.
    TypeRegistry::Add<UserState::UserStateMethods>("UserStateMethods", "FernholdApi.UserState.UserStateMethods");

    TypeRegistry::Add<CorePlayerPersistedData>("CorePlayerPersistedData");
    TypeRegistry::Add<InventoryPersistedData>("InventoryPersistedData");
    TypeRegistry::Add<FacebookPersistedData>("FacebookPersistedData");
    TypeRegistry::Add<ABTestPersistedData>("ABTestPersistedData");
    TypeRegistry::Add<SegmentationPersistedData>("SegmentationPersistedData");
    TypeRegistry::Add<SettingsPersistedData>("SettingsPersistedData");
}

} // namespace Bramblewick
