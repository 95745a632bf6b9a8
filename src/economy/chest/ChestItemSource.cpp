/*
 * Opens chests by weighted random draws and keeps one item for each chest definition. Initialize
 * applies the remote settings and builds the list of items; Consume then walks the chest's draws,
 * rolls whether each one happens, picks a bucket, an amount and a definition, and gathers the
 * results. Draws belong to the chest definitions, while buckets are shared by key in
 * ChestContentConfig. The definitions and sources of the contents are looked up in EconomyMethods,
 * so drawing needs that module. A bucket that can give nothing yields null, and the draw then
 * falls back to another or is skipped.
 */
#include "economy/chest/ChestItemSource.h"

#include "economy/EconomyMethods.h"
#include "economy/chest/ChestItem.h"
#include "economy/items/ItemExtensions.h"
#include "economy/items/ItemValues.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace Bramblewick::Jov::Core::Economy {

using IEconomyItemExtensions::ItemDefinition;

namespace {

/// An entry that grows moves to the end.
void Merge(ItemList& contents, const ItemPtr& drawn) {
    const auto same = std::ranges::find(contents, drawn->ItemDefinitionId(), &IEconomyItem::ItemDefinitionId);
    if (same == contents.end()) {
        contents.push_back(drawn);
        return;
    }
    const int total = ClampingAdd((*same)->Amount(), drawn->Amount());
    contents.erase(same);
    contents.push_back(ItemDefinition(*drawn)->CreateItem(total));
}

Async<> RefuseDeposit() {
    Log::Warning("Deposit not implemented for chests.");
    return Async<>::Completed();
}

} // namespace

void ChestItemSource::ChestBucket::Describe(Fields<ChestBucket>& fields) {
    fields.Add("Key", &ChestBucket::Key)
        .Add("ItemSource", &ChestBucket::ItemSource)
        .Add("Amount", &ChestBucket::Amount)
        .Add("Chance", &ChestBucket::Chance)
        .Add("Content", &ChestBucket::Content)
        .Add("Rarity", &ChestBucket::Rarity);
}

void ChestItemSource::ChestDraw::Describe(Fields<ChestDraw>& fields) {
    fields.Add("DrawChance", &ChestDraw::DrawChance)
        .Add("DrawBucket", &ChestDraw::DrawBucket)
        .Add("BucketChance", &ChestDraw::BucketChance);
}

void ChestItemSource::ContentConfig::Describe(Fields<ContentConfig>& fields) {
    fields.Add("ChestBuckets", &ContentConfig::ChestBuckets);
}

void ChestItemSource::ChestSetting::Describe(Fields<ChestSetting>& fields) {
    fields.Add("Key", &ChestSetting::Key).Add("ChestDraws", &ChestSetting::ChestDraws);
}

void ChestItemSource::Config::Describe(Fields<Config>& fields) {
    fields.Add("ChestSettings", &Config::ChestSettings);
}

void ChestItemSource::Describe(Fields<ChestItemSource>& fields) {
    fields.Inherit<ItemSource>().Add("ChestContentConfig", &ChestItemSource::ChestContentConfig);
}

void ChestItemSource::Initialize() {
    ApplyCalvestoSettings();
    _itemDefinitions = ListedDefinitions();
    // Emptied first, so that a repeated call does not list a chest twice.
    _items.clear();
    for (const DefinitionPtr& definition : _itemDefinitions) {
        // Definitions of other types stay in _itemDefinitions but get no item.
        if (std::dynamic_pointer_cast<ChestItemDefinition>(definition)) {
            _items.push_back(definition->CreateItem(1));
        }
    }
}

void ChestItemSource::ApplyCalvestoSettings() {
    const Config config = GetCalvestoSetting<Config>().value_or(Config());
    ChestContentConfig = RemoteSettings().GetClientProperty("ChestContentConfig", ChestContentConfig);

    std::map<std::string, ChestDrawList> drawsByChest;
    for (const ChestSetting& setting : config.ChestSettings) {
        // emplace keeps the draws already stored for a key, so the first setting counts when a key
        // is repeated.
        if (!drawsByChest.emplace(setting.Key, setting.ChestDraws).second) {
            Log::Error("The remote chest settings repeat the key {0}.", setting.Key);
        }
    }
    // A definition that the settings do not name keeps the draws it has. One that is named is
    // handed its whole new list, not a merge of both.
    for (const DefinitionPtr& definition : ListedDefinitions()) {
        if (const auto draws = drawsByChest.find(definition->Name()); draws != drawsByChest.end()) {
            definition->OverwriteLocalItemDefinitionSettings(draws->second);
        }
    }
}

ItemPtr ChestItemSource::Item(const std::string&) const {
    throw NotImplementedError();
}

Async<> ChestItemSource::Deposit(ItemPtr) {
    return RefuseDeposit();
}

Async<> ChestItemSource::Deposit(LineItem) {
    return RefuseDeposit();
}

// The line's amount is not read. If the definition makes something other than a chest, the call
// below throws.
ItemList ChestItemSource::Consume(const LineItem& lineItem) {
    return Consume(lineItem.itemDefinition->CreateItem(1), 1, true);
}

