/*
 * Checks calendar arithmetic, the reading and writing of date texts, and a clock that a test can
 * set. Zones come either from Clock::SetZone, inside a runtime, or from the machine's TZ variable.
 * The latter is changed in a child process so that other tests keep their zone.
 */
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Stopwatch.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace Bramblewick {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 719162 days of 864000000000 ticks each, as a tick is 100 nanoseconds.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixSeconds(1709993100), DateTime(2024, 3, 9, 14, 5, 0));
    EXPECT_EQ(DateTime(2024, 3, 10).Weekday(), DayOfWeek::Sunday);
    // 1900 is divisible by 100 but not by 400, so it has no leap day.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, AbsurdAmountsSaturate) {
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan::Max(), DateTime::Min());
    EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX), DateTime::Max());
    // The smallest value has no positive counterpart, so negating it stops at the largest.
    EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
    // 93784.5 seconds are 86400 + 7200 + 180 + 4.5, hence one day and 02:03:04.5, with the sign in
    // front of the whole.
    EXPECT_EQ(TimeSpan::FromSeconds(-93784.5).ToString(), "-1.02:03:04.5000000");
}

TEST(DateTimeTest, IsoTextsKeepTheirKindAndInstant) {
    const Runtime runtime({});
    Clock::SetZone("America/St_Johns", TimeSpan::FromMinutes(-210));
    // Texts with Z stay in UTC and texts without a zone stay without one. An offset is converted
    // to the set zone of -210 minutes: 01:00+01:00 is midnight UTC and so 20:30 on the day before.
    // Digits beyond the seventh are cut off, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-09T14:05:00Z", "2024-03-09T14:05:00Z"},
        {"2024-03-09T14:05:00.2500000", "2024-03-09T14:05:00.25"},
        {"2024-03-09T14:05:10.123456789Z", "2024-03-09T14:05:10.1234567Z"},
        {"2024-03-09T01:00:00+01:00", "2024-03-08T20:30:00-03:30"},
        {"2024-03-09 14:05-0330", "2024-03-09T14:05:00-03:30"},
        {"2024-03-09", "2024-03-09T00:00:00"},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(DateTime::ParseIso(read).value().ToIso(), written);
    }
    for (const char* bad : {"", "2024-02-30", "2024-13-01", "0000-01-01", "2024-03-09T24:00:00", "2024-03-09T14:05:00.",
                            "2024-03-09T14:05:00Zx", "2024-03-09T14:05:00+1", "2024-03-09x"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(DateTimeTest, PatternsReadWhatTheyWrite) {
    const DateTime moment(2024, 3, 9, 4, 5, 6);
    EXPECT_EQ(moment.ToString(), "03/09/2024 04:05:06");
    // A single H or d is not padded, but fff pads 70 milliseconds to 070.
    EXPECT_EQ(moment.AddMilliseconds(70).ToString("d.M. H:mm:ss,fff"), "9.3. 4:05:06,070");
    EXPECT_EQ(DateTime::ParseExact("03/09/2024 04:05:06"), moment);
    EXPECT_EQ(DateTime::ParseExact("20240309", "yyyyMMdd"), moment.Date());
    // The default pattern puts the month first, so 13 is out of range. A text that stops after the
    // date does not match either.
    EXPECT_FALSE(DateTime::ParseExact("13/09/2024 04:05:06"));
    EXPECT_FALSE(DateTime::ParseExact("03/09/2024"));
}

TEST(ClockDeathTest, LocalTimeFollowsTheMachinesDaylightSaving) {
    const auto convertAroundTheChange = [] {
        setenv("TZ", "Europe/Oslo", 1);
        tzset();
        // Clocks in Oslo go forward at 01:00 UTC on this day. 01:30 local time is before that, at
        // +01:00, and gives 00:30 UTC; 01:30 UTC is after it, at +02:00, and gives 03:30.
        fmt::print(stderr, "{} {} {}", Clock::TimeZoneId(), DateTime(2024, 3, 31, 1, 30, 0).ToUtc().ToIso(),
                   DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc).ToLocal().ToIso());
        // Leaves the child process at once; the parent then matches what was written to stderr.
        std::_Exit(0);
    };
    EXPECT_EXIT(convertAroundTheChange(), testing::ExitedWithCode(0),
                testing::HasSubstr("Europe/Oslo 2024-03-31T00:30:00Z 2024-03-31T03:30:00+02:00"));
}

TEST(ClockTest, ASetClockLastsAsLongAsItsRuntime) {
    {
        const Runtime runtime({});
        Clock::Set(DateTime(2001, 1, 1));
        Stopwatch stopwatch = Stopwatch::StartNew();
        Clock::Advance(TimeSpan::FromSeconds(2));
        EXPECT_EQ(Clock::UtcNow().ToIso(), "2001-01-01T00:00:02Z");

        stopwatch.Stop();
        Clock::Advance(TimeSpan::FromSeconds(10));
        stopwatch.Start();
        // Setting the clock back must not count as elapsed time. The stopwatch adds the 2 seconds
        // before its stop and the 1 second after this line, but not the 10 while it stood still.
        Clock::Set(DateTime(1999, 1, 1));
        Clock::Advance(TimeSpan::FromSeconds(1));
        EXPECT_EQ(stopwatch.ElapsedMilliseconds(), 3000);
    }
    // With the runtime gone the real time is back.
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
}

} // namespace
} // namespace Bramblewick
