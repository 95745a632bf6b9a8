/*
 * Checks the easing functions and the keyed curves built on them, including how curves are read
 * from JSON and written back.
 */
#include "engine/animation/Curve.h"
#include "engine/data/Serialize.h"

#include <gmock/gmock.h>

namespace Bramblewick {
namespace {

TEST(EasingTest, EveryEasingButStepRunsFromZeroToOneWithoutAJump) {
    for (const Easing easing : EnumValues<Easing>()) {
        SCOPED_TRACE(EnumName(easing));
        EXPECT_EQ(Ease(easing, -1), 0);
        EXPECT_EQ(Ease(easing, 1), 1);
        // The small steps catch breaks in a formula; Step is left out as it jumps by design.
        for (float t = 0; t < 1 && easing != Easing::Step; t += 0.001f) {
            ASSERT_NEAR(Ease(easing, t), Ease(easing, t + 0.001f), 0.02f) << t;
        }
    }
    // 1 - 0.5^5 = 0.96875, and OutBack peaks near 1.1.
    EXPECT_FLOAT_EQ(Ease(Easing::OutQuint, 0.5f), 0.96875f);
    EXPECT_NEAR(Ease(Easing::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(CurveTest, HoldsItsEndsAndFollowsTheEasingOfEachKey) {
    // An easing shapes the stretch that leads to its key, so InQuad gives 10 * 0.25 = 2.5 at 0.5
    // s. Keys are sorted by time, and of two at the same time the later listed counts from there
    // on: Step holds 10 until 2 s, then -5 applies.
    const auto curve = FromJson<Curve>(R"([[2, 30, "Step"], [0, 0], [1, 10, "InQuad"], [2, -5], [3, -7, "Linear"]])");
    const std::vector<std::pair<float, float>> cases{{-1, 0}, {0.5f, 2.5f}, {1.9f, 10}, {2, -5}, {2.5f, -6}, {9, -7}};
    for (const auto& [time, value] : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_EQ(FromJson<Curve>(ToJson(curve)), curve);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_GT(FromJson<Curve>(R"("OutBack")").Evaluate(0.6f), 1);
}

TEST(CurveTest, PlainKeysGlideWithoutOvershootOrAHaltOnTheWay) {
    const Curve curve({{0, 0}, {0.1f, 0.9f}, {1, 1}, {2, 0}});
    for (float t = 0; t < 0.98f; t += 0.01f) {
        ASSERT_LT(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;
        ASSERT_LE(curve.Evaluate(t + 1), 1) << t;
    }
    // A curve that eased to a stop at the middle key would hardly rise here.
    EXPECT_GT(curve.Evaluate(0.11f) - curve.Evaluate(0.1f), 0.001f);
}

TEST(CurveTest, MalformedKeysAreRefused) {
    for (const char* json : {"[1]", "[[1]]", R"([[0, 1, "Wobbly"]])", R"("Wobbly")", "{}"}) {
        EXPECT_THROW(FromJson<Curve>(json, {.Strict = true}), DataError) << json;
    }
}

} // namespace
} // namespace Bramblewick
