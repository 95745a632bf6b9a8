/*
 * Checks how the economy keeps local balances in step with a server that does its own bookkeeping.
 * A deposit or consumption shows locally at once and goes out as a purchase, and a later balance
 * request brings in what the server really holds. Chests build on this by drawing contents from
 * remote settings and depositing them into the wallets. User record items and the bridge from
 * promises to awaitables are tested at the end, apart from the wallets.
 */
#include "backend/core/settings/CommonMethods.h"
#include "economy/chest/ChestItem.h"
#include "economy/commerce/CommerceMethods.h"
#include "economy/items/ItemExtensions.h"
#include "economy/items/ItemValues.h"
#include "economy/promises/AwaitablePromise.h"
#include "economy/userrecord/UserRecordItemDefinition.h"
#include "economy/wallet/WalletCurrencyItemSource.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "support/economy/EconomyTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Bramblewick::Jov::Core::Economy {
namespace {

using FernholdApi::CommerceMethods;
using testing::ElementsAre;
using testing::IsEmpty;

class WalletTest : public EconomyTest {
protected:
    // A transaction event carries the balance before the change and a balance event the one after:
    // depositing 20 into an empty wallet gives "deposit 20 at 0" and then "Coin 20". Call it after
    // the login and after any set-up whose events should not count.
    void RecordEvents() {
        const auto transaction = [this](std::string verb) {
            // The verb is captured by copy because the handler outlives the call that builds it.
            return [this, verb](const DefinitionPtr&, TransactionInfo info) {
                _events.push_back(fmt::format("{} {} at {}", verb, info.Amount, info.Balance));
            };
        };
        Economy().onDepositItem.Add(&Economy(), transaction("deposit"));
        Economy().onConsumeItem.Add(&Economy(), transaction("consume"));
        Economy().onBalanceChanged.Add(&Economy(), [this](const DefinitionPtr& definition, const ItemPtr& item) {
            _events.push_back(fmt::format("{} {}", definition->Name(), item->Amount()));
        });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    // Keeps the order of sending, which the replay test relies on, and drops requests to other
    // services.
    std::vector<std::string> CommerceRequests() const {
        std::vector<std::string> uris = Server.Uris();
        std::erase_if(uris, [](const std::string& uri) { return !uri.starts_with("commerce/"); });
        return uris;
    }

    void FetchBalances() { ASSERT_TRUE(Resolves(Module<CommerceMethods>().RequestGetAllBalancesBatch())); }

    std::vector<std::string> _events;
};

TEST_F(WalletTest, ADepositShowsAtOnceIsBoughtOnceAndLasts) {
    LogIn(Modules());
    RecordEvents();
    Economy().Deposit(Coin()->CreateItem(20));
    EXPECT_THAT(TakeEvents(), ElementsAre("deposit 20 at 0", "Coin 20"));
    // The events are there before the server has answered. Its answer then confirms the same 20
    // and must not raise them again.
    Settle();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("Coin: 20 callUpdate: False"));
    EXPECT_THAT(CommerceRequests(),
                ElementsAre("commerce/readDetails", "commerce/getMultipleBalances", "commerce/purchase2"));
    EXPECT_EQ(OnServer(Coin()), 20);

