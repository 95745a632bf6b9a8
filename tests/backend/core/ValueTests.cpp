/*
 * Checks code that works on plain values and needs no login or server: merging statistics, reading
 * and writing JSON records, splitting query parameters and handling image transfers. Most tests
 * run a table of inputs with expected results through one function, so a new edge case is usually
 * one more row. Statistic entries are shared pointers, and some checks compare the pointers to
 * prove that the very same object came back.
 */
#include "backend/core/records/Converters.h"
#include "backend/core/statistics/StatisticEntry.h"
#include "backend/core/user/ImageUploadUtils.h"
#include "backend/core/user/UriExtensions.h"

#include <gmock/gmock.h>

namespace Bramblewick::FernholdApi {
namespace {

using namespace testing;

using Rule = StatisticAggregateTypeImpl;

// Two entries carry the same time unless a second is given, which is how the rows below test ties.
// The default is one update.
StatisticEntryPtr Entry(int value, int second = 0, std::int64_t updates = 1, StatisticMetadata metadata = {}) {
    return std::make_shared<StatisticEntry>(
        StatisticEntry{.Value = value,
                       .LastUpdate = DateTime::FromUnixSeconds(second),
                       .Updates = updates,
                       .Metadata = std::make_shared<StatisticMetadata>(std::move(metadata))});
}

TEST(StatisticTest, ANameHasASuffixOnlyWithExactlyOneColon) {
    // The suffix must also be non-empty, so "wins:" gets the default. With two colons everything
    // after the first is dropped and "a:b:c" becomes "a:default", while an empty name before a
    // single colon is kept.
    const std::pair<const char*, const char*> cases[]{{"wins:ranked", "wins:ranked"},
                                                      {"wins", "wins:default"},
                                                      {"wins:", "wins:default"},
                                                      {"a:b:c", "a:default"},
                                                      {":x", ":x"}};
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(StatisticName::FromName(text).ToString(), name);
    }
}

TEST(StatisticTest, EachRuleMergesValueAndCount) {
    using enum StatisticAggregateType;
    struct Case {
        StatisticAggregateType Type;
        StatisticEntryPtr First, Second;
        int Value;
        std::int64_t Updates;
    };
    // Add wraps around from INT_MAX to INT_MIN. Set takes the later entry and keeps the first on a
    // tie, adding the counts, whereas Max and Min keep the winner's own count. Avg weighs by
    // updates: (10 + 3 * 20) / 4 = 17.5 gives 18, yet 2.5 gives 2, so halves go to the even
    // number. With no updates at all the result is 0 and nothing is divided by zero.
    const Case cases[]{
        {Add, Entry(INT_MAX), Entry(1), INT_MIN, 2}, {Set, Entry(1), Entry(2), 1, 2},
        {Set, Entry(1), Entry(2, 1), 2, 2},          {Max, Entry(1, 0, 3), Entry(1), 1, 3},
        {Max, Entry(1, 0, 3), Entry(2), 2, 1},       {Min, Entry(2, 0, 3), Entry(1), 1, 1},
        {Avg, Entry(10), Entry(20, 0, 3), 18, 4},    {Avg, Entry(2), Entry(3), 2, 2},
        {Avg, Entry(2, 0, 0), Entry(4, 0, 0), 0, 0},
    };
    for (const Case& test : cases) {
        const StatisticEntryPtr merged = Rule::GetImpl(test.Type).Aggregate(test.First, test.Second);
        EXPECT_EQ(std::pair(merged->Value, merged->Updates), std::pair(test.Value, test.Updates))
            << EnumName(test.Type);
    }
    // A value without a rule throws and does not fall back to one of the others.
    EXPECT_THROW(Rule::GetImpl(StatisticAggregateType{6}), std::invalid_argument);
}

TEST(StatisticTest, AStreakKeepsItsBestRunAndMarksBreaks) {
    // Lengths add up, 3 and 1 to 4, unless a value is 0 or the later entry carries r=1. In those
    // cases the later length stands alone, the result is marked r=1, and at equal times the first
    // entry is kept. The best run survives a break: a max of 7 stays although the new length is 2.
    const std::tuple<StatisticEntryPtr, StatisticEntryPtr, int, const char*> cases[]{
        {Entry(3), Entry(1, 1), 4, "max=4"},
        {Entry(0), Entry(1, 1), 1, "r=1;max=1"},
        {Entry(0), Entry(1), 0, "r=1;max=0"},
        {Entry(5, 0, 1, {{"max", "5"}}), Entry(0, 1), 0, "r=1;max=5"},
        {Entry(5, 0, 1, {{"max", "7"}}), Entry(2, 1, 1, {{"r", "1"}}), 2, "r=1;max=7"},
    };
    for (const auto& [first, second, length, metadata] : cases) {
        const StatisticEntryPtr merged = Rule::Streak.Aggregate(first, second);
        EXPECT_EQ(merged->Value, length);
        // Matching up to the closing brackets pins the whole metadata text, so an extra entry
        // after max would fail as well.
        EXPECT_THAT(merged->ToString(), EndsWith(std::string("Metadata: ") + metadata + ")}"));
    }
    // A max that is no number throws; it isn't taken as 0.
    EXPECT_THROW(Rule::Streak.Aggregate(Entry(1, 0, 1, {{"max", "many"}}), Entry(1)), std::invalid_argument);
}

// The order of these checks matters. The first sum returns the entry itself and gives it the
// slot's name and rule, and later sums work because one side having a rule is enough, whichever
// side it is. Two entries without a rule can't be added.
TEST(StatisticTest, AnEntryAddedToAnEmptySlotTakesItsNameAndRule) {
    const auto slot = std::make_shared<StatisticEntry>(
        StatisticEntry{.Name = StatisticName::Of("wins"), .AggregateTypeImpl = &Rule::Add, .Null = true});
    const StatisticEntryPtr entry = Entry(2);
    EXPECT_EQ(slot + entry, entry);
    EXPECT_EQ(entry->Name, slot->Name);
    EXPECT_EQ(entry + slot, entry);
    EXPECT_EQ((entry + Entry(3))->Value, 5);
    EXPECT_EQ((Entry(3) + entry)->Value, 5);
    EXPECT_THROW(Entry(3) + Entry(4), std::invalid_argument);
}

TEST(UserRecordTest, TheStrippedNameIsWrittenButNeverRead) {
    // The escapes belong to the JSON, so the parsed name holds real line breaks, and the written
    // form drops them to give "Hazel". The "x" from the input is ignored. A lone object is read as
    // a list of one, while null gives no list at all, not an empty one.
    const auto users = FromJson<UserList>(R"({"user": {"username": "Ha\r\nz\nel", "usernameStripped": "x"}})");
    EXPECT_THAT(ToJson(users.user->at(0)), HasSubstr(R"("usernameStripped":"Hazel")"));
    EXPECT_EQ(FromJson<UserList>(R"({"user": null})").user, std::nullopt);
}

TEST(HappeningsTest, AnAnswerAndTheListConverterBothAcceptBareElements) {
    // 8589934592 is 2 to the power of 33, which shows that the id isn't cut to 32 bits. Both the
    // instance and its resources stand without the usual brackets.
    const std::string instance = R"({"happeningId": 8589934592, "resources": {"key": "banner", "value": "autumn"}})";
    const auto answer = FromJson<HappeningsResponses>(R"({"instances": )" + instance + "}");
    const ScheduledHappeningInstance& happening = answer.instances.value().at(0);
    EXPECT_EQ(happening.happeningId, 8589934592);
    EXPECT_THAT(happening.resources, Optional(ElementsAre(KeyValue{"banner", "autumn"})));

    using List = std::vector<ScheduledHappeningInstance>;
    // The serializer receives the address of the converter, so this has to be a named object that
    // lives through the call.
    const TessaroConnector::HappeningsSingleOrArrayConverter converter;
    const auto list = TessaroConnector::JsonSerializer({.Converter = &converter}).Deserialize<List>(instance);
    EXPECT_EQ(ToJson(*list), ToJson(*answer.instances));
}

TEST(QueryParametersTest, PiecesAreSplitGroupedAndNotDecoded) {
    // Both & and ; separate pieces, and repeated names are joined with a comma. Only the first =
    // splits, so "x=1=2" has the value "1=2". A piece that starts with = turns what follows into a
    // name with an empty value, and pieces with neither are dropped. The fragment is cut off
    // first, so a question mark after # starts no query.
    const std::pair<const char*, const char*> cases[]{
        {"app://x?a=1&b=2;a=3", R"({"a":"1,3","b":"2"})"},
        {"app://x??x=1=2#y=3", R"({"x":"1=2"})"},
        {"app://x?flag&=v&==&&s=a%20b+c", R"({"flag":"","v":"","s":"a%20b+c"})"},
        {"app://x#?a=1", "{}"},
    };
    for (const auto& [uri, parameters] : cases) {
        EXPECT_EQ(ToJson(UriExtensions::GetQueryParameters(uri)), parameters);
    }
}

TEST(UserImagesTest, AnUploadEndsWithThePictureAndADownloadIsConditionalOnlyWithAKey) {
    const auto upload =
        FromJson<ImageUpload>(R"({"url": "http://store", "postParameters": {"key": "k", "value": "v"}})");
    // The picture has to follow the given parameters, and ElementsAre checks that order. Its
    // content type is set to image/jpeg without regard to the bytes.
    EXPECT_THAT(ImageUploadUtils::CreateImageUploadWWW(upload, "bytes").Form,
                ElementsAre(FieldsAre("k", "v", std::nullopt, ""), FieldsAre("file", "bytes", "", "image/jpeg")));
    EXPECT_THAT(ImageUploadUtils::CreateImageGet("http://store", "e1").Headers,
                ElementsAre(Pair("If-None-Match", "e1")));
    EXPECT_THAT(ImageUploadUtils::CreateImageGet("http://store", std::nullopt).Headers, IsEmpty());
}

TEST(UserImagesTest, ADownloadsOutcomeFollowsItsStatus) {
    using enum UserImageGetResult::ResultStatus;
    constexpr auto none = std::nullopt;
    // Every reply carries the same etag and body, so the results show what each status lets
    // through: 200 keeps both, 304 only the etag, and the failures neither, with an error text in
    // their place.
    const auto outcomeOf = [](int status, OptionalText error = std::nullopt) {
        HttpExchange exchange({}, {});
        exchange.Complete({status, {{"etag", "e1"}}, "bytes", std::move(error)});
        return UserImageUtils::ParseDoneProfileImageGet(exchange);
    };
    EXPECT_THAT(outcomeOf(200), FieldsAre(FOUND, "e1", "bytes", none));
    EXPECT_THAT(outcomeOf(304), FieldsAre(NOT_MODIFIED, "e1", none, none));
    EXPECT_THAT(outcomeOf(404), FieldsAre(NOT_FOUND, none, none, "status code 404 returned"));
    EXPECT_THAT(outcomeOf(500), FieldsAre(ERROR, none, none, "status code 500 returned"));
    EXPECT_THAT(outcomeOf(0, "refused"), FieldsAre(ERROR, none, none, "request object had an error: refused"));
    // An exchange that has not completed has no outcome to parse, so this throws.
    EXPECT_THROW(ImageUploadUtils::ParseDoneImageGet(HttpExchange({}, {})), std::invalid_argument);
}

} // namespace
} // namespace Bramblewick::FernholdApi
