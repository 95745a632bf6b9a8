/*
 * Checks typed statistics, transactions and the older untyped calls against scripted replies. A
 * statistics struct declares its fields in DeclareStats, and the module uses that table to name
 * them in requests and to fill them from answers. A transaction collects changes and read-back
 * requests, sends them together on Commit and then settles each read-back. Names gain a suffix
 * after a colon, "default" where none is given.
 */
#include "backend/social/statistics/UpdateStatisticsTransaction.h"
#include "support/backend/social/SocialTest.h"

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

// One declaration serves both directions: over StatTransaction the fields collect changes, over
// Stats they receive values. The true marks Beaten as a rivalry statistic, which travels in its
// own list and needs a rival.
template <class Base>
struct Duels : Base {
    StatisticEntryPtr Wins, Best, Beaten;

    StatEntries DeclareStats() const override {
        using enum StatisticAggregateType;
        return {{&Duels::Wins, {"wins", Add}}, {&Duels::Best, {"best", Max}}, {&Duels::Beaten, {"beaten", Add, true}}};
    }
};

struct SoloStats : Stats {
    StatisticEntryPtr Wins;

    StatEntries DeclareStats() const override { return {{&SoloStats::Wins, {"wins"}}}; }
};

struct SoloUpdate : StatTransaction {
    StatisticEntryPtr Wins;

    StatEntries DeclareStats() const override { return {{&SoloUpdate::Wins, {"wins"}}}; }
};

class StatisticsTest : public SocialTest {
public:
    static constexpr const char* Read = "statistic/getStatistics";
    static constexpr const char* Update = "statistic/updateStatistics";

    void SetUp() override { LogIn({.Extra = {"Social/StatisticMethods"}}); }
    static StatisticMethods& Statistics() { return Module<StatisticMethods>(); }

    // Serves as the rival in the transaction test and as the owner in the typed read.
    const StatisticOwner Rival = StatisticOwner::FromUserId(7);
};

TEST_F(StatisticsTest, ATransactionMergesItsChangesIntoOneRequestAndReadsThemBack) {
    auto transaction = Statistics().CreateNewStatisticTransaction<Duels<StatTransaction>>(
        UpdateStatisticsParameters{.Suffix = StatisticSuffix::Create("ranked"), .Rival = Rival});
    auto& update = transaction.GetStatTransaction();
    // Changes are merged locally by aggregate type before anything is sent: Add gives 2 + 3 = 5
    // and Max gives the larger of 9 and 4.
    update.Wins = update.Wins + StatisticEntry::Create(2) + StatisticEntry::Create(3);
    update.Best = update.Best + StatisticEntry::Create(9) + StatisticEntry::Create(4);
    update.Beaten = update.Beaten +
                    StatisticEntry::CreateOne(std::make_shared<StatisticMetadata>(StatisticMetadata{{"map", "bog"}}));
    // No suffix is given here, yet the names go out as "wins:ranked" because the transaction's own
    // suffix applies.
    const auto readBack = transaction.AddRequest<Duels<Stats>>({.Rival = Rival});
    // The times are in milliseconds, so "to": 2000 is second 2. The "before" part has no beaten
    // entry, which must give a Null entry and a logged warning, not a rejection.
    Answer(Update, R"({"getUpdatedStatisticResponses": {
        "before": {"from": 1000, "to": 2000, "rivalryEntries": [],
                   "entries": [{"name": "wins:ranked", "value": 1, "updates": 1}, {"name": "best:ranked"}]},
        "after": {"entries": [{"name": "wins:ranked", "value": 6, "updates": 2}, {"name": "best:ranked", "value": 9}],
                  "rivalryEntries": {"name": "beaten:ranked", "value": 1, "updates": 1}}}})");

    ASSERT_TRUE(Resolves(transaction.Commit()));
    // A transaction can be committed once, and after that it takes no further requests.
    EXPECT_THROW(transaction.Commit(), std::logic_error);
    EXPECT_THROW(transaction.AddRequest<SoloStats>({.Rival = Rival}), std::logic_error);
    Settle();

    // The rival is named only on the rivalry update, while the read-back carries it next to its
    // separate rivalryStatisticNames list.
    EXPECT_THAT(Sent(Update), ElementsAre(IsJson(R"({"statisticUpdates": [
        {"name": "wins:ranked", "value": 5, "ownerType": null, "ownerId": null, "rivalType": null, "rivalId": null,
         "metadata": null},
        {"name": "best:ranked", "value": 9, "ownerType": null, "ownerId": null, "rivalType": null, "rivalId": null,
         "metadata": null},
        {"name": "beaten:ranked", "value": 1, "ownerType": null, "ownerId": null, "rivalType": "user", "rivalId": "7",
         "metadata": [{"key": "map", "value": "bog"}]}],
      "getUpdatedStatisticRequests": [
        {"ownerType": null, "ownerId": null, "timeType": "utc", "statisticNames": ["wins:ranked", "best:ranked"],
         "aggregation": "all_time", "rivalType": "user", "rivalId": "7",
         "rivalryStatisticNames": ["beaten:ranked"]}]})")));
    const auto [before, after] = ValueOf(readBack);
    EXPECT_EQ(before.Wins->Value, 1);
    EXPECT_EQ(before.To, DateTime::FromUnixSeconds(2));
    EXPECT_TRUE(before.Beaten->Null);
    EXPECT_EQ(after.Wins->Value, 6);
    EXPECT_EQ(after.Best->AggregateTypeImpl, &StatisticAggregateTypeImpl::Max);
    EXPECT_EQ(after.Beaten->Value, 1);
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(StartsWith("could not get statistic beaten:ranked, this should")));
}

