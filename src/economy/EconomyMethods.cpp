/*
 * Gives the game one place to look up items and balances and to deposit or consume them, while the
 * item sources do the actual work. Init subscribes to the settings, and the first settings to
 * arrive initialize and register the listed sources and then release the actions that were
 * waiting. Registration fills the definition lookup and hooks the source's balance callback, which
 * feeds the balance events. Deposits and consumptions raise their event first and then go to the
 * source of the item or definition.
 */
#include "economy/EconomyMethods.h"

#include "backend/core/facade/Fernhold.h"
#include "backend/core/settings/CommonMethods.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Bramblewick::Jov::Core::Economy {

using FernholdApi::Fernhold;

namespace {

// Lives in a service and not in EconomyMethods, so actions can be queued and the cached reference
// kept outside the instance.
struct SharedState {
    Ref<EconomyMethods> _economyMethods;
    Event<> _whenInitializedActions;
};

// Only a source that is also an Asset has a text. For others the result is empty.
std::string TextOf(const Ref<IEconomyItemSource>& source) {
    const Ref<Asset> asset = source.As<Asset>();
    return asset ? fmt::format("{0} ({1})", asset->Name(), asset->Class().QualifiedName()) : std::string();
}

Ref<IEconomyItemSource> SourceOf(const DefinitionPtr& itemDefinition) {
    return itemDefinition ? itemDefinition->ItemSource() : nullptr;
}

} // namespace

void EconomyMethods::Describe(Fields<EconomyMethods>& fields) {
    fields.Add("ItemSources", &EconomyMethods::ItemSources);
}

Ref<EconomyMethods> EconomyMethods::Get() {
    Ref<EconomyMethods>& cached = Service<SharedState>()._economyMethods;
    // A failed lookup is not remembered: while the facade is missing the result is null, and the
    // next call tries again.
    if (!cached) {
        const Ref<Fernhold> facade = Fernhold::Instance();
        cached = facade ? facade->Get<EconomyMethods>().get() : nullptr;
    }
    return cached;
}

void EconomyMethods::Init(const FernholdApi::FernholdMethodsParams& parameters) {
    if (_initialized) {
        Log::Info("EconomyMethods was initialized");
    }
    // Clearing the flag lets a repeated Init go through the item sources again when the next
    // settings arrive. Sources that are already registered are then skipped by RegisterItemSource.
    _initialized = false;
    FernholdMethods::Init(parameters);
    const auto& settings = Fernhold::Instance()->Get<FernholdApi::CommonMethods>()->SettingsData();
    _settingsSubscription = settings->OnUpdated.Subscribe([this](const auto&) { OnSettingsReceived(); });
}

void EconomyMethods::OnSettingsReceived() {
    // The subscription stays active, so later settings updates end here.
    if (_initialized) {
        return;
    }
    for (const std::shared_ptr<ItemSource>& listed : ItemSources) {
        // Each source runs in its own guard, separate from the rest of the list. Initialize comes
        // first because registration reads the definitions of the source at once.
        Log::Guarded([this, source = Ref(listed.get())] {
            source->Initialize();
            RegisterItemSource(source);
        });
    }
    // The flag is set before the waiting actions run, so an action that calls WhenInitialized
    // again is served immediately and not queued.
    _initialized = true;
    // The list is swapped out before it is raised, so queued actions run once and do not run again
    // after another Init.
    std::exchange(Service<SharedState>()._whenInitializedActions, {}).Raise();
}

// After initialization the action runs inside this call and its exceptions reach the caller. A
// queued action is wrapped in Log::Guarded instead, and only then does the owner play a part.
void EconomyMethods::WhenInitialized(const Living* owner, std::function<void()> action) {
    if (_initialized) {
        action();
    } else {
        Service<SharedState>()._whenInitializedActions.Add(owner,
                                                           [action = std::move(action)] { Log::Guarded(action); });
    }
}

