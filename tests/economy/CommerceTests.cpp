/*
 * Checks the commerce module against a scripted server: what it sends, what it stores from the
 * answers and which events it raises on the way. The fixture installs a catalogue and two balances
 * before login, and a test replaces single answers to steer one case. Requests return promises
 * that have to resolve before the stored data is read. Tests that look at events subscribe between
 * boot and login, the others just log in.
 */
#include "economy/Registration.h"
#include "economy/commerce/CommerceMethods.h"
#include "economy/commerce/PaymentMethods.h"
#include "engine/core/Clock.h"
#include "engine/data/Assets.h"
#include "net/connector/cache/TessaroCache.h"
#include "support/backend/core/BackendTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Bramblewick::FernholdApi {
namespace {

using TessaroConnector::CommerceDetails;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using CurrencyId = FernholdConfig::CurrencyId;

// The shapes vary on purpose of coverage: prices and productNames come both as a single value and
// as a list, and the queries below have to read both. The bundle in box names "lost", which is no
// product here, and gems has a second price of 0. The offers end at 0 and -1, and only "spring:2"
// has a colon in its key.
constexpr const char* Catalogue = R"({
    "products": [
        {"name": "potion", "foreignId": "p1", "type": 2, "prices": {"currency": 10, "amount": 5}, "config": "[3]"},
        {"name": "coins", "type": 3, "prices": [{"currency": 3, "amount": 1}], "walletAmount": {"currency": 1, "amount": 9}},
        {"name": "gems", "type": 3, "prices": [{"currency": 10, "amount": 50}, {"currency": 1, "amount": 0}],
         "walletAmount": {"currency": 10, "amount": 100}},
        {"name": "box", "type": 7, "prices": [{"currency": 2, "amount": 30}], "walletAmount": {"currency": 6, "amount": 1},
         "bundleConfig": {"bundleEntries": [{"productName": "coins"}, {"productName": "lost"}, {"productName": "gems"}]}}],
    "offers": [{"campaignKey": "spring:2", "productNames": "potion", "offerEnds": 0},
               {"campaignKey": "always", "productNames": ["box"], "offerEnds": -1}],
    "subscriptions": {"active": true, "product": {"name": "club", "type": 8}}})";

class CommerceTest : public ScriptedBackendTest {
protected:
    // These answers stand until a test calls Answer again for the same request, so a change meant
    // for the login has to be made before Start or StartRecording.
    CommerceTest() {
        RegisterEconomyTypes();
        Answer("readDetails", Catalogue);
        Answer("getMultipleBalances", R"({"wallet": [{"currency": 10, "amount": 7}, {"currency": 1, "amount": 100}]})");
    }

    // The prefix is fixed, so requests under "crosspromo/" or "payments/" and scripted errors go
    // to Server directly.
    void Answer(const std::string& request, const std::string& json) {
        Server.Always("commerce/" + request, ScriptedReply::Record(json));
    }
    void Start() { LogIn({.Commerce = "Fernhold/CommerceMethods"}); }

    // Boots first because the handlers need an existing module, and logs in last because the login
    // itself already raises events. After a Restart it has to be called again to record the new
    // session.
    void StartRecording() {
        Boot({.Commerce = "Fernhold/CommerceMethods"});
        CommerceMethods& commerce = Commerce();
        commerce.OnCommerceDataFirstInitialized.Add(&commerce, [this] { _events.emplace_back("first"); });
        commerce.OnCommerceDataUpdated.Add(&commerce, [this] { _events.emplace_back("catalogue"); });
        commerce.OnWalletDataUpdated.Add(&commerce,
                                         [this](CurrencyId id) { _events.push_back("stored " + EnumName(id)); });
        commerce.OnWalletBalanceFetched().Add(&commerce,
                                              [this](CurrencyId id) { _events.push_back("fetched " + EnumName(id)); });
        commerce.OnProduct2Purchased.Add(
            &commerce, [this](const ProductData& product) { _events.push_back("bought " + *product.Name()); });
        LogIn();
    }

    // Leaves the list empty, so each expectation sees only the events since the previous call.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }
    static CommerceMethods& Commerce() { return Module<CommerceMethods>(); }
    static ProductData Product(std::string_view name) { return Commerce().CommerceData()->GetProduct(name).value(); }
    static std::int64_t Stored(CurrencyId currency) { return Commerce().GetPersistedWalletData(currency)->GetAmount(); }