TEST_F(StatisticsTest, RivalryStatisticsNeedARivalEvenWhenUntouched) {
    auto transaction = Statistics().CreateNewStatisticTransaction<Duels<StatTransaction>>();
    // SoloStats has no rivalry statistic; the call throws because the transaction's own Duels type
    // has one and no rival was given.
    EXPECT_THROW(transaction.AddRequest<SoloStats>({}), std::invalid_argument);
    EXPECT_THROW(transaction.Commit(), std::invalid_argument);
    EXPECT_THROW(Statistics().GetUserStatistics<Duels<Stats>>(GetUserStatsParameters()), std::invalid_argument);
    Settle();
    EXPECT_THAT(Server.Uris(), Not(Contains(StartsWith("statistic/"))));
}

TEST_F(StatisticsTest, AMalformedReadBackFailsAloneButAWrongCountFailsAll) {
    auto first = Statistics().CreateNewStatisticTransaction<SoloUpdate>();
    const auto malformed = first.AddRequest<SoloStats>({});
    const auto sound = first.AddRequest<SoloStats>({});
    // The first pair lacks its entries and rejects only its own read-back; the commit and the
    // second pair still succeed.
    Answer(Update, R"({"getUpdatedStatisticResponses": [{"before": {}, "after": {}},
                                                        {"before": {"entries": []}, "after": {"entries": []}}]})");
    EXPECT_TRUE(Resolves(first.Commit()));
    EXPECT_THAT(LastSent(Update)["statisticUpdates"], IsJson("[]"));
    EXPECT_TRUE(malformed.IsRejected());
    EXPECT_EQ(ValueOf(sound).After.Suffix, std::nullopt);

    auto second = Statistics().CreateNewStatisticTransaction<SoloUpdate>();
    const auto unanswered = second.AddRequest<SoloStats>({});
    Answer(Update, R"({"getUpdatedStatisticResponses": []})");
    // One answer is due for each request. With none there is no telling which read-back failed, so
    // the commit and the waiting promise reject with the same message.
    const std::string message = "server returned 0 responses but 1 requests was made";
    ExpectError(message);
    EXPECT_EQ(RejectionOf(second.Commit()), message);
    EXPECT_EQ(RejectionOf(unanswered), message);
}

TEST_F(StatisticsTest, ATypedReadGivesOneObjectForEachPeriodOfEachRead) {
    // The value 4294967301 is 2^32 + 5 and is expected as 5. The metadata key "k" occurs twice and
    // the later "b" wins, and 3000 milliseconds become 00:00:03.
    Answer(Read, R"({"entries": [
        {"result": [{"offset": 1, "entries": {"name": "wins", "value": 4294967301, "lastUpdate": 3000, "updates": 2,
                                              "metadata": [{"key": "k", "value": "a"}, {"key": "k", "value": "b"}]}},
                    {"offset": 2, "entries": []}]},
        {"result": {"entries": {"name": "wins:x", "value": 8, "updates": 0}}}]})");
    const GetUserStatsParameters weekly{
        .AggregationPeriod = StatisticAggregationPeriod::Weekly, .AggregationOffset = 1, .StatisticOwner = Rival};
    const GetUserStatsParameters suffixed{.Suffix = StatisticSuffix::Create("x")};

    const auto lists = ValueOf(Statistics().GetUserStatistics<SoloStats>(std::vector{weekly, suffixed}));

    EXPECT_THAT(LastSent(Read)["entries"][0], IsJson(R"({"ownerType": "user", "ownerId": "7", "timeType": "utc",
        "statisticNames": ["wins:default"], "aggregation": "weekly", "aggregationOffset": 1, "rivalType": null,
        "rivalId": null, "rivalryStatisticNames": null})"));
    // One list for each read and one object for each period in it: two offsets for the first read,
    // one result for the second.
    ASSERT_THAT(lists, ElementsAre(SizeIs(2), SizeIs(1)));
    EXPECT_EQ(lists[0][0].From.Kind(), DateTimeKind::Local);
    EXPECT_THAT(lists[0][0].ToString(),
                AllOf(StartsWith("{SoloStats, Suffix=default, From="),
                      EndsWith("Offset=1Entries=[\n  wins:default=Name: wins:default, Value: 5, LastUpdate: 01/01/1970 "
                               "00:00:03, Updates: 2, Metadata: k=b)}\n]}")));
    // A period without entries still gives an object, with a Null entry dated to the epoch. An
    // entry with 0 updates is Null too, but keeps its value 8.
    EXPECT_TRUE(lists[0][1].Wins->Null);
    EXPECT_EQ(lists[0][1].Wins->LastUpdate, DateTime::UnixEpoch());
    EXPECT_TRUE(lists[1][0].Wins->Null);
    EXPECT_EQ(lists[1][0].Wins->Value, 8);
}

