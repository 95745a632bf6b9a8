/*
 * Runs the production cycle of an item on a shared record that holds its state, its batch of keys
 * and the end of its recharge. Taking a key passes through CanProduce, GenerateItems,
 * CheckRecharge and OnOutOfItems in that order. No timer is involved: an ended recharge is noticed
 * only at the next use.
 */
#include "merge/model/items/Item.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "merge/model/MergeController.h"
#include "merge/model/surroundings/Surroundings.h"

namespace Bramblewick::MergePackage::Model {

namespace {

// With weights 1 and 3 the total is 4. A roll of 2.5 passes the first entry, leaves 1.5 and picks
// the second. Rounding may leave a remainder after the last entry, which gives null.
const ItemsProbability* DrawByWeight(const std::vector<ItemsProbability>& entries, float total) {
    float roll = Random::Range(0.0f, total);
    for (const ItemsProbability& entry : entries) {
        if (roll <= entry.Probability) {
            return &entry;
        }
        roll -= entry.Probability;
    }
    return nullptr;
}

} // namespace

Item::Item(std::shared_ptr<ProductionData> savedData, ItemConfigPtr cfg)
    : data(savedData ? std::move(savedData) : std::make_shared<ProductionData>()), config(std::move(cfg)) {}

DateTime Item::RechargeTime() const {
    return DateTime(data->nextRechargeTimestamp, DateTimeKind::Utc);
}

std::optional<std::string> Item::GetNextItem() {
    if (!CanProduce()) {
        return std::nullopt;
    }
    if (data->itemsList.empty()) {
        GenerateItems();
    }
    if (data->itemsList.empty()) {
        return std::nullopt;
    }
    std::string key = std::move(data->itemsList.front());
    data->itemsList.erase(data->itemsList.begin());
    // Must run before the test for an empty batch, because a refill here keeps the producer ready.
    CheckRecharge();
    if (data->itemsList.empty()) {
        OnOutOfItems();
    }
    return key;
}

// SpeedUpPricePerSecond is used as seconds per coin. With 95 seconds left and 30 per coin, the
// price is 4 coins. When no recharge runs, the time left is far below zero and the price is 0.
int Item::GetCurrencyAmountToRemoveCooldown() const {
    const int secondsPerCoin = config->Production.SpeedUpPricePerSecond;
    if (secondsPerCoin <= 0) {
        return 0;
    }
    const double secondsLeft = (RechargeTime() - Clock::UtcNow()).TotalSeconds();
    return std::max(0, ClampCast<int>(std::ceil(secondsLeft / secondsPerCoin)));
}

bool Item::TrySpeedUp(int valueOfCurrencyPaid) {
    if (State() != ItemState::Recharging) {
        return false;
    }
    // Widened to 64 bits before multiplying, so a large payment cannot overflow. The state stays
    // Recharging until CanProduce next looks at the clock.
    RemoveSecondsFromCooldown(int64_t{valueOfCurrencyPaid} * config->Production.SpeedUpPricePerSecond);
    return true;
}

void Item::RemoveSecondsFromCooldown(int64_t seconds) {
    data->nextRechargeTimestamp = RechargeTime().AddSeconds(-static_cast<double>(seconds)).Ticks();
}

bool Item::IsPartOfItemFamily(const std::string& itemKey) const {
    const auto chain = Surroundings::HostedController().ItemsController()->GetMergeChainForItem(itemKey);
    return chain && std::ranges::any_of(config->Production.ItemsProbabilities, [&](const ItemsProbability& entry) {
               return chain->MergeChain.FindByKey(entry.Key) != nullptr;
           });
}

bool Item::CanProduce() {
    if (!config->IsProducer || config->Production.ItemsProbabilities.empty()) {
        return false;
    }
    // Changes the saved state, which is why this check is not const.
    if (State() == ItemState::Recharging && RechargeHasEnded()) {
        data->itemState = ItemState::ReadyToProduce;
    }
    return State() == ItemState::ReadyToProduce;
}

void Item::GenerateItems() {
    // Leftover keys are discarded, so a refill replaces the batch and does not add to it.
    data->itemsList.clear();
    const auto& entries = config->Production.ItemsProbabilities;
    if (std::ranges::none_of(entries, [](const ItemsProbability& entry) { return entry.Probability > 0; })) {
        return;
    }
    float total = 0;
    for (const ItemsProbability& entry : entries) {
        total += entry.Probability;
    }
    for (int draw = 0; draw < config->Production.RechargeCount; ++draw) {
        if (const ItemsProbability* drawn = DrawByWeight(entries, total)) {
            data->itemsList.push_back(drawn->Key);
        }
    }
}

void Item::CheckRecharge() {
    if (std::ssize(data->itemsList) >= config->Production.RechargeCount || !HasRechargeLeft()) {
        return;
    }
    // A timestamp of 0 means that no recharge runs. It must be tested first, since
    // RechargeHasEnded is also true for it.
    if (data->nextRechargeTimestamp == 0) {
        data->rechargeIteration = ClampingAdd(data->rechargeIteration, 1);
        data->nextRechargeTimestamp = Clock::UtcNow().AddSeconds(config->Production.RechargeTime).Ticks();
    } else if (RechargeHasEnded()) {
        GenerateItems();
        data->nextRechargeTimestamp = 0;
    }
}

// The clock has run since an earlier key was taken. If a batch with a 60-second recharge is
// emptied in 20 seconds, 40 remain.
void Item::OnOutOfItems() {
    data->itemState = HasRechargeLeft() ? ItemState::Recharging : ItemState::ReadyToDelete;
}

bool Item::HasRechargeLeft() const {
    const int recharges = config->Production.RechargesCount;
    return recharges == ProductionParams::UnlimitedRecharges || data->rechargeIteration < recharges;
}

bool Item::RechargeHasEnded() const {
    return Clock::UtcNow() > RechargeTime();
}

} // namespace Bramblewick::MergePackage::Model
