#pragma once

#include "economy/items/ItemSource.h"

namespace Bramblewick::Jov::Core::Economy {

/// Holds one chest of each definition, for ever: opening one uses nothing up, and none can be deposited.
/// Remote settings replace the designer's buckets and draws. A bucket that is malformed logs an error and gives
/// nothing.
class ChestItemSource : public ItemSource {
public:
    /// What one draw can give. Here and in draws, weights need not add up to 1.
    struct ChestBucket {
        std::string Key;
        /// Names the source among whose items to pick when `Content` is empty.
        std::string ItemSource;
        std::vector<int> Amount;
        /// The weight of each amount.
        std::vector<float> Chance;
        /// Definition ids.
        std::vector<std::string> Content;
        /// Unless empty, the rarities that may come from `ItemSource`.
        std::vector<int> Rarity;

        static void Describe(Fields<ChestBucket>& fields);
    };

    struct ChestDraw {
        /// The probability that the draw happens at all.
        float DrawChance = 0;
        /// Bucket keys. When the picked bucket gives nothing, those before it are tried.
        std::vector<std::string> DrawBucket;
        std::vector<float> BucketChance;

        static void Describe(Fields<ChestDraw>& fields);
    };

    /// The remote property "ChestContentConfig".
    struct ContentConfig {
        std::vector<ChestBucket> ChestBuckets;

        static void Describe(Fields<ContentConfig>& fields);
    };

    struct ChestSetting {
        /// A definition id.
        std::string Key;
        std::vector<ChestDraw> ChestDraws;

        static void Describe(Fields<ChestSetting>& fields);
    };

    /// The remote property that the source's settings key names.
    struct Config {
        std::vector<ChestSetting> ChestSettings;

        static void Describe(Fields<Config>& fields);
    };

    static void Describe(Fields<ChestItemSource>& fields);

    void Initialize() override;

    void RegisterCallback(const Living*, BalanceEvent::Function) override {}
    const DefinitionList& ItemDefinitions() const override { return _itemDefinitions; }
    ItemList Items() const override { return _items; }
    /// Not supported.
    ItemPtr Item(const std::string& itemDefinitionId) const override;

    Async<> Deposit(ItemPtr item) override;
    void Deposit(const ItemList&) override {}
    Async<> Deposit(LineItem lineItem) override;
    void UpdateItem(const ItemPtr&) override {}

    /// Opens one chest, whatever the amount, and gives one item for each definition drawn. Its deposits go straight to
    /// the items' sources, and so raise no deposit event.
    ItemList Consume(const ItemPtr& item, int amount, bool depositBundleItems) override;
    /// Opens one chest and deposits its contents.
    ItemList Consume(const LineItem& lineItem) override;
    bool CanConsume(const LineItem&) const override { return true; }
    int GetBalance(const DefinitionPtr&) const override { return 1; }

    /// The first with that key, or null.
    const ChestBucket* GetChestBucket(std::string_view key) const;

protected:
    void ApplyCalvestoSettings() override;

private:
    static bool ShouldConsumeDraw(float chance);
    /// 0 when no weight qualifies.
    static std::size_t GetIndexFromChance(const std::vector<float>& chances);
    static ItemPtr GetBucketItem(const ChestBucket& bucket);
    static ItemPtr GetItemFromBucketContentList(const ChestBucket& bucket, int amount);
    static ItemPtr GetRandomOwnedItemFromItemSource(const ChestBucket& bucket, int amount);

    ItemPtr Draw(const ChestDraw& draw) const;
    ItemPtr DrawFromBucket(const ChestDraw& draw, std::size_t index) const;

    DefinitionList _itemDefinitions;
    ItemList _items;
    ContentConfig ChestContentConfig;
};

using ChestDrawList = std::vector<ChestItemSource::ChestDraw>;

} // namespace Bramblewick::Jov::Core::Economy