void EconomyMethods::RegisterItemSource(const Ref<IEconomyItemSource>& source) {
    if (Lists::Contains(_itemSources, source)) {
        return;
    }
    for (const DefinitionPtr& definition : source->ItemDefinitions()) {
        // emplace does not overwrite, so the first definition with a name wins. If two sources
        // both define "coins", the second definition is logged and left out of the map and the
        // list, but its source is still registered.
        if (_itemDefinitionMap.emplace(definition->Name(), definition).second) {
            _itemDefinitions.push_back(definition);
        } else {
            Log::Error("An item definition with the id {0} is already registered.", definition->Name());
        }
    }
    _itemSources.push_back(source);
    source->RegisterCallback(this, std::bind_front(&EconomyMethods::OnBalanceChanged, this));
}

DefinitionPtr EconomyMethods::GetItemDefinition(const std::string& key) const {
    const auto found = _itemDefinitionMap.find(key);
    return found == _itemDefinitionMap.end() ? nullptr : found->second;
}

Ref<IEconomyItemSource> EconomyMethods::GetItemSource(std::string_view itemSource) const {
    for (const Ref<IEconomyItemSource>& source : _itemSources) {
        // Matches any part of the text, which has the form "Name (Class)", so "Wallet" finds
        // "MainWallet (Game.Purse)". If several sources match, the one registered first is
        // returned.
        if (TextOf(source).find(itemSource) != std::string::npos) {
            return source;
        }
    }
    return nullptr;
}

Ref<IEconomyItemSource> EconomyMethods::FindItemSource(const std::type_info& type) const {
    for (const Ref<IEconomyItemSource>& source : _itemSources) {
        // typeid on the reference gives the dynamic type, and the comparison is exact: a source of
        // a derived class is not found by its base type.
        if (const IEconomyItemSource& instance = *source; typeid(instance) == type) {
            return source;
        }
    }
    return nullptr;
}

ItemPtr EconomyMethods::GetItem(const DefinitionPtr& itemDefinition) const {
    if (!itemDefinition) {
        return nullptr;
    }
    const std::string id = itemDefinition->Name();
    // Returns the first item with the id. If a definition has several items, the others are not
    // considered.
    for (const ItemPtr& item : AllItems()) {
        if (item->ItemDefinitionId() == id) {
            return item;
        }
    }
    return nullptr;
}

// Asks the source that the definition itself names. A null definition or one without a source
// counts as a balance of 0.
int EconomyMethods::GetBalance(const DefinitionPtr& itemDefinition) const {
    const Ref<IEconomyItemSource> source = SourceOf(itemDefinition);
    return source ? source->GetBalance(itemDefinition) : 0;
}

void EconomyMethods::Announce(const Event<const DefinitionPtr&, TransactionInfo>& event, const IEconomyItem& item,
                              int amount) const {
    // With no listeners the lookup of definition and balance is skipped. Callers announce before
    // they touch the source, so the event carries the earlier balance: a deposit of 5 onto 10
    // reports the amount 5 and the balance 10.
    if (!event.Empty()) {
        const DefinitionPtr definition = GetItemDefinition(item.ItemDefinitionId());
        event.Raise(definition, {amount, GetBalance(definition)});
    }
}

void EconomyMethods::Deposit(const ItemPtr& item) {
    const Ref<IEconomyItemSource> source = item->ItemSource();
    if (!source) {
        Log::Error("Cannot deposit {0}: its item source is not registered.", item->ItemDefinitionId());
        return;
    }
    Announce(onDepositItem, *item, item->Amount());
    // The outcome is not waited for, so returning from here does not mean that the deposit has
    // finished.
    source->Deposit(item).Forget();
}

void EconomyMethods::Deposit(const ItemList& items) {
    for (const ItemPtr& item : items) {
        // Items are deposited one by one, so one without a source is logged and the rest still go
        // through.
        Deposit(item);
    }
}

bool EconomyMethods::CanConsume(const LineItem& price) const {
    const Ref<IEconomyItemSource> source = SourceOf(price.itemDefinition);
    return source && source->CanConsume(price);
}

bool EconomyMethods::Consume(const LineItem& price) {
    if (!CanConsume(price)) {
        return false;
    }
    if (!onConsumeItem.Empty()) {
        // Raised ahead of the consumption, so listeners get the balance from before the price is
        // paid.
        onConsumeItem.Raise(price.itemDefinition, {price.amount, GetBalance(price.itemDefinition)});
    }
    // CanConsume is true only when there is a definition with a source, which is why neither is
    // tested again here.
    price.itemDefinition->ItemSource()->Consume(price);
    return true;
}