    // The map sorts by name, which lets tests compare it with ElementsAre whatever the stored
    // order. Of two items with one name, the later would win.
    static std::map<std::string, int> Inventory() {
        std::map<std::string, int> inventory;
        for (const InventoryItemData& item : Commerce().InventoryData()->GetItems()) {
            inventory[*item.Name] = item.Quantity;
        }
        return inventory;
    }

    // Compares only the members given, and only with the latest request to that uri, so at least
    // one must have been sent. A member expected to be null must be present as null: at() throws
    // when the name is missing.
    void ExpectSent(const std::string& uri, std::string_view members) {
        const Json body = Server.Bodies(uri).back();
        const Json expected = Json::parse(members);
        for (const auto& [name, value] : expected.items()) {
            EXPECT_EQ(body.at(name), value) << uri << ' ' << name;
        }
    }

    std::vector<std::string> _events;
};

TEST_F(CommerceTest, LoginStoresCatalogueAndWalletsAndOnlyTheFirstCatalogueIsNew) {
    StartRecording();
    // Each wallet is stored before its fetched event is raised. Gem comes before Coin because the
    // answer lists 10 before 1, although the request asks for 1 and then 10.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("first", "catalogue", "stored Gem", "fetched Gem", "stored Coin", "fetched Coin"));
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("[Commerce] Setting wallet: Gem(10) with amount: 7"));
    ExpectSent("commerce/getMultipleBalances", R"({"currencies": [1, 10]})");

    Restart();
    // An answer without a wallet list changes no balance and raises no wallet event, so Coin keeps
    // the 100 of the earlier session. The catalogue also outlived the restart, hence no "first".
    Answer("getMultipleBalances", "{}");
    StartRecording();
    EXPECT_THAT(TakeEvents(), ElementsAre("catalogue"));
    EXPECT_EQ(Stored(CurrencyId::Coin), 100);

    // Logging out with true empties the stored data: Coin drops to 0, and the next catalogue
    // counts as the first one again.
    Commerce().OnLogout(true);
    EXPECT_EQ(Stored(CurrencyId::Coin), 0);
    ASSERT_TRUE(Resolves(Commerce().RequestGetProducts()));
    EXPECT_THAT(TakeEvents(), ElementsAre("first", "catalogue"));
}

TEST_F(CommerceTest, BalancesAreStoredDespiteAFailedCatalogueAndAnUntrackedCurrency) {
    Server.Always("commerce/readDetails", ScriptedReply::Error("internal error"));
    // The unknown currency 77 stands ahead of Coin, so storing 5 for Coin shows that the loop goes
    // on after the error. The batch result has one entry because 77 is left out of it.
    Answer("getMultipleBalances", R"({"wallet": [{"currency": 77, "amount": 1}, {"currency": 1, "amount": 5}]})");
    ExpectError("[Commerce] Wallet for currency 77 not found!");
    Start();

    EXPECT_FALSE(Commerce().CommerceData()->IsSet());
    EXPECT_EQ(Stored(CurrencyId::Coin), 5);
    const auto balances = Commerce().RequestGetAllBalancesBatch();
    ASSERT_TRUE(Resolves(balances));
    EXPECT_EQ(balances.Value().size(), 1);
}

TEST_F(CommerceTest, FocusRefreshesOnlyOnceTheBalancesAreOlderThanTheInterval) {
    // An interval of 60 minutes gives the steps below a clear border, and _fetchProducts false is
    // why no readDetails request may appear at the end.
    Assets::Provide("Hourly",
                    R"({"type": "CommerceMethods", "_inventoryData": "Fernhold/Inventory", "_fetchProducts": false,
        "_commerceData": "Fernhold/Catalogue", "_productsRefreshIntervalMinutes": 60})");
    Answer("getMultipleBalances", "{}");
    LogIn({.Commerce = "Hourly"});
    // Returns the total since the start, the login's own request included, so an unchanged number
    // means that the focus sent nothing.
    const auto requestsAfterFocus = [this](double minutesLater) {
        Clock::Advance(TimeSpan::FromMinutes(minutesLater));
        Commerce().OnApplicationFocus(true);
        Settle();
        return Server.Bodies("commerce/getMultipleBalances").size();
    };

    // The ages at each focus are 59 minutes, then 61, which refreshes, then 2, counted from that
    // refresh.
    EXPECT_EQ(requestsAfterFocus(59), 1);
    EXPECT_EQ(requestsAfterFocus(2), 2);
    EXPECT_EQ(requestsAfterFocus(2), 2);
    // After the logout even balances 100 minutes old are not refreshed, and requests made by hand
    // are rejected at once, without a Settle.
    Commerce().OnLogout(false);
    EXPECT_EQ(requestsAfterFocus(100), 2);
    EXPECT_THAT(Server.Bodies("commerce/readDetails"), IsEmpty());
    EXPECT_TRUE(Commerce().RequestGetPurchaseHistory().IsRejected());
    EXPECT_TRUE(Commerce().RequestGetBalance(CurrencyId::Coin).IsRejected());
}