    Restart();
    // A new session reads 20, not 40, so the deposit was neither lost nor booked twice.
    LogIn(Modules());
    EXPECT_EQ(Economy().GetBalance(Coin()), 20);
}

TEST_F(WalletTest, OfflineTheMirrorsReadBackButTheEconomyDoesNotStart) {
    LogIn(Modules());
    Economy().Deposit(Gem()->CreateItem(3));
    Settle();
    Server.Stop();
    Restart();
    // Boots without a login, since the server is down. The commerce module reads its stored copy,
    // but the economy stays uninitialised: balances read 0, consuming returns false and a deposit
    // only logs an error.
    Boot(Modules());
    RunSeconds(1);

    CommerceMethods& commerce = Module<CommerceMethods>();
    EXPECT_EQ(commerce.GetPersistedWalletData(CurrencyId::Gem)->GetAmount(), 3);
    EXPECT_TRUE(commerce.CommerceData()->GetProduct("gem_consume"));
    EXPECT_FALSE(Economy().Initialized());
    EXPECT_EQ(Economy().GetBalance(Gem()), 0);
    EXPECT_FALSE(Economy().Consume(LineItem{.amount = 1, .itemDefinition = Gem()}));
    ExpectError("Cannot deposit Gem");
    Economy().Deposit(Gem()->CreateItem(1));
}

TEST_F(WalletTest, AnUnsentDepositIsReplayedOnceAheadOfTheBalanceRequest) {
    LogIn(Modules());
    // Stopped before the deposit, so the purchase cannot be delivered and has to survive the
    // restart.
    Server.Stop();
    Economy().Deposit(Coin()->CreateItem(20));
    RunSeconds(1);
    Restart();
    Server.Start();
    // Forgets the first session's requests, so the list below holds the second login alone.
    Server.ForgetRequests();
    LogIn(Modules());
    // The purchase has to go first: a balance asked for before it would come back without the 20
    // and overwrite them.
    EXPECT_THAT(CommerceRequests(),
                ElementsAre("commerce/purchase2", "commerce/readDetails", "commerce/getMultipleBalances"));

    // A second replay in this third session would show as 40.
    Restart();
    LogIn(Modules());
    EXPECT_EQ(Economy().GetBalance(Coin()), 20);
}

TEST_F(WalletTest, OnlyAffordablePricesAreSentAndARefusedOneIsCorrectedLater) {
    LogIn(Modules());
    SetOnServer(Coin(), 30);
    // Brings the 30 over to the client before recording starts, so its event is not in the lists
    // below.
    FetchBalances();
    RecordEvents();
    Server.ForgetRequests();

    // 31 of 30 is refused and 0 of 30 is accepted, but neither may reach the server, as the single
    // purchase2 below shows.
    EXPECT_FALSE(Economy().Consume(LineItem{.amount = 31, .itemDefinition = Coin()}));
    EXPECT_TRUE(Economy().Consume(LineItem{.amount = 0, .itemDefinition = Coin()}));
    TakeEvents();
    EXPECT_TRUE(Economy().Consume(LineItem{.amount = 10, .itemDefinition = Coin()}));
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("consume 10 at 30", "Coin 20"));
    EXPECT_THAT(CommerceRequests(), ElementsAre("commerce/purchase2"));
    EXPECT_EQ(OnServer(Coin()), 20);

    // The client still believes in 20 while the server has 5. Consuming 20 therefore passes
    // locally and is refused remotely. The client shows 0 until the next balance request corrects
    // it to 5.
    SetOnServer(Coin(), 5);
    EXPECT_TRUE(Economy().Consume(LineItem{.amount = 20, .itemDefinition = Coin()}));
    Settle();
    EXPECT_EQ(Economy().GetBalance(Coin()), 0);
    FetchBalances();
    EXPECT_THAT(TakeEvents(), ElementsAre("consume 20 at 20", "Coin 0", "Coin 5"));
}

TEST_F(WalletTest, TheServerBooksByItsOwnCatalogue) {
    LogIn(Modules());
    SetOnServer(Coin(), 10);
    // Goes straight to the commerce module, past the economy's own checks, so that each refusal is
    // the server's.
    const auto buy = [this](std::string_view product, CurrencyId currency, int count, float multiplier) {
        FernholdApi::RequestPurchaseProduct2Params parameters{.Product = FromJson<FernholdApi::ProductData>(product),
                                                              .CurrencyId = currency,
                                                              .AmountToPurchase = count,
                                                              .CurrencyMultiplier = multiplier};
        return Resolves(Module<CommerceMethods>().RequestPurchaseProduct2(parameters, true));
    };
    // Claims 99 coins for a known product name. The final balance shows that this number has no
    // effect.
    const std::string_view forged = R"({"_name": "coin_consume", "_walletData": {"_currencyId": 1, "_amount": 99}})";

    // Refused in turn: an unknown name, the wrong currency, a negative count and a negative
    // multiplier.
    EXPECT_FALSE(buy(R"({"_name": "unheard_of"})", CurrencyId::Coin, 1, 1));
    EXPECT_FALSE(buy(forged, CurrencyId::Gem, 1, 1));
    EXPECT_FALSE(buy(forged, CurrencyId::Coin, -5, 1));
    EXPECT_FALSE(buy(forged, CurrencyId::Coin, 1, -1));
    EXPECT_TRUE(buy(forged, CurrencyId::Coin, 0, 0));
    EXPECT_TRUE(buy(forged, CurrencyId::Coin, 2, 2));
    // The result fits a unit price of 1 with zeros read as one: 10 - 1 - 2 * 2 = 5.
    EXPECT_EQ(OnServer(Coin()), 5);
}

