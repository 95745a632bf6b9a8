#pragma once

#include "backend/core/facade/FernholdMethods.h"
#include "economy/items/ItemSource.h"
#include <ranges>

namespace Bramblewick::Jov::Core::Economy {

struct TransactionInfo {
    int Amount = 0;
    /// The definition's balance before the transaction.
    int Balance = 0;

    bool operator==(const TransactionInfo&) const = default;
};

/// The player's items, across all sources. To use it, list it among the facade's additional modules.
///
/// It is initialised by the first settings that a run fetches, and so never offline. Until then no definition is
/// registered, every balance is 0, no price can be paid, and a deposit only logs an error.
class EconomyMethods : public FernholdApi::FernholdMethods<> {
public:
    static void Describe(Fields<EconomyMethods>& fields);

    /// None, with a logged error, when the facade has no such module. Without it there are no sources, definitions or
    /// items, and whatever would show or use them does nothing.
    static Ref<EconomyMethods> Get();
    /// `GetItemSource<T>` of the module; none without one.
    template <class T>
    static Ref<T> RegisteredSource() {
        const Ref<EconomyMethods> economy = Get();
        return economy ? economy->GetItemSource<T>() : nullptr;
    }

    /// These two are not raised for a definition whose callbacks are held back.
    BalanceEvent onBalanceChanged;
    Event<> onAnyBalanceChanged;
    /// These two are raised before the source acts.
    Event<const DefinitionPtr&, TransactionInfo> onConsumeItem;
    Event<const DefinitionPtr&, TransactionInfo> onDepositItem;

    void Init(const FernholdApi::FernholdMethodsParams& parameters) override;
    bool Initialized() const { return _initialized; }
    /// Runs the action now, or else once the economy is initialised, if `owner` still lives then.
    void WhenInitialized(const Living* owner, std::function<void()> action);
    /// Registering a source again does nothing. A definition whose id is taken is logged and left out.
    void RegisterItemSource(const Ref<IEconomyItemSource>& source);

    /// The look-ups give null or none when nothing matches.
    DefinitionPtr GetItemDefinition(const std::string& key) const;
    /// The first whose text, "AssetName (Qualified.TypeName)", contains this one.
    Ref<IEconomyItemSource> GetItemSource(std::string_view itemSource) const;
    /// The first of exactly this class.
    template <class T>
    Ref<T> GetItemSource() const {
        return FindItemSource(typeid(T)).template As<T>();
    }
    /// The items of every source, as they are when it is walked.
    auto AllItems() const {
        return _itemSources |
               std::views::transform([](const Ref<IEconomyItemSource>& source) { return source->Items(); }) |
               std::views::join;
    }
    ItemPtr GetItem(const DefinitionPtr& itemDefinition) const;
    int GetBalance(const DefinitionPtr& itemDefinition) const;

    /// A deposit that fails is logged.
    void Deposit(const ItemPtr& item);
    void Deposit(const ItemList& items);

    bool CanConsume(const LineItem& price) const;
    /// Pays the price if the player can afford it, and tells whether they could.
    bool Consume(const LineItem& price);
    /// Consumes the item's whole amount, affordable or not. With `openBundle`, what comes out is also deposited.
    ItemList Consume(const ItemPtr& item, bool openBundle);
    /// Consumes that amount, affordable or not, and deposits nothing.
    ItemList Consume(const ItemPtr& item, int amount);

    /// Holds a definition's balance events back. Enabling them again raises them once, with the current item.
    void SetCallbacksEnabled(const DefinitionPtr& itemDefinition, bool enabled);
    void SetCallbacksEnabled(const std::string& itemDefinitionId, bool enabled);

    void RegisterItemTargetHandle(const Ref<IItemTargetHandle>& handle, const std::shared_ptr<ItemHandle>& itemHandle);
    void UnregisterItemTargetHandle(const Ref<IItemTargetHandle>& handle,
                                    const std::shared_ptr<ItemHandle>& itemHandle);
    /// Of the anchors that are shown, the one with the highest priority.
    Ref<IItemTargetHandle> GetItemTargetHandle(const std::shared_ptr<ItemHandle>& itemHandle);

private:
    static bool SortItemTargetHandlesByPriority(const Ref<IItemTargetHandle>& first,
                                                const Ref<IItemTargetHandle>& second);

    void OnSettingsReceived();
    void OnBalanceChanged(const DefinitionPtr& itemDefinition, const ItemPtr& item);
    Ref<IEconomyItemSource> FindItemSource(const std::type_info& type) const;
    void Announce(const Event<const DefinitionPtr&, TransactionInfo>& event, const IEconomyItem& item,
                  int amount) const;
    ItemList ConsumeItem(const ItemPtr& item, int amount, bool depositBundleItems);

    std::vector<std::shared_ptr<ItemSource>> ItemSources;

    DefinitionList _itemDefinitions;
    std::map<std::string, DefinitionPtr> _itemDefinitionMap;
    std::vector<Ref<IEconomyItemSource>> _itemSources;
    std::map<std::shared_ptr<ItemHandle>, std::vector<Ref<IItemTargetHandle>>> _itemTargetHandles;
    std::set<std::string> _blockedCallbacks;
    Subscription _settingsSubscription;
    bool _initialized = false;
};

} // namespace Bramblewick::Jov::Core::Economy
