/*
 * Checks the edges of the basic value types: numeric limits, decimal digits, insertion order,
 * random ranges and the form of a Guid. Most cases compare one call with a fixed result. The
 * random test needs a live Runtime and seeds before each series of draws, so that two series can
 * be compared.
 */
#include "engine/core/Decimal.h"
#include "engine/core/Guid.h"
#include "engine/core/Numbers.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <gmock/gmock.h>

namespace Bramblewick {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NumbersTest, CastsAndSumsAreDefinedAtTheLimits) {
    // The float is 2^31, one above the largest int, where a plain cast would be undefined.
    EXPECT_EQ(ClampCast<int>(2147483648.0F), INT32_MAX);
    EXPECT_EQ(ClampCast<std::int64_t>(-HUGE_VAL), INT64_MIN);
    EXPECT_EQ(ClampCast<int>(NAN), 0);
    EXPECT_EQ(ClampCast<int>(-1.9), -1);
    EXPECT_EQ(ClampCast<unsigned>(-1), 0U);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    // The true result, 2147483648, does not fit and stops at the maximum.
    EXPECT_EQ(ClampingSubtract(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(ClampingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(DecimalTest, KeepsItsDigitsAndScale) {
    // Trailing zeros are kept, as in 1.50. The last two cases have more digits than fit and are
    // rounded: .4 falls away, and the row of sixes ends in 7 at the 28th decimal.
    const std::pair<const char*, const char*> cases[] = {
        {"1.50", "1.50"},
        {"-.05", "-0.05"},
        {"+007", "7"},
        {"1.5e3", "1500"},
        {"25E-4", "0.0025"},
        {"79228162514264337593543950335.4", "79228162514264337593543950335"},
        {"0.66666666666666666666666666666666", "0.6666666666666666666666666667"},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(Decimal::Parse(read).value().ToString(), written);
    }
    // The last text is one above the largest value, so it fails, while the fraction above it could
    // be rounded off.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e", "1e99999", "1,5", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::Parse(bad)) << bad;
    }
}

TEST(DecimalTest, ComparesByValueAcrossScales) {
    EXPECT_EQ(Decimal(150, 2), Decimal(15, 1));
    // -1.5 is less than -1.49, though the stored -15 is greater than -149.
    EXPECT_LT(Decimal(-15, 1), Decimal(-149, 2));
    EXPECT_LT(Decimal(-1, 28), Decimal(1, 28));
    EXPECT_GT(Decimal::Max(), Decimal(1, 28));
}

TEST(OrderedMapTest, AReplacedValueKeepsItsPlaceAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map["z"] = 4;
    EXPECT_FALSE(map.emplace("m", 9).second);
    OrderedMap<std::string, int> copy;
    copy = map;
    // Erasing gives up the place, so the "a" inserted next goes to the end. The copy was taken
    // before and keeps the old order and value.
    map.erase("a");
    map.insert_or_assign("a", 5);
    copy.at("m") = 6;

    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_THAT(copy, ElementsAre(Pair("z", 4), Pair("a", 2), Pair("m", 6)));
}

TEST(RandomTest, ASeedRepeatsAndIntegersStayBelowTheUpperBound) {
    const Runtime runtime({});
    const auto draw = [](int min, int max) {
        Random::Seed(7);
        std::set<int> values;
        // 200 draws make it all but certain that each of three possible values turns up.
        for (int i = 0; i < 200; ++i) {
            values.insert(Random::Range(min, max));
        }
        return values;
    };

    // The width of this range does not fit in an int, so it must be computed without overflow.
    EXPECT_EQ(draw(INT32_MIN, INT32_MAX), draw(INT32_MIN, INT32_MAX));
    EXPECT_THAT(draw(-1, 2), ElementsAre(-1, 0, 1));
    // With the bounds swapped the second argument is still the one left out: -1 does not occur and
    // 2 does.
    EXPECT_THAT(draw(2, -1), ElementsAre(0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_THAT(draw(5, 5), ElementsAre(5));
}

TEST(GuidTest, IsALowerCaseVersionFourText) {
    // The fixed 4 is the version, and 8, 9, a or b marks the variant.
    EXPECT_THAT(Guid::New().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());
}

} // namespace
} // namespace Bramblewick