TEST_F(WalletTest, BalancesBeyond32BitsShowAsTheLimit) {
    constexpr int Limit = std::numeric_limits<int>::max();
    LogIn(Modules());
    const Ref<WalletCurrencyItemSource> source = Economy().GetItemSource<WalletCurrencyItemSource>();
    // The wallet really holds Limit + 10 after both deposits and only shows Limit. Taking 15
    // leaves Limit - 5; had the sum been cut off at Limit, it would be Limit - 15.
    source->Deposit(LineItem{.amount = Limit, .itemDefinition = Coin()}).Result();
    source->Deposit(ItemList{Coin()->CreateItem(10)});
    EXPECT_EQ(Economy().GetBalance(Coin()), Limit);
    Economy().Consume(Coin()->CreateItem(1), 15);
    EXPECT_EQ(Economy().GetBalance(Coin()), Limit - 5);
    Settle();

    // Plain narrowing to 32 bits would turn this amount into 5, which looks valid and would go
    // unnoticed.
    SetOnServer(Gem(), (std::int64_t{1} << 32) + 5);
    FetchBalances();
    EXPECT_EQ(Economy().GetBalance(Gem()), Limit);
}

TEST_F(WalletTest, HeldBackEventsAreCaughtUpOnce) {
    LogIn(Modules());
    RecordEvents();
    // Switched off twice, by definition and by id, yet switched on by a single call later: it is a
    // flag, not a counter.
    Economy().SetCallbacksEnabled(Coin(), false);
    Economy().SetCallbacksEnabled("Coin", false);
    Economy().Deposit({Coin()->CreateItem(1), Coin()->CreateItem(2), Gem()->CreateItem(4)});
    // Only Coin's balance event is held back. Its transaction events still come through, and Gem
    // is not affected.
    EXPECT_THAT(TakeEvents(), ElementsAre("deposit 1 at 0", "deposit 2 at 1", "deposit 4 at 0", "Gem 4"));

    Economy().SetCallbacksEnabled(Coin(), true);
    Economy().SetCallbacksEnabled(Coin(), true);
    // One event with the total of 1 + 2 replaces the two that were held back, and the second call
    // adds none.
    EXPECT_THAT(TakeEvents(), ElementsAre("Coin 3"));
}

TEST_F(WalletTest, InitialisingAgainDoublesNothing) {
    Boot(Modules());
    int runs = 0;
    // This owner is destroyed before the economy starts, so its callback must not run. If it did,
    // runs would be 101 instead of 1.
    auto gone = std::make_unique<Living>();
    Economy().WhenInitialized(gone.get(), [&runs] { runs += 100; });
    Economy().WhenInitialized(&Economy(), [&runs] { ++runs; });
    gone.reset();
    LogIn();

    // Puts the economy back to uninitialised; the settings request that follows starts it again.
    // The callback must not run a second time, the 3 items must not become 6, and one changed
    // balance must raise one event.
    Economy().Init({});
    EXPECT_FALSE(Economy().Initialized());
    ASSERT_TRUE(Resolves(Module<FernholdApi::CommonMethods>().RequestGetSettings()));
    RecordEvents();
    SetOnServer(Coin(), 8);
    FetchBalances();

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(std::ranges::distance(Economy().AllItems()), 3);
    EXPECT_THAT(TakeEvents(), ElementsAre("Coin 8"));
}