ItemList EconomyMethods::Consume(const ItemPtr& item, bool openBundle) {
    return ConsumeItem(item, item->Amount(), openBundle);
}

ItemList EconomyMethods::Consume(const ItemPtr& item, int amount) {
    // Taking a chosen amount passes false, so this overload never asks for the contents of a
    // bundle to be deposited.
    return ConsumeItem(item, amount, false);
}

ItemList EconomyMethods::ConsumeItem(const ItemPtr& item, int amount, bool depositBundleItems) {
    const Ref<IEconomyItemSource> source = item->ItemSource();
    if (!source) {
        Log::Error("Cannot consume {0}: its item source is not registered.", item->ItemDefinitionId());
        return {};
    }
    Announce(onConsumeItem, *item, amount);
    return source->Consume(item, amount, depositBundleItems);
}

void EconomyMethods::OnBalanceChanged(const DefinitionPtr& itemDefinition, const ItemPtr& item) {
    // Events are held back by definition name. A null definition, which GetItemDefinition returns
    // for an unknown id, is dropped as well.
    if (itemDefinition && !_blockedCallbacks.contains(itemDefinition->Name())) {
        onBalanceChanged.Raise(itemDefinition, item);
        onAnyBalanceChanged.Raise();
    }
}

void EconomyMethods::SetCallbacksEnabled(const DefinitionPtr& itemDefinition, bool enabled) {
    SetCallbacksEnabled(itemDefinition->Name(), enabled);
}

void EconomyMethods::SetCallbacksEnabled(const std::string& itemDefinitionId, bool enabled) {
    if (!enabled) {
        _blockedCallbacks.insert(itemDefinitionId);
    } else if (_blockedCallbacks.erase(itemDefinitionId) > 0) {
        const DefinitionPtr definition = GetItemDefinition(itemDefinitionId);
        OnBalanceChanged(definition, GetItem(definition));
    }
}

void EconomyMethods::RegisterItemTargetHandle(const Ref<IItemTargetHandle>& handle,
                                              const std::shared_ptr<ItemHandle>& itemHandle) {
    auto& handles = _itemTargetHandles[itemHandle];
    // Registering the same handle again for an item handle has no further effect.
    Lists::AppendOnce(handles, handle);
}

void EconomyMethods::UnregisterItemTargetHandle(const Ref<IItemTargetHandle>& handle,
                                                const std::shared_ptr<ItemHandle>& itemHandle) {
    if (const auto found = _itemTargetHandles.find(itemHandle); found != _itemTargetHandles.end()) {
        // The map entry remains even when its list becomes empty, and GetItemTargetHandle then
        // finds nothing to return.
        std::erase(found->second, handle);
    }
}

Ref<IItemTargetHandle> EconomyMethods::GetItemTargetHandle(const std::shared_ptr<ItemHandle>& itemHandle) {
    const auto found = _itemTargetHandles.find(itemHandle);
    if (!itemHandle || found == _itemTargetHandles.end()) {
        return nullptr;
    }
    auto& handles = found->second;
    // Empty references go first because the comparison below dereferences both handles.
    std::erase_if(handles, [](const Ref<IItemTargetHandle>& handle) { return !handle; });
    std::sort(handles.begin(), handles.end(), SortItemTargetHandlesByPriority);
    for (const Ref<IItemTargetHandle>& handle : handles) {
        // The list is in falling priority, so the first handle with an active target is the best
        // usable one. With priorities 1, 5 and 3 where the target of 5 is inactive, the handle
        // with 3 is returned.
        if (const Ref<SceneObject> anchor = handle->AnimationTarget(); anchor && anchor->ActiveInHierarchy()) {
            return handle;
        }
    }
    return nullptr;
}

bool EconomyMethods::SortItemTargetHandlesByPriority(const Ref<IItemTargetHandle>& first,
                                                     const Ref<IItemTargetHandle>& second) {
    // The comparison must stay strict, as std::sort requires; with >= equal priorities would break
    // its ordering rules. The order among equals is unspecified.
    return first->HandlePriority() > second->HandlePriority();
}

} // namespace Bramblewick::Jov::Core::Economy