TEST_F(CommerceTest, AnEmptyListClearsTheStoredOneAndAnAbsentListKeepsIt) {
    Start();
    // Here products is an empty list, offers is null and subscriptions is missing. The first
    // clears what login stored, the other two keep it.
    Answer("readDetails", R"({"products": [], "offers": null})");
    const auto catalogue = Commerce().RequestGetProducts();
    ASSERT_TRUE(Resolves(catalogue));

    EXPECT_FALSE(catalogue.Value()->HasProducts());
    EXPECT_TRUE(catalogue.Value()->HasOfferForProduct("potion"));
    EXPECT_EQ(catalogue.Value()->Subscriptions().at(0).Product()->Type(), ProductType::Subscription);
}

TEST_F(CommerceTest, WireAndStoredCataloguesAnswerQueries) {
    // The zone makes the end date visible as local time: the later of the ends 0 and -1 is the
    // epoch, which reads as 02:00 two hours east.
    Clock::SetZone("Test", TimeSpan::FromHours(2));
    const auto details = FromJson<CommerceDetails>(Catalogue);
    CommerceData stored;
    stored.Set(details);

    // Products are found by their foreign id as well as by name: p1 leads to potion.
    EXPECT_EQ(details.GetProduct("p1")->name, "potion");
    EXPECT_TRUE(details.HasBundleForProduct(*details.GetProduct("gems")));
    EXPECT_FALSE(details.HasBundleForProduct(*details.GetProduct("potion")));
    EXPECT_EQ(details.GetOfferWithCampainKey("always")->CampaignName(), "always");
    EXPECT_EQ(details.GetFurthestOfferEndDate(), DateTime(1970, 1, 1, 2, 0, 0));
    // An end of 0 counts as no end date in the stored offer, while the wire type above still turns
    // it into a date.
    EXPECT_FALSE(stored.Offers().front().HasEndDate());
    // The campaign name is the part of the key before the colon; a key without one, like "always",
    // is the name as a whole.
    EXPECT_EQ(stored.Offers().front().CampaignName(), "spring");
    // The config travels as a string that holds JSON and is parsed into the type asked for, here
    // "[3]" into a list of one number.
    EXPECT_THAT(stored.GetProduct("p1")->GetConfig<std::vector<int>>(), ElementsAre(3));
    EXPECT_EQ(ToJson(stored.GetProduct("potion")->Prices()), R"([{"_currencyId":10,"_amount":5}])");
    // Sends each product from the wire type to the stored type, through JSON and back. A field
    // that either conversion drops would make the texts differ.
    for (const auto& product : *details.products) {
        const auto reread = FromJson<ProductData>(ToJson(ProductData(product)));
        EXPECT_EQ(ToJson(reread.ToCommerceProduct()), ToJson(product));
    }
}

TEST_F(CommerceTest, TheCacheFillsInAProductListThatTheServerConfirms) {
    Start();
    // Both calls go through the one cache of the running facade, which is what lets the second
    // find what the first left there.
    const auto receive = [](std::string_view json) {
        using TessaroConnector::CachableCommerceDetails;
        return Facade().TessaroCache()->DoCache(FromJson<std::shared_ptr<CachableCommerceDetails>>(json));
    };
    receive(R"({"products": {"groupName": "shop", "products": {"name": "potion"}}})");
    // The second answer has a status but no list, so potion can only come from the group "shop"
    // cached before. Offers were in neither answer and stay absent.
    const CommerceDetails details =
        receive(R"({"products": {"groupName": "shop", "status": "CACHE_OK"}})")->ToCommerceDetails();

    EXPECT_NE(details.GetProduct("potion"), nullptr);
    EXPECT_FALSE(details.offers);
}