TEST_F(WalletTest, ABrokenSourceAndARepeatedIdDoNotStopTheStart) {
    // The first source lists a chest where a wallet currency is needed, and the last lists Coin,
    // which the Wallets asset in between has already registered. Each logs its error and the start
    // goes on.
    WriteAsset("data/Economy/EconomyMethods.json", R"({"type": "EconomyMethods", "ItemSources": [
        {"type": "WalletCurrencyItemSource", "_itemDefinitionList": {"Items": ["Economy/GardenChest"]}},
        "Economy/Wallets",
        {"type": "ChestItemSource", "_itemDefinitionList": {"Items": ["Economy/Coin"]}}]})");
    ExpectError("Item definition is not the right type");
    ExpectError("the id Coin is already registered");
    LogIn(Modules());

    EXPECT_TRUE(Economy().Initialized());
    // Coin belongs to the source that registered it first. A source from an asset is found under
    // the asset's name, one written inline under its type.
    EXPECT_EQ(Economy().GetItemSource("Wallets (Jov.Core.Economy.Wallet"), Coin()->ItemSource());
    EXPECT_EQ(Economy().GetItemSource("ChestItemSource"), Economy().GetItemSource<ChestItemSource>());
    // The wrongly typed entry was dropped, so no definition with that id is known.
    EXPECT_FALSE(Economy().GetItemDefinition("GardenChest"));
    EXPECT_THROW(IEconomyItemExtensions::ItemDefinition<ChestItemDefinition>(*Coin()->CreateItem(1)), InvalidCastError);
}

// Adds remote chest settings to the wallet fixture. Draws say how likely a draw is and which
// buckets it may use; buckets say which items come out and how many.
class ChestTest : public WalletTest {
protected:
    // Both arguments are the inner parts of JSON lists, entries separated by commas without
    // brackets. Call it before LogIn, so that the settings are there when the economy starts.
    void Configure(const std::string& draws, const std::string& buckets) {
        Server.SetProperty("ChestConfig",
                           R"({"ChestSettings": [{"Key": "GardenChest", "ChestDraws": [)" + draws + "]}]}");
        Server.SetProperty("ChestContentConfig", R"({"ChestBuckets": [)" + buckets + "]}");
    }

    // Returns texts such as "5 Coin", in the order in which the economy hands out the contents.
    static std::vector<std::string> Open(bool deposit = false) {
        std::vector<std::string> contents;
        for (const ItemPtr& item : Economy().Consume(Definition("GardenChest")->CreateItem(3), deposit)) {
            contents.push_back(fmt::format("{} {}", item->Amount(), item->ItemDefinitionId()));
        }
        return contents;
    }

    // Both buckets give a fixed result: coins has one amount, 5, and gems has 9 at chance 0 beside
    // 2 at chance 1, so it gives 2.
    static constexpr const char* Plain = R"({"Key": "coins", "Amount": [5], "Chance": [1], "Content": ["Coin"]},
        {"Key": "gems", "Amount": [9, 2], "Chance": [0, 1], "Content": ["Gem"]})";
};

TEST_F(ChestTest, RemoteDrawsAreMergedAndReachTheServersWallets) {
    Configure(R"({"DrawChance": 1, "DrawBucket": ["coins"]}, {"DrawChance": 1, "DrawBucket": ["gems"]},
        {"DrawChance": 0, "DrawBucket": ["gems"]}, {"DrawChance": 1, "DrawBucket": ["coins"], "BucketChance": null})",
              Plain);
    LogIn(Modules());
    RecordEvents();

    // The draws give 5 coins, 2 gems, nothing at chance 0, and 5 coins again. The result merges
    // the coins into 10, listed after the gems, while the balance events still follow draw by
    // draw.
    EXPECT_THAT(Open(true), ElementsAre("2 Gem", "10 Coin"));
    EXPECT_THAT(TakeEvents(), ElementsAre("consume 3 at 1", "Coin 5", "Gem 2", "Coin 10"));
    Settle();
    EXPECT_EQ(OnServer(Coin()), 10);
    EXPECT_EQ(OnServer(Gem()), 2);
    // Consuming 3 chests does not lower the chest's own balance, which reads 1 before and after.
    EXPECT_EQ(Economy().GetBalance(Definition("GardenChest")), 1);
}

