/*
 * Loads the designer data and the game scene once, answers lookups in them and collects the
 * breaches that the rule checks record. Lookups search linearly and return null when nothing
 * matches, so callers can test and use the result in one expression.
 */
#include "game/content/Content.h"

#include "engine/data/AssetFiles.h"
#include "engine/data/Assets.h"
#include "engine/scene/Templates.h"
#include "game/world/WorldController.h"
#include "merge/model/config/ConfigAssets.h"

namespace Bramblewick {

using namespace MergePackage;

// Members are initialised in the order of their declaration: Board needs Config, and _listed needs
// Scene, so those must stay declared first.
Content::Content()
    : Board(Config.GetInitialState()),
      Scene(Templates::Parse(SceneAsObject("GameScene").dump())),
      _listed(FieldOf<std::vector<Ref<WorldItem>>>(InScene<WorldController>(), "_items")) {}

const ItemConfig* Content::Item(const std::string& key) const {
    for (const MergeChain& chain : Config.GetChainsConfig()) {
        if (const ItemConfig* item = chain.FindByKey(key)) {
            return item;
        }
    }
    return nullptr;
}

// Null for the last level of a chain and for an item whose ChainKey names no chain.
const ItemConfig* Content::NextOf(const ItemConfig& item) const {
    const auto chain = std::ranges::find(Config.GetChainsConfig(), item.ChainKey, &MergeChain::Key);
    return chain != Config.GetChainsConfig().end() ? chain->FindByLevel(item.Level + 1) : nullptr;
}

WorldItem* Content::Object(int id) const {
    const auto found = std::ranges::find_if(_listed, [id](const Ref<WorldItem>& item) { return item->ID == id; });
    return found != _listed.end() ? found->Get() : nullptr;
}

// An entry without a sprite counts as missing.
bool Content::HasIcon(const std::string& name) const {
    return std::ranges::any_of(Assets::Load<Configuration::Assets::IconsAsset>("Icons")->IconsConfig,
                               [&](const IconConfiguration& icon) { return icon.iconName == name && icon.iconSprite; });
}

bool Content::Require(bool holds, std::string_view file, std::string_view key, std::string_view rule) {
    if (!holds) {
        Breaches.push_back(fmt::format("{0}: {1}: {2}", file, key, rule));
    }
    return holds;
}

Json SceneAsObject(const std::string& name) {
    return {{"children", AssetFiles::ReadJson("scenes/" + name + ".json").Value().at("objects")}};
}

// Extras come first, then the objects of the items; placeholders are dropped, duplicates stay.
std::vector<int> RevealedBy(const OrderData& order) {
    std::vector<int> ids = order.ExtraWorldItemsID;
    std::ranges::transform(order.Items, std::back_inserter(ids), &OrderItem::WorldObjectID);
    std::erase(ids, NoWorldObject);
    return ids;
}

bool IsEndless(const ItemConfig& producer) {
    return producer.IsProducer && producer.Production.RechargesCount == ProductionParams::UnlimitedRecharges;
}

} // namespace Bramblewick
