/*
 * Ties the model's controllers and assets to the string names by which data files refer to them.
 * It has to run before such data is read, and the strings must stay the same if a C++ type is
 * renamed, or existing data no longer finds its type.
 */
#include "merge/model/Registration.h"

#include "engine/data/TypeRegistry.h"
#include "merge/model/MergeController.h"
#include "merge/model/config/ConfigAssets.h"
#include "merge/model/config/SettingsController.h"

namespace Bramblewick::MergePackage {

void RegisterMergeModelTypes() {
    using namespace Configuration::Assets;
    TypeRegistry::Add<MergeController>("MergeController");
    TypeRegistry::Add<SettingsController>("SettingsController");
    TypeRegistry::Add<BWSettingsData>("BWSettingsData");
    TypeRegistry::Add<BoardConfigAsset>("BoardConfigAsset");
    TypeRegistry::Add<MergeChainsAsset>("MergeChainsAsset");
    TypeRegistry::Add<InventoryConfigAsset>("InventoryConfigAsset");
    TypeRegistry::Add<OrdersConfigurationAsset>("OrdersConfigurationAsset");
    TypeRegistry::Add<TasksConfigurationAsset>("TasksConfigurationAsset");
    TypeRegistry::Add<IconsAsset>("IconsAsset");
}

} // namespace Bramblewick::MergePackage
