/*
 * Serves the product catalogue from a content file and keeps one balance per user and currency in
 * the `wallets` table. A purchase looks up the product and price in the catalogue, books the cost,
 * then books any wallet amount the product carries, and answers with the balances read afterwards.
 * The two bookings hold together only because handlers run inside a transaction that an exception
 * rolls back.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "localserver/routes/Routes.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace Bramblewick::LocalServer {
namespace {

constexpr const char* CatalogueFile = "catalogue.json";

// A wallet without a row counts as 0, so no row has to exist before the first booking.
std::int64_t Balance(ServerState& state, std::int64_t userId, std::int64_t currency) {
    const auto row =
        state.Db.QueryFirst("SELECT amount FROM wallets WHERE user_id = ? AND currency = ?", {userId, currency});
    return row ? row->Integer(0) : 0;
}

// Adds a signed change: a negative one charges, a positive one deposits. With 100 held, -30 stores
// 70, while -130 gives -30 and throws before anything is written.
void Book(ServerState& state, std::int64_t userId, std::int64_t currency, std::int64_t change) {
    const std::int64_t amount = ClampingAdd(Balance(state, userId, currency), change);
    if (amount < 0) {
        throw ApiError("insufficient funds", "The wallet holds less than the price.");
    }
    // The primary key of user and currency makes this replace the old row rather than add a
    // second.
    state.Db.Execute("INSERT OR REPLACE INTO wallets VALUES(?, ?, ?)", {userId, currency, amount});
}

Json RequestedWallets(ServerState& state, const ApiCall& call) {
    Json wallets = Json::array();
    // Wallets come back in the order asked, and a currency named twice is listed twice.
    for (const Json& currency : ListOf(call.Body, "currencies")) {
        if (!currency.is_number_integer()) {
            throw InvalidRequest("A currency is a whole number.");
        }
        wallets.push_back({{"userId", call.UserId},
                           {"applicationId", IntegerOf(call.Body, "applicationId")},
                           {"currency", currency},
                           {"amount", Balance(state, call.UserId, currency.get<std::int64_t>())},
                           {"autoRefillTimestamp", 0}});
    }
    return wallets;
}

/// Only the name is taken from the request: what a product costs and gives is for the catalogue to say.
Json OrderedProduct(const ServerState& state, const Json& order) {
    const std::string name = TextOf(ObjectOf(order, "product"), "name");
    const Json catalogue = state.ReadContent(CatalogueFile);
    for (const Json& product : ListOf(catalogue, "products")) {
        if (TextOf(product, "name") == name) {
            return product;
        }
    }
    throw ApiError("entity not found", "The catalogue has no such product.");
}

Json OrderedPrice(const Json& product, const Json& order) {
    // The order carries its currency as text. Text that does not parse gives `std::nullopt`, which
    // equals no price, so the order is refused below.
    const std::optional<std::int64_t> currency = Text::ParseInt64(TextOf(order, "currency"));
    for (const Json& price : ListOf(product, "prices")) {
        if (IntegerOf(price, "currency") == currency) {
            return price;
        }
    }
    throw InvalidRequest("The product has no price in that currency.");
}

/// Some of the client's purchases leave the count or the multiplier at 0, and mean 1.
double Factor(const Json& order, const char* member) {
    // A missing member is read as 0 and therefore also counts as 1.
    const Json factor = order.value(member, Json(0));
    if (!factor.is_number() || factor < 0) {
        throw InvalidRequest(std::string(member) + " is a number that is not negative.");
    }
    return factor == 0 ? 1 : factor.get<double>();
}

Json ReadDetails(const ServerState& state, const ApiCall&) {
    Json details = state.ReadContent(CatalogueFile);
    details["status"] = "OK";
    return details;
}

Json GetBalances(ServerState& state, const ApiCall& call) {
    return {{"status", "OK"}, {"wallet", RequestedWallets(state, call)}};
}

Json Purchase(ServerState& state, const ApiCall& call) {
    const Json product = OrderedProduct(state, call.Body);
    const Json price = OrderedPrice(product, call.Body);
    // Counts round up, so 1.5 products are charged and deposited as 2.
    const auto count = ClampCast<std::int64_t>(std::ceil(Factor(call.Body, "numberOfProducts")));
    const double listPrice = static_cast<double>(ClampingMultiply(IntegerOf(price, "amount"), count));
    // With a price of 100, a count of 3 and a multiplier of 0.5, the cost is 300 * 0.5 = 150. The
    // multiplier changes only the cost, not the deposit.
    const auto cost = ClampCast<std::int64_t>(std::round(listPrice * Factor(call.Body, "currencyMultiplier")));

    // The charge goes first, so a deposit in the same currency cannot help to pay for the product.
    Book(state, call.UserId, IntegerOf(price, "currency"), -cost);
    if (const Json& deposit = ObjectOf(product, "walletAmount"); !deposit.empty()) {
        Book(state, call.UserId, IntegerOf(deposit, "currency"), ClampingMultiply(IntegerOf(deposit, "amount"), count));
    }
    return {{"status", "OK"},
            {"user", {{"userId", call.UserId}, {"inventory", Json::array()}}},
            {"wallets", RequestedWallets(state, call)}};
}

} // namespace

void AddCommerceRoutes(RouteTable& routes, ServerState& state) {
    state.Db.Script(R"(
        CREATE TABLE IF NOT EXISTS wallets(
            user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
            currency INTEGER NOT NULL,
            amount INTEGER NOT NULL,
            PRIMARY KEY(user_id, currency));
    )");
    routes.Api("commerce/readDetails", std::bind_front(ReadDetails, std::cref(state)));
    routes.Api("commerce/getMultipleBalances", std::bind_front(GetBalances, std::ref(state)));
    routes.Api("commerce/purchase2", std::bind_front(Purchase, std::ref(state)));
}

} // namespace Bramblewick::LocalServer