ItemList ChestItemSource::Consume(const ItemPtr& item, int /*amount*/, bool depositBundleItems) {
    if (!std::dynamic_pointer_cast<ChestItem>(item)) {
        throw InvalidCastError("The item is not a chest");
    }
    ItemList contents;
    // The draws are independent: each has its own roll, and one that gives nothing does not stop
    // the rest.
    for (const ChestDraw& draw : item->GetValue<ChestDrawList>()) {
        const ItemPtr drawn = ShouldConsumeDraw(draw.DrawChance) ? Draw(draw) : nullptr;
        if (!drawn) {
            continue;
        }
        // Deposits come before the merge, so draws of 5 and 10 coins make two deposits but one
        // returned item of 15. Nothing here waits for them to finish.
        if (depositBundleItems) {
            drawn->ItemSource()->Deposit(drawn).Forget();
        }
        Merge(contents, drawn);
    }
    return contents;
}

const ChestItemSource::ChestBucket* ChestItemSource::GetChestBucket(std::string_view key) const {
    return Lists::Find(ChestContentConfig.ChestBuckets, key, &ChestBucket::Key);
}

bool ChestItemSource::ShouldConsumeDraw(float chance) {
    return Random::Range(0.0f, 1.0f) < chance;
}

// Rolls between 0 and the sum of the weights and takes the first index whose running sum exceeds
// the roll. Weights 1 and 3 give a roll up to 4: 0.5 is below 1 and picks index 0, while 2.5 is
// past 1 but below 4 and picks index 1. A weight of 0 does not raise the sum, so this test cannot
// pick it.
std::size_t ChestItemSource::GetIndexFromChance(const std::vector<float>& chances) {
    const float roll = Random::Range(0.0f, std::accumulate(chances.begin(), chances.end(), 0.0f));
    float sum = 0;
    for (std::size_t index = 0; index < chances.size(); ++index) {
        sum += chances[index];
        if (roll < sum) {
            return index;
        }
    }
    // Reached when the list is empty, the weights are all 0 or the roll equals the total. Callers
    // must make sure themselves that index 0 exists.
    return 0;
}

// Starts at the picked bucket and steps down, so a pick of 2 tries 2, 1 and 0 but not 3. The
// counter holds the index plus one, because an unsigned index could not drop below 0 to end the
// loop.
ItemPtr ChestItemSource::Draw(const ChestDraw& draw) const {
    for (std::size_t untried = GetIndexFromChance(draw.BucketChance) + 1; untried > 0; --untried) {
        if (ItemPtr drawn = DrawFromBucket(draw, untried - 1)) {
            return drawn;
        }
    }
    Log::Error("No bundle items available from provided buckets.");
    return nullptr;
}

ItemPtr ChestItemSource::DrawFromBucket(const ChestDraw& draw, std::size_t index) const {
    // BucketChance may be longer than DrawBucket, and an empty one still gives index 0, so the
    // index has to be checked here.
    if (index >= draw.DrawBucket.size()) {
        Log::Error("The draw has no bucket key at index {0}.", index);
        return nullptr;
    }
    const ChestBucket* bucket = GetChestBucket(draw.DrawBucket[index]);
    if (!bucket) {
        Log::Error("No bucket with key {0} available.", draw.DrawBucket[index]);
        return nullptr;
    }
    return GetBucketItem(*bucket);
}

ItemPtr ChestItemSource::GetBucketItem(const ChestBucket& bucket) {
    // This check and the next make each index that GetIndexFromChance can return valid for Amount.
    if (bucket.Amount.size() != bucket.Chance.size()) {
        Log::Error("Bucket amount does not equal bucket chance");
        return nullptr;
    }
    if (bucket.Amount.empty()) {
        Log::Error("Bucket {0} has no amounts.", bucket.Key);
        return nullptr;
    }
    const int amount = bucket.Amount[GetIndexFromChance(bucket.Chance)];
    return bucket.Content.empty() ? GetRandomOwnedItemFromItemSource(bucket, amount)
                                  : GetItemFromBucketContentList(bucket, amount);
}

ItemPtr ChestItemSource::GetItemFromBucketContentList(const ChestBucket& bucket, int amount) {
    const std::string& id = Lists::PickRandom(bucket.Content);
    const DefinitionPtr definition = EconomyMethods::Get()->GetItemDefinition(id);
    if (!definition) {
        Log::Error("No item definition with id {0} available.", id);
        return nullptr;
    }
    return definition->CreateItem(amount);
}

// Pools the definitions of the source's present items. An item counts once whatever its amount,
// and the new item gets the bucket's amount, not the owned one.
ItemPtr ChestItemSource::GetRandomOwnedItemFromItemSource(const ChestBucket& bucket, int amount) {
    const Ref<IEconomyItemSource> source = EconomyMethods::Get()->GetItemSource(bucket.ItemSource);
    if (!source) {
        Log::Error("No item source with name {0} available", bucket.ItemSource);
        return nullptr;
    }
    DefinitionList owned;
    for (const ItemPtr& item : source->Items()) {
        if (DefinitionPtr definition = ItemDefinition(*item)) {
            owned.push_back(std::move(definition));
        }
    }
    if (owned.empty()) {
        Log::Error("No items owned in source {0}.", bucket.ItemSource);
        return nullptr;
    }
    // A definition without a rarity stays in the pool even when the bucket lists some. With
    // rarities 2 and 3 listed, a definition of rarity 1 is removed.
    std::erase_if(owned, [&bucket](const DefinitionPtr& definition) {
        return !bucket.Rarity.empty() && definition->HasConfig<ItemRarity>() &&
               std::ranges::count(bucket.Rarity, definition->GetConfig<ItemRarity>().Rarity) == 0;
    });
    if (owned.empty()) {
        Log::Error("No item definitions available from source {0} with rarity {1}.", bucket.ItemSource,
                   Text::Join(bucket.Rarity, ", "));
        return nullptr;
    }
    return Lists::PickRandom(owned)->CreateItem(amount);
}

} // namespace Bramblewick::Jov::Core::Economy
