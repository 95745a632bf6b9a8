/*
 * Checks how JSON becomes records and goes back to text, how a request collects its tracking
 * variables and turns into a raw request, and how the small helpers and the random generator
 * behave. Most of the list tests read through Lists, whose three fields differ in how they treat a
 * value that is not an array. Converters, type transitions and global tracking variables are set
 * on Tessaro itself and not on an object, so a test that changes them counts on starting from the
 * defaults.
 */
#include "engine/core/Decimal.h"
#include "net/connector/Tessaro.h"
#include "net/connector/TessaroRandom.h"
#include "net/connector/TestRecords.h"
#include "net/connector/Utils.h"
#include "net/connector/json/JsonConverters.h"
#include "support/engine/EngineTest.h"

namespace Bramblewick::TessaroConnector {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using RecordTest = EngineTest;

struct Lists : Response {
    std::optional<std::vector<KeyValue>> marked;
    // The elements are optional, so a list holding one null can be told apart from a list that is
    // absent.
    std::optional<std::vector<OptionalText>> unmarked;
    // Elements are declared as the base type, so a cast has to show which type was really created.
    std::vector<std::shared_ptr<Response>> nested;

    static void Describe(Fields<Lists>& fields) {
        // SingleOrList applies to the field added just before it, which leaves unmarked under the
        // default rule.
        fields.Add("marked", &Lists::marked)
            .SingleOrList()
            .Add("unmarked", &Lists::unmarked)
            .Add("nested", &Lists::nested);
    }
};

std::shared_ptr<Lists> ReadLists(std::string_view json) {
    return Tessaro::DeserializeResponse<Lists>(json);
}

TEST_F(RecordTest, AMarkedListAcceptsOneElementAnArrayOrNull) {
    const std::vector<KeyValue> one = {{"a", "b"}};
    EXPECT_EQ(ReadLists(R"({"marked":{"key":"a","value":"b"}})")->marked, one);
    EXPECT_EQ(ReadLists(R"({"marked":[{"key":"a","value":"b"}]})")->marked, one);
    // An empty array gives a list that is present and empty, while null on the next line gives no
    // list at all.
    EXPECT_EQ(ReadLists(R"({"marked":[]})")->marked, std::vector<KeyValue>());
    EXPECT_EQ(ReadLists(R"({"marked":null})")->marked, std::nullopt);
    EXPECT_THROW(ReadLists(R"({"marked":5})"), DataError);
    EXPECT_THROW(ReadLists(R"({"unmarked":"x"})"), DataError);
}

TEST_F(RecordTest, TheGlobalRuleReadsNullAsOneElementButYieldsToAMarkedList) {
    Tessaro::SetAutoSingleOrArrayConverter(true);

    EXPECT_THAT(ReadLists(R"({"unmarked":"x"})")->unmarked.value(), ElementsAre("x"));
    // Null is wrapped like any other single value here: the result is a list with one absent text,
    // not an absent list.
    EXPECT_THAT(ReadLists(R"({"unmarked":null})")->unmarked.value(), ElementsAre(std::nullopt));
    EXPECT_EQ(ReadLists(R"({"marked":null})")->marked, std::nullopt);
}

TEST_F(RecordTest, ListConvertersClaimOnlyTheirTypes) {
    const IntegerSingleOrArrayConverter integers;
    const SingleOrArrayConverterGlobal global;
    for (const JsonConverter* converter : std::initializer_list<const JsonConverter*>{&integers, &global}) {
        const JsonSerializer serializer({.Converter = converter});
        EXPECT_THAT(serializer.Deserialize<std::vector<int>>("5"), Pointee(ElementsAre(5)));
        EXPECT_THAT(serializer.Deserialize<std::vector<int>>("[1,2]"), Pointee(ElementsAre(1, 2)));
        // A bare 5 also has to stay readable as a plain int while the list converter is installed,
        // so the converter must decline that type.
        EXPECT_THAT(serializer.Deserialize<int>("5"), Pointee(5));
    }
    EXPECT_FALSE(integers.CanConvert(ValueTypeOf<std::vector<std::string>>()));
}

TEST_F(RecordTest, ATransitionReadsTheDerivedTypeAtTheTopAndInside) {
    const char* nested = R"({"nested":[{"text":"inner"}]})";
    // Without a transition the element is a plain Response, so the cast gives null.
    EXPECT_FALSE(std::dynamic_pointer_cast<Note>(ReadLists(nested)->nested.at(0)));

    Tessaro::AddTypeTransition<Response, Note>();

    // The cast to a reference throws if the element is not a Note, so a missing transition ends
    // the test instead of dereferencing null.
    EXPECT_EQ(dynamic_cast<Note&>(*ReadLists(nested)->nested.at(0)).text, "inner");
    EXPECT_EQ(dynamic_cast<Note&>(*Tessaro::DeserializeResponse<Response>(R"({"text":"top"})")).text, "top");
}

TEST_F(RecordTest, TrackVarsWriteTypedValuesAndRefuseARepeatedKey) {
    TrackVars vars;
    vars.Add("flag", true)
        .Add("text", "literal")
        .Add("real", 2.5)
        .Add("price", Decimal(150, 2))
        .Add("none", std::nullopt);

    // Every value except null is written as text, in the order of adding. Decimal(150, 2) is 150
    // with two decimal places, and its trailing zero is kept: "1.50".
    EXPECT_EQ(ToJson(vars.BackingMap()), R"({"flag":"True","text":"literal","real":"2.5","price":"1.50","none":null})");
    EXPECT_THROW(vars.Add("flag", 1), std::invalid_argument);
}

TEST_F(RecordTest, ARequestsOwnTracksMoveToTheEndAndWinOverGlobalOnes) {
    // The third global variable below throws this text, so the error is announced before the
    // request is made.
    ExpectError("no value today");
    int reads = 0;
    Tessaro::AddGlobalTrackVar({"a", "global"});
    // The callback counts its own calls, so the value "1" in the result shows that one request
    // reads it once.
    Tessaro::AddGlobalTrackVar({"reads", [&] { return ++reads; }});
    Tessaro::AddGlobalTrackVar({"broken", []() -> int { throw std::runtime_error("no value today"); }});
    Plain request;
    request.TrackVars(TrackVars::Create().Add("a", 1).Add("b", 2)).AddTrackVarsFromDictionary({{"a", 3}});

    Tessaro::CreateRawRequest(request);

    // The request starts with a=1 and b=2. Setting a to 3 leaves it behind b, and the global a is
    // dropped because the request has its own. The variable that throws keeps its key but has no
    // value.
    EXPECT_EQ(request.tracks,
              (std::vector<KeyValue>{{"b", "2"}, {"a", "3"}, {"reads", "1"}, {"broken", std::nullopt}}));
}

TEST_F(RecordTest, ARawRequestIsStoredWithItsOptionsAndItsCurrentJsonText) {
    RawRequest raw;
    raw.URI = "a/b";
    raw.Retries = 2;
    raw.SetJson(R"({"userId": 1})");
    // Changes the body after the text was set. The stored Json therefore holds 5, and the space of
    // the original text is gone because the body is written anew.
    raw.SetUserId(5);

    const std::string stored = ToJson(raw);

    EXPECT_EQ(stored,
              R"({"QueueId":"default","URI":"a/b","Persisted":false,"Description":null,"RequiresLogin":true,)"
              R"("LimitedRetries":false,"RetryLimit":3,"Retries":2,"AllowDuplicate":true,"Json":"{\"userId\":5}"})");
    EXPECT_EQ(JsonSerializer().Deserialize<RawRequest>(stored)->userId(), 5);
    // The body has no version, and reading one that is absent throws instead of giving a default.
    EXPECT_THROW(raw.version(), DataError);
    EXPECT_THROW(JsonSerializer().Deserialize<RawRequest>(R"({"Json":"[]"})"), DataError);
}

TEST_F(RecordTest, AStoredRequestThatLacksItsOptionsGetsThoseOfAPlainRequest) {
    Plain plain;
    // Serves as the yardstick: a stored request without options must match what a request
    // declaring nothing but its uri gets when it is created.
    const auto queued = Tessaro::CreateRawRequest(plain);
    const auto stored = JsonSerializer().Deserialize<RawRequest>(R"({"URI":"game/common/plain","Json":"{}"})");

    EXPECT_EQ(stored->QueueId, queued->QueueId);
    EXPECT_EQ(stored->Persisted, queued->Persisted);
    EXPECT_EQ(stored->RequiresLogin, queued->RequiresLogin);
    EXPECT_EQ(stored->AllowDuplicate, queued->AllowDuplicate);
    EXPECT_FALSE(stored->LimitedRetries);
    EXPECT_EQ(stored->RetryLimit, 3);
}

TEST(ConnectorUtilsTest, OnlyAServerErrorWithExactlyThatMessageIsRecognised) {
    const auto error = std::make_shared<ServerError>("force upgrade", "abc");

    EXPECT_EQ(error->Message(), R"(Server returned an error "force upgrade" with description "abc")");
    EXPECT_TRUE(Utils::IsServerError(error, ServerError::FORCE_UPGRADE));
    // The comparison is case-sensitive and uses the bare error, not the longer sentence that
    // Message() builds.
    EXPECT_FALSE(Utils::IsServerError(error, "Force upgrade"));
    EXPECT_FALSE(
        Utils::IsServerError(std::make_shared<ConnectorError>("x", ConnectorErrorReason::ConnectionLost), "x"));
    // A missing error and a missing message do not count as a match.
    EXPECT_FALSE(Utils::IsServerError(nullptr, std::nullopt));
}

TEST(ConnectorUtilsTest, PairsAndMapsConvertInOrderAndKeepAbsence) {
    // The repeated b keeps its first place but takes its last value, so b=1, a=2, b=3 becomes b=3,
    // a=2.
    const auto map = Utils::ToDictionary(std::vector<KeyValue>{{"b", "1"}, {"a", "2"}, {"b", "3"}});

    EXPECT_EQ(Utils::ToKeyValueArray(map), (std::vector<KeyValue>{{"b", "3"}, {"a", "2"}}));
    EXPECT_EQ(Utils::ToKeyValueArray(Utils::ToDictionary(std::nullopt)), std::nullopt);
}

TEST(TessaroRandomTest, FollowsTheKnownSequenceOfItsConstants) {
    TessaroRandom random(std::int64_t{1} << 32);
    // Each draw moves the same sequence on by one, so these three expectations depend on their
    // order. The third draw, 3519870697, gives 697 for a limit of 1000.
    EXPECT_EQ(random.Next(), 1013904223);
    EXPECT_DOUBLE_EQ(random.NextSample(), 1196435762 / 4294967295.0);
    EXPECT_EQ(random.NextInt(1000), 3519870697 % 1000);
    EXPECT_THAT([&] { random.NextInt(0); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("maxValue has to be greater than 0, got 0")));

    std::vector<int> list = {0, 1, 2, 3, 4};
    TessaroRandom(0).Shuffle(list);
    // Pins the exact order for this seed, so a change in how Shuffle draws or swaps shows up here.
    EXPECT_THAT(list, ElementsAre(4, 0, 1, 2, 3));
}

} // namespace
} // namespace Bramblewick::TessaroConnector