TEST_F(CommerceTest, APurchaseAsksForTheWalletsThatItCanChangeUnderTheOffersKey) {
    Start();
    // The currencies follow from the product, whatever currency is paid in. Gems names 10 in price
    // and wallet but sends it once, and its price of 0 in currency 1 adds nothing. Box sends its
    // price currency 2, then 1 and 10 from the bundled coins and gems; "lost" adds none. The key
    // comes from the offer: the caller's "mine" is never sent where the key is checked, and coins,
    // which has no offer, sends null.
    const std::pair<const char*, const char*> cases[] = {
        {"potion", R"({"currencies": [10], "campaignKey": "spring:2"})"},
        {"coins", R"({"currencies": [1], "campaignKey": null})"},
        {"gems", R"({"currencies": [10]})"},
        {"box", R"({"currencies": [2, 1, 10], "campaignKey": "always"})"},
    };
    for (const auto& [name, sent] : cases) {
        RequestPurchaseProduct2Params parameters{.Product = Product(name),
                                                 .CurrencyId = CurrencyId::Gem,
                                                 .PurchasePrice = Decimal(199, 2),
                                                 .PurchaseIntent = "gift",
                                                 .CampaignKey = "mine"};
        ASSERT_TRUE(Resolves(Commerce().RequestPurchaseProduct2(parameters, true)));
        ExpectSent("commerce/purchase2", sent);
    }
    // Looks at the last purchase, box. The currency goes out as text, Decimal(199, 2) as 199, and
    // the intent "gift" as null.
    ExpectSent("commerce/purchase2", R"({"currency": "10", "purchasePrice": 199, "purchaseIntent": null,
        "numberOfProducts": 1, "currencyMultiplier": 1})");
}

TEST_F(CommerceTest, StoredPossessionsFollowAPurchaseAConsumptionAndABundle) {
    StartRecording();
    TakeEvents();
    Answer("purchase2",
           R"({"user": {"inventory": {"name": "potion", "count": 1}}, "wallets": {"currency": 10, "amount": 2}})");
    RequestPurchaseProduct2Params potion{.Product = Product("potion")};
    // With false the answer's balance is not stored: Gem stays at 7 although the answer says 2.
    // With true the wallet is stored before the purchase event is raised, and no fetched event
    // follows.
    ASSERT_TRUE(Resolves(Commerce().RequestPurchaseProduct2(potion, false)));
    EXPECT_EQ(Stored(CurrencyId::Gem), 7);
    ASSERT_TRUE(Resolves(Commerce().RequestPurchaseProduct2(potion, true)));
    EXPECT_THAT(TakeEvents(), ElementsAre("bought potion", "stored Gem", "bought potion"));
    EXPECT_EQ(Stored(CurrencyId::Gem), 2);
    EXPECT_THAT(Inventory(), ElementsAre(Pair("potion", 1)));

    // An empty newInventory is a real answer and removes the last potion, unlike an absent list.
    Answer("consumeProduct", R"({"newInventory": [], "newBalances": [{"currency": 1, "amount": 103}]})");
    ASSERT_TRUE(Resolves(Commerce().RequestConsumeProduct(Product("potion"), 1, 1)));
    ExpectSent("commerce/consumeProduct", R"({"productName": "potion", "numberOfProducts": 1, "currency": 1})");
    EXPECT_THAT(Inventory(), IsEmpty());
    EXPECT_EQ(Stored(CurrencyId::Coin), 103);

    Answer("purchaseAndConsumeBundleProduct", R"({"newInventory": [{"name": "potion", "count": 2}],
        "newBalances": {"currency": 1, "amount": 112}, "awardedProducts": {"product": {"name": "potion"}, "count": 2}})");
    // The blacklist belongs to the bundle request. Its multiplier goes out as 0, where purchase2
    // sends 1 from the same parameter type.
    RequestPurchaseProduct2Params box{.Product = Product("box"), .ProductBlacklist = std::vector<std::string>{"gems"}};
    const auto awards = Commerce().RequestPurchaseAndConsumeBundleProduct(box);
    ASSERT_TRUE(Resolves(awards));
    ExpectSent("commerce/purchaseAndConsumeBundleProduct",
               R"({"productBlacklist": ["gems"], "currencyMultiplier": 0})");
    EXPECT_EQ(awards.Value().at(0).Count(), 2);
    EXPECT_EQ(Stored(CurrencyId::Coin), 112);

    // The form that takes a currency as text sends a count of 0. The bundle answer set above still
    // stands, so the potions stay at 2.
    ASSERT_TRUE(Resolves(Commerce().RequestPurchaseAndConsumeBundleProduct(Product("box"), "2")));
    ExpectSent("commerce/purchaseAndConsumeBundleProduct", R"({"currency": "2", "numberOfProducts": 0})");

    // No answer was scripted for this request in this test. It still resolves, with no awards, and
    // leaves the inventory as the bundle purchase set it.
    const auto nothing = Commerce().RequestConsumeBundleProduct(Product("box"));
    ASSERT_TRUE(Resolves(nothing));
    ExpectSent("commerce/consumeBundleProduct", R"({"productName": "box"})");
    EXPECT_THAT(nothing.Value(), IsEmpty());
    EXPECT_THAT(Inventory(), ElementsAre(Pair("potion", 2)));
}

