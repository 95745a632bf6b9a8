/*
 * Gives each configuration asset, and the icon entry, its list of named fields. The asset classes
 * live in a nested namespace, and the using-directive lets their members be defined here by short
 * names.
 */
#include "merge/model/config/ConfigAssets.h"

namespace Bramblewick::MergePackage {

using namespace Configuration::Assets;

void IconConfiguration::Describe(Fields<IconConfiguration>& fields) {
    fields.Add("iconName", &IconConfiguration::iconName).Add("iconSprite", &IconConfiguration::iconSprite);
}

void BoardConfigAsset::Describe(Fields<BoardConfigAsset>& fields) {
    fields.Add("BoardConfig", &BoardConfigAsset::BoardConfig);
}

void MergeChainsAsset::Describe(Fields<MergeChainsAsset>& fields) {
    fields.Add("Chains", &MergeChainsAsset::Chains);
}

// Config is private. Describe can take its address because it is a static member of the class.
void InventoryConfigAsset::Describe(Fields<InventoryConfigAsset>& fields) {
    fields.Add("Config", &InventoryConfigAsset::Config);
}

void OrdersConfigurationAsset::Describe(Fields<OrdersConfigurationAsset>& fields) {
    fields.Add("Orders", &OrdersConfigurationAsset::Orders);
}

void TasksConfigurationAsset::Describe(Fields<TasksConfigurationAsset>& fields) {
    fields.Add("Tasks", &TasksConfigurationAsset::Tasks);
}

// The string must follow the member's own spelling, here with a small first letter.
void IconsAsset::Describe(Fields<IconsAsset>& fields) {
    fields.Add("IconsConfig", &IconsAsset::IconsConfig).Add("defaultSprite", &IconsAsset::defaultSprite);
}

} // namespace Bramblewick::MergePackage