TEST_F(StatisticsTest, AMalformedAnswerRejectsATypedRead) {
    // In turn: no entries, an entry without a result, a result without entries, and "wins" next to
    // "wins:" with nothing after the colon.
    for (const char* answer : {"{}", R"({"entries": {}})", R"({"entries": {"result": {}}})",
                               R"({"entries": {"result": {"entries": [{"name": "wins"}, {"name": "wins:"}]}}})"}) {
        Answer(Read, answer);
        EXPECT_NE(RejectionOf(Statistics().GetUserStatistics<SoloStats>(GetUserStatsParameters())), std::nullopt)
            << answer;
    }
}

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"

TEST_F(StatisticsTest, ABatchSettlesEachReadAndNeverLeavesOnePending) {
    const StatisticName wins = StatisticName::Of("wins");
    std::vector<Promise<StatisticGetResponses>> results;
    UserStatisticsParametersInBatch read;
    read.StatisticNames = {wins};
    // Runs once for each read, also on failure, so the promises pile up over both batches: 0 and 1
    // belong to the first, 2 to the second.
    read.ResultAction = [&](const auto& promise) { results.push_back(promise); };

    // The second entry has no result; that read resolves to an empty list and does not fail the
    // batch.
    Answer(Read, R"({"entries": [{"result": {"entries": {"name": "wins", "value": 3, "updates": 1}}}, {}]})");
    EXPECT_THAT(ValueOf(Statistics().GetUserStatisticsBatch({read, read})), SizeIs(2));
    EXPECT_EQ(LastSent(Read)["entries"][1]["timeType"], "sticky_local");
    const StatisticEntryPtr entry = results.at(0).Value().at(0).Entries.at(wins);
    EXPECT_EQ(entry->Value, 3);
    EXPECT_EQ(entry->LastUpdate.Kind(), DateTimeKind::Local);
    EXPECT_THAT(entry->Metadata, Pointee(IsEmpty()));
    EXPECT_THAT(results.at(1).Value(), IsEmpty());

    // One read has to be matched by one result. The mismatch rejects the batch as well as the
    // read's own promise, so no caller is left waiting.
    EXPECT_EQ(RejectionOf(Statistics().GetUserStatisticsBatch({read})),
              "promises and result list does not match, server error?");
    EXPECT_TRUE(results.at(2).IsRejected());
    // An empty batch has nothing to wait for and is resolved on return.
    EXPECT_TRUE(Statistics().GetUserStatisticsBatch({}).IsResolved());
    EXPECT_NE(RejectionOf(Statistics().GetUserStatistics(UserStatisticsParameters())), std::nullopt);
}

TEST_F(StatisticsTest, AnUntypedUpdateNamesNoOwnerAndAsksForNothingBack) {
    // The result is not awaited, so Settle has to run before the body is checked. Without
    // read-backs the request list is null, whereas a transaction without changes sends an empty
    // update list.
    Statistics().UpdateMyStatistics({{StatisticName::Of("wins"), 2}});
    Settle();
    EXPECT_THAT(LastSent(Update),
                IsJson(R"({"statisticUpdates": [{"name": "wins:default", "value": 2, "ownerType": null,
        "ownerId": null, "rivalType": null, "rivalId": null, "metadata": null}],
        "getUpdatedStatisticRequests": null})"));
}

#pragma clang diagnostic pop

} // namespace

} // namespace Bramblewick::FernholdApi
