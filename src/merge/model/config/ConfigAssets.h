/*
 * Wraps each kind of designer data in an asset class of its own. Some assets expose their data as
 * public members, while others keep it private behind a getter and a setter. In both styles a
 * static Describe names the fields.
 */
#pragma once

#include "engine/data/Asset.h"
#include "merge/model/config/BoardConfig.h"
#include "merge/model/inventory/InventoryData.h"
#include "merge/model/items/MergeChain.h"
#include "merge/model/orders/OrdersConfiguration.h"
#include "merge/model/tasks/TasksConfiguration.h"

namespace Bramblewick::MergePackage {

struct IconConfiguration {
    std::string iconName;
    Sprite iconSprite;

    static void Describe(Fields<IconConfiguration>& fields);
};

namespace Configuration::Assets {

class BoardConfigAsset : public Asset {
public:
    // The qualified type name is needed because the member has the same name as its type.
    MergePackage::BoardConfig BoardConfig;

    static void Describe(Fields<BoardConfigAsset>& fields);
};

class MergeChainsAsset : public Asset {
public:
    std::vector<MergeChain> Chains;

    static void Describe(Fields<MergeChainsAsset>& fields);
};

class InventoryConfigAsset : public Asset {
public:
    // Returns a reference to the member, so a later SetConfig changes what an earlier caller sees
    // through it.
    [[nodiscard]] const InventoryConfig& GetConfig() const { return Config; }
    // Takes the value by copy and moves it in, so a caller that passes a temporary pays for no
    // deep copy.
    void SetConfig(InventoryConfig config) { Config = std::move(config); }

    static void Describe(Fields<InventoryConfigAsset>& fields);

private:
    InventoryConfig Config;
};

class OrdersConfigurationAsset : public Asset {
public:
    [[nodiscard]] const OrdersConfiguration& GetConfig() const { return Orders; }
    void SetConfig(OrdersConfiguration config) { Orders = std::move(config); }

    static void Describe(Fields<OrdersConfigurationAsset>& fields);

private:
    OrdersConfiguration Orders;
};

class TasksConfigurationAsset : public Asset {
public:
    [[nodiscard]] const TasksConfiguration& GetConfig() const { return Tasks; }
    void SetConfig(TasksConfiguration config) { Tasks = std::move(config); }

    static void Describe(Fields<TasksConfigurationAsset>& fields);

private:
    TasksConfiguration Tasks;
};

class IconsAsset : public Asset {
public:
    // Order matters when two entries share a name, as ISpriteProvider promises the first match.
    std::vector<IconConfiguration> IconsConfig;
    /// For names that no entry has.
    Sprite defaultSprite;

    static void Describe(Fields<IconsAsset>& fields);
};

} // namespace Configuration::Assets

} // namespace Bramblewick::MergePackage