TEST_F(CommerceTest, ABatchReportsByNameAndFailsWithAPlainException) {
    Start();
    const std::vector<ConsumeProductParams> batch{
        {Product("potion"), 1, 1}, {Product("box"), 2, 10}, {Product("potion")}};
    // The server names failed products rather than positions, so both potion entries fail and only
    // box succeeds. Results keep the order of the batch.
    Answer("consumeProductBatch", R"({"unsuccessfulCommerceRequests": "potion"})");
    const auto results = Commerce().RequestConsumeProductBatch(batch);
    ASSERT_TRUE(Resolves(results));
    const auto success = [](bool value) { return testing::Field(&ConsumeProductResult::Success, value); };
    EXPECT_THAT(results.Value(), ElementsAre(success(false), success(true), success(false)));
    const Json second = Server.Bodies("commerce/consumeProductBatch").back().at("commerceRequests").at(1);
    EXPECT_EQ(second.at("numberOfProducts"), 2);
    EXPECT_EQ(second.at("userId"), 0);

    Server.Always("commerce/consumeProductBatch", ScriptedReply::Error("out of stock"));
    const auto failed = Commerce().RequestConsumeProductBatch(batch);
    EXPECT_THAT(RejectionOf(failed), testing::Optional(testing::HasSubstr("out of stock")));
    // typeid on a reference gives the thrown object's own type, so a class derived from
    // runtime_error would not pass.
    failed.Catch([](const std::exception& failure) { EXPECT_EQ(typeid(failure), typeid(std::runtime_error)); });
}

TEST_F(CommerceTest, AThrowingHandlerRejectsAndEndsTheAnswer) {
    Start();
    // Added after the login so that the login's own balances are stored undisturbed.
    Commerce().OnWalletDataUpdated.Add(&Commerce(), [](CurrencyId) { throw std::runtime_error("handler"); });
    Answer("getMultipleBalances", R"({"wallet": [{"currency": 10, "amount": 8}, {"currency": 1, "amount": 0}]})");

    EXPECT_EQ(RejectionOf(Commerce().RequestGetAllBalancesBatch()), "handler");
    // Gem is stored before its event is raised, so 8 remains although the handler throws. The
    // throw ends the loop, so Coin keeps 100 and never sees the 0 that follows.
    EXPECT_EQ(Stored(CurrencyId::Gem), 8);
    EXPECT_EQ(Stored(CurrencyId::Coin), 100);
}

