/*
 * Covers the rules for tracked values, their conversion to text and the search for parameters in
 * the tracking configuration. The number rules run through one table for four number types, so a
 * difference between the types shows up as a failing case. AssertVariable() combines both halves:
 * it returns the name, the text and whether the rules held, and warns when they did not.
 */
#include "engine/core/Clock.h"
#include "engine/data/Serialize.h"
#include "support/engine/EngineTest.h"
#include "telemetry/tracking/TrackingConfig.h"
#include "telemetry/tracking/TrackingMethods.h"

namespace Bramblewick::Jov::Core::Tracking {

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using enum NumberAssertion;
using TrackingRuleTest = EngineTest;

// A bound must hold against each entry, so the strictest one decides: for {10, 20}, 11 breaks
// LessThanOrEqual because of the 10, and 19 breaks GreaterThanOrEqual because of the 20.
// PossibleValues needs just one equal entry. An empty list therefore passes both bounds but offers
// no possible value.
TEST_F(TrackingRuleTest, BoundsHoldAgainstEveryEntry) {
    struct Case {
        NumberAssertion Rule;
        std::vector<int> List;
        int Value;
        bool Passes;
    };
    const Case cases[] = {
        {LessThanOrEqual, {10, 20}, 10, true},    {LessThanOrEqual, {10, 20}, 11, false},
        {GreaterThanOrEqual, {10, 20}, 20, true}, {GreaterThanOrEqual, {10, 20}, 19, false},
        {PossibleValues, {10, 20}, 20, true},     {PossibleValues, {10, 20}, 15, false},
        {LessThanOrEqual, {}, 0, true},           {GreaterThanOrEqual, {}, 0, true},
        {PossibleValues, {}, 0, false},           {PossibleValues, {0}, 0, true},
    };
    for (const auto& [rule, list, value, passes] : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << static_cast<int>(rule) << ", value " << value);
        EXPECT_EQ((IntAssertions{rule, list}.Assert(value)), passes);
        EXPECT_EQ((LongAssertions{rule, {list.begin(), list.end()}}.Assert(value)), passes);
        EXPECT_EQ((FloatAssertions{rule, {list.begin(), list.end()}}.Assert(static_cast<float>(value))), passes);
        EXPECT_EQ((DecimalAssertions{rule, {list.begin(), list.end()}}.Assert(value)), passes);
    }
}

TEST_F(TrackingRuleTest, FloatsAreComparedApproximatelyAndDecimalsExactly) {
    // 1.0000001f is the float next above 1 and counts as equal to it; 1.00001f is already too far
    // away. Near zero the tolerance shrinks, so even the smallest normal float is not 0.
    EXPECT_TRUE((FloatAssertions{LessThanOrEqual, {1}}.Assert(1.0000001f)));
    EXPECT_FALSE((FloatAssertions{LessThanOrEqual, {1}}.Assert(1.00001f)));
    EXPECT_FALSE((FloatAssertions{PossibleValues, {0}}.Assert(std::numeric_limits<float>::min())));
    // The pair is a whole number and a count of decimal places, here 1.00000000000000001. A double
    // would round that to 1 and let it pass.
    EXPECT_FALSE((DecimalAssertions{LessThanOrEqual, {1}}.Assert({100'000'000'000'000'001, 17})));
}

TEST_F(TrackingRuleTest, ValuesBecomeTextAndOnlyTheFirstBrokenRuleIsLogged) {
    const StringAssertions notEmpty{StringAssertions::AvailableAssertions::IsNotEmpty};
    const BoolAssertions isFalse{BoolAssertions::AvailableAssertions::IsFalse};
    EXPECT_THAT(TrackingMethods::AssertVariable("a", {}, "text"), FieldsAre("a", "text", true));
    EXPECT_THAT(TrackingMethods::AssertVariable("b", {}, 1.0f / 3), FieldsAre("b", "0.3333333", true));
    EXPECT_THAT(TrackingMethods::AssertVariable("c", {}, int64_t{-5'000'000'000}), FieldsAre("c", "-5000000000", true));
    EXPECT_THAT(TrackingMethods::AssertVariable("d", {notEmpty}, ""), FieldsAre("d", "", false));
    // A missing value stays nullopt in the result, unlike the empty text above, but the warning
    // shows both as nothing.
    EXPECT_THAT(TrackingMethods::AssertVariable("e", {notEmpty}, std::nullopt), FieldsAre("e", std::nullopt, false));
    // Both rules are broken, yet one warning is logged: checking stops at the first failure.
    EXPECT_THAT(TrackingMethods::AssertVariable("f", {isFalse, isFalse}, true), FieldsAre("f", "True", false));
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("Tracked variable d contains invalid data: ", "Tracked variable e contains invalid data: ",
                            "Tracked variable f contains invalid data: True"));
}

TEST_F(TrackingRuleTest, DebugListingOfAnInvalidEventIsAnError) {
    TrackingMethods::DebugEvent("Good", TessaroConnector::TrackVars().Add("success", false));
    // What makes an event an error is dataValid being False; a False in another variable, such as
    // success above, does not.
    TrackingMethods::DebugEvent("Bad", TessaroConnector::TrackVars().Add("dataValid", false));
    EXPECT_THAT(Logged(LogLevel::Info), ElementsAre("[TrackingMethods] Event Good\nsuccess: False"));
    ExpectError("[TrackingMethods] Event Bad");
}

TEST_F(TrackingRuleTest, SearchingTheConfigurationGivesIdsToTheParametersItPasses) {
    Clock::SetZone("East", TimeSpan::FromHours(2));
    auto config =
        FromJson<TrackingConfig>(R"({"TrackingParameters":[{"Key":"a"},{"Key":"b","UniqueId":"p"},{"Key":"c"}],
        "TrackingEvents":[{"TrackingEventParameters":[{"UniqueId":"p"}]}]})");
    // An empty id has to end the search before it begins. If it walked the list, "c" would be
    // given an id as well, and the last check of the three below expects it to have none.
    EXPECT_EQ(config.GetParameterFromId(""), nullptr);
    EXPECT_EQ(config.GetParameterFromId("p"), &config.TrackingParameters[1]);
    // The search for "p" passes "a", which gets an id made from local time, hence the two hours
    // added to UTC. It stops at "b" and never reaches "c".
    EXPECT_EQ(config.TrackingParameters[0].UniqueId(), fmt::format("param_{0}", Clock::UtcNow().AddHours(2).Ticks()));
    EXPECT_EQ(config.TrackingParameters[2].UniqueId(), "");

    ExpectError("Unable to find DefaultTracking in project");
    // When the default cannot be found, the configuration keeps its parameters and events instead
    // of being emptied.
    config.SetDefault();
    EXPECT_EQ(config.TrackingParameters.size(), 3U);
    EXPECT_TRUE(config.TrackingEvents.at(0).ContainsParameter("p"));
    EXPECT_FALSE(config.TrackingEvents.at(0).ContainsParameter("q"));
}

} // namespace

} // namespace Bramblewick::Jov::Core::Tracking