TEST_F(ChestTest, BucketsArePickedByWeight) {
    // The weights add up to 4, so coins should come up in 3 of 4 openings. The bucket "lost" does
    // not exist, and its weight of 0 must keep it from being picked.
    Configure(R"({"DrawChance": 1, "DrawBucket": ["coins", "lost", "gems"], "BucketChance": [3, 0, 1]})", Plain);
    LogIn(Modules());
    int coins = 0;
    for (int i = 0; i < 1000; ++i) {
        coins += Open().at(0) == "5 Coin";
    }
    // The spread for 1000 draws at 0.75 is about 14, so a margin of 50 leaves chance failures very
    // rare.
    EXPECT_NEAR(coins, 750, 50);
}

TEST_F(ChestTest, EveryMalformedBucketFallsBackToTheOneBeforeIt) {
    // Seven weights for six buckets put the whole chance on index 6, which has no key. The search
    // then steps back: lost is undefined, nowhere has an unknown source, stranger an unknown item,
    // bare no amounts and uneven an amount without a chance. Only coins at index 0 works. The
    // second draw has no buckets at all and gives nothing.
    Configure(R"({"DrawChance": 1, "DrawBucket": ["coins", "uneven", "bare", "stranger", "nowhere", "lost"],
                  "BucketChance": [0, 0, 0, 0, 0, 0, 1]}, {"DrawChance": 1})",
              std::string(Plain) + R"(, {"Key": "uneven", "Amount": [1]}, {"Key": "bare", "Content": ["Coin"]},
                  {"Key": "stranger", "ItemSource": null, "Amount": [1], "Chance": [1], "Content": ["Pearl"]},
                  {"Key": "nowhere", "Amount": [1], "Chance": [1], "ItemSource": "Cellar"})");
    for (const char* error :
         {"no bucket key at index 6", "no bucket key at index 0", "No bucket with key lost",
          "No item source with name Cellar available", "No item definition with id Pearl", "Bucket bare has no amounts",
          "Bucket amount does not equal bucket chance", "No bundle items available from provided buckets."}) {
        ExpectError(error);
    }
    LogIn(Modules());
    EXPECT_THAT(Open(), ElementsAre("5 Coin"));
}

TEST_F(ChestTest, UnusableRemoteSettingsLeaveTheEconomyRunning) {
    // A number where a list belongs makes the whole setting unreadable, yet the chest still opens
    // with coins in it.
    Server.SetProperty("ChestConfig", R"({"ChestSettings": 7})");
    ExpectError("ChestConfig");
    LogIn(Modules());
    EXPECT_THAT(Open(), testing::Contains(testing::EndsWith(" Coin")));

    Restart();
    // The key appears twice, first without draws and then with one. The empty chest fits the first
    // entry.
    Server.SetProperty("ChestConfig", R"({"ChestSettings": [{"Key": "GardenChest"},
        {"Key": "GardenChest", "ChestDraws": [{"DrawChance": 1, "DrawBucket": ["coins"]}]}]})");
    ExpectError("repeat the key GardenChest");
    LogIn(Modules());
    EXPECT_THAT(Open(), IsEmpty());
}

// ConfigOfType returns a rarity whatever type is asked for, so callers have to ask HasConfigOfType
// first.
struct RareCurrency : WalletCurrencyItemDefinition {
    std::any ConfigOfType(std::type_index) const override { return ItemRarity{3}; }
    bool HasConfigOfType(std::type_index type) const override { return type == typeid(ItemRarity); }
};

TEST_F(ChestTest, ARarityFilterDropsOnlyDefinitionsOfAnotherRarity) {
    // Replaces the Gem asset before the login loads the wallets, which gives Gem the rarity 3.
    Assets::Create<RareCurrency>("Economy/Gem");
    Configure(R"({"DrawChance": 1, "DrawBucket": ["owned"]})",
              R"({"Key": "owned", "Amount": [1], "Chance": [1], "ItemSource": "Wallets", "Rarity": [1, 2]})");
    LogIn(Modules());
    // Repeated because one Coin could be luck; if both were equally likely, twenty in a row would
    // be about one in a million.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(Open(), ElementsAre("1 Coin"));
    }
}