TEST_F(CommerceTest, OneBalanceIsStoredButSyncedWalletsAreNot) {
    StartRecording();
    TakeEvents();
    Answer("getBalance", R"({"currency": 1, "amount": 90})");
    // An amount this far from the stored one would show at once if the sync were stored.
    Answer("syncWallets", R"({"currency": 1, "amount": 5000})");

    ASSERT_TRUE(Resolves(Commerce().RequestGetBalance(CurrencyId::Coin)));
    ASSERT_TRUE(Resolves(Commerce().RequestSyncWallets(77)));
    // The localAmount is the balance stored before the answer arrived, 100, not the 90 that
    // replaces it.
    ExpectSent("commerce/getBalance", R"({"currency": "1", "localAmount": 100})");
    ExpectSent("commerce/syncWallets", R"({"syncSourceUserId": 77})");
    EXPECT_THAT(TakeEvents(), ElementsAre("stored Coin", "fetched Coin"));
    EXPECT_EQ(Stored(CurrencyId::Coin), 90);
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

TEST_F(CommerceTest, TheDeprecatedFormsSendNoOfferKeyAndOneRequestForEachWallet) {
    Start();
    Answer("purchase2", R"({"wallets": {"currency": 10, "amount": 2}})");
    ASSERT_TRUE(Resolves(Commerce().RequestPurchaseProduct2(Product("potion"), "10", 3)));
    // Potion has the offer "spring:2", yet this form sends a null key, and a multiplier of 0. It
    // stores the returned wallet without being asked to.
    ExpectSent("commerce/purchase2", R"({"currency": "10", "currencies": [10], "numberOfProducts": 3,
        "campaignKey": null, "currencyMultiplier": 0})");
    EXPECT_EQ(Stored(CurrencyId::Gem), 2);

    // Each Once answer serves a single request, in order. Getting 11 for currency 1 and 22 for
    // currency 10 therefore shows two requests, Coin's first.
    Server.Once("commerce/getBalance", ScriptedReply::Record(R"({"currency": 1, "amount": 11})"));
    Server.Once("commerce/getBalance", ScriptedReply::Record(R"({"currency": 10, "amount": 22})"));
    const auto balances = Commerce().RequestGetAllBalances();
    ASSERT_TRUE(Resolves(balances));
    EXPECT_EQ(ToJson(balances.Value()), R"([{"_amount":11,"_autoRefillTimestamp":0,"_currency":1},)"
                                        R"({"_amount":22,"_autoRefillTimestamp":0,"_currency":10}])");
}

#pragma clang diagnostic pop

TEST_F(CommerceTest, AnEmptyPurchaseHistoryKeepsTheStoredPurchases) {
    Start();
    const std::string uri = "crosspromo/purchaseHistory";
    Server.Once(
        uri, ScriptedReply::Record(R"({"historicUserPurchases": {"productName": "box", "noOfProductPurchases": 3}})"));
    // Only the flag is taken from this answer: the stored history ends with organicUser true and
    // the 3 purchases of box. An empty product list, by contrast, clears the stored one.
    Server.Once(uri, ScriptedReply::Record(R"({"organicUser": true, "historicUserPurchases": []})"));
    Server.Once(uri, ScriptedReply::Error("no history"));
    ExpectError("[Commerce] ");

    ASSERT_TRUE(Resolves(Commerce().RequestGetPurchaseHistory()));
    ASSERT_TRUE(Resolves(Commerce().RequestGetPurchaseHistory()));
    EXPECT_TRUE(RejectionOf(Commerce().RequestGetPurchaseHistory()));
    EXPECT_EQ(ToJson(Commerce().PurchaseHistoryData()->Get()),
              R"({"_isOrganicUser":true,"_historicPurchases":[{"_productName":"box","_purchaseCount":3}]})");
}

TEST_F(CommerceTest, ExchangeRateAndPayoutGoOutAndComeBack) {
    // The asset has to exist before the login that names it in Extra, or the module could not be
    // looked up afterwards.
    Assets::Create<PaymentMethods>("Payments");
    LogIn({.Commerce = "Fernhold/CommerceMethods", .Extra = {"Payments"}});
    Answer("exchangeRate", R"({"rate": 1.5})");
    Server.Always("payments/startFullPayout", ScriptedReply::Record(R"({"transactionId": "t1", "endUserUrl": "u"})"));

    const auto rate = Commerce().RequestGetExchangeRate("NOK");
    const auto payout = Module<PaymentMethods>().RequestStartFullPayout("Hazel", "Green", "NO", "bramblewick");
    // Both requests are under way before either is waited for, so neither relies on the other's
    // answer.
    ASSERT_TRUE(Resolves(rate) && Resolves(payout));
    ExpectSent("commerce/exchangeRate", R"({"purchaseCurrency": "NOK"})");
    ExpectSent("payments/startFullPayout", R"({"firstName": "Hazel", "lastName": "Green", "xvCountry": "NO"})");
    EXPECT_EQ(rate.Value()->rate, 1.5f);
    EXPECT_EQ(payout.Value().TransactionId(), "t1");
}

} // namespace
} // namespace Bramblewick::FernholdApi