struct StickerSource : UserRecordItemSource<UserRecordEconomyItem> {
    // Counts how often an item told its source of a change.
    int Updates = 0;

    void UpdateItem(const ItemPtr&) override { ++Updates; }
    std::string GetUserRecordKey() const override { return "stickers"; }
};

struct StickerDefinition : UserRecordItemDefinition<UserRecordEconomyItem, StickerSource> {};

TEST_F(EconomyTest, UserRecordItemsRememberBeingSeenButTheirSourceHoldsNone) {
    using namespace UserRecordEconomyItemExtensions;
    // The type has to be registered before the login, which builds the source from the name in the
    // JSON below.
    TypeRegistry::Add<StickerSource>("StickerSource");
    const DefinitionPtr sticker = Assets::Create<StickerDefinition>("Sticker");
    WriteAsset("data/Economy/Chests.json",
               R"({"type": "StickerSource", "_itemDefinitionList": {"Items": ["Sticker"]}})");
    ExpectError("UserRecordItem is not functional due to incompatible fernhold version");
    LogIn(Modules());

    const ItemPtr item = sticker->CreateItem(3);
    EXPECT_TRUE(IsNew(item) && IsNewUnlocked(item) && IsUpdated(item));
    // The first call raises the seen amount from 0 to 3 and tells the source. The second changes
    // nothing, so Updates stays at 1.
    SetSeen(item);
    SetSeen(item);
    EXPECT_FALSE(IsNew(item) || IsNewUnlocked(item) || IsUpdated(item));
    EXPECT_EQ(Economy().GetItemSource<StickerSource>()->Updates, 1);
    EXPECT_EQ(ToJson(dynamic_cast<UserRecordEconomyItem&>(*item)),
              R"({"_itemDefinitionId":"Sticker","_amount":3,"_seenAmount":3})");
    // Nothing to see in an amount of 0, an item that is no user record, or null: all three answer
    // false instead of failing.
    EXPECT_FALSE(IsNew(sticker->CreateItem(0)) || IsNew(Coin()->CreateItem(1)) || IsUpdated(nullptr));
    const auto stray = std::make_shared<UserRecordEconomyItem>();
    stray->SetAmount(2);
    SetSeen(stray);
    EXPECT_EQ(SeenAmount(stray), 2) << "an item of no known definition has no source to tell";

    // The deposit is accepted but not kept, so the balance stays 0, and consuming throws.
    Economy().Deposit(item);
    EXPECT_EQ(Economy().GetBalance(sticker), 0);
    EXPECT_THROW(Economy().Consume(item, 1), NotImplementedError);
}

using PromiseBridgeTest = EngineTest;

TEST_F(PromiseBridgeTest, WhicheverOutcomeComesFirstHolds) {
    const CancellationSource cancellation;
    const Promise<int> early;
    const Promise<int> late;
    // Both are wrapped before anything is settled, so the order of the next three calls decides:
    // early resolves ahead of the cancellation and keeps 1, late resolves after it and stays
    // cancelled.
    const Async<int> resolved = AwaitablePromise(early, cancellation.Token()).AsAsync();
    const Async<int> cancelled = AwaitablePromise(late, cancellation.Token()).AsAsync();
    early.Resolve(1);
    cancellation.Cancel();
    late.Resolve(2);
    EXPECT_EQ(resolved.Result(), 1);
    EXPECT_THROW(static_cast<void>(cancelled.Result()), OperationCancelled);

    const auto rejected = Promise<std::shared_ptr<LineItem>>::Rejected(std::range_error("refused"));
    // The exception keeps its own type on the way through the bridge instead of becoming a general
    // one.
    EXPECT_THROW(static_cast<void>(AwaitablePromise(rejected).AsAsync().Result()), std::range_error);
    ExpectError("refused");
    // This form turns the same rejection into a null result and logs it, so the caller has to
    // check for null.
    EXPECT_EQ(PromiseExtensions::ToNullAwaitable(rejected).Result(), nullptr);
}

} // namespace
} // namespace Bramblewick::Jov::Core::Economy
