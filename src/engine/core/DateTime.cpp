/*
 * Converts between ticks, calendar fields and text. `Calendar` sits in the middle: it is filled
 * from ticks or by `Scanner` from text, and turns back into ticks only if its date exists.
 * Patterns are handled one run of equal letters at a time, by `ToString` for writing and
 * `Scanner::Match` for reading. Conversions between local time and UTC ask `Clock` for the offset,
 * so they follow a zone set there.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Bramblewick {
namespace {

// Ticks count from year 1 but `std::chrono` days from 1970; this is the distance between them,
// 719162 days.
constexpr std::int64_t UnixEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr int LastYear = 9999;
constexpr std::size_t FractionDigits = 7;

/// A date and time as people write it; not necessarily one that exists.
struct Calendar {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Fraction = 0;

    // Zero ticks are day -719162 to `std::chrono`, which is 0001-01-01. Ticks are never negative,
    // so the divisions and remainders round the right way.
    static Calendar Of(DateTime value) {
        const std::chrono::days days(value.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay);
        const std::chrono::year_month_day date{std::chrono::sys_days(days)};
        return {static_cast<int>(date.year()),
                static_cast<int>(static_cast<unsigned>(date.month())),
                static_cast<int>(static_cast<unsigned>(date.day())),
                value.Hour(),
                value.Minute(),
                value.Second(),
                static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond)};
    }

    bool Exists() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        // The month is checked before the day because `DaysInMonth` throws for a month outside 1
        // to 12.
        return within(Year, 1, LastYear) && within(Month, 1, 12) &&
               within(Day, 1, DateTime::DaysInMonth(Year, Month)) && within(Hour, 0, 23) && within(Minute, 0, 59) &&
               within(Second, 0, 59);
    }

    // Throws for a date that does not exist, so the parsers call `Exists` first and return none
    // instead. 1970-01-02 is day 1 + 719162.
    std::int64_t Ticks() const {
        if (!Exists()) {
            throw std::out_of_range(
                fmt::format("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second));
        }
        const std::chrono::sys_days date = std::chrono::year(Year) / Month / Day;
        return (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay +
               Hour * TimeSpan::TicksPerHour + Minute * TimeSpan::TicksPerMinute + Second * TimeSpan::TicksPerSecond +
               Fraction;
    }

    /// The whole-number field that a pattern letter stands for, if any.
    int* Field(char letter) {
        // The fraction has no case here, since its digits are scaled by position instead of read
        // as a whole number.
        switch (letter) {
        case 'y':
            return &Year;
        case 'M':
            return &Month;
        case 'd':
            return &Day;
        case 'H':
            return &Hour;
        case 'm':
            return &Minute;
        case 's':
            return &Second;
        default:
            return nullptr;
        }
    }
};

/// Takes the run of equal characters off the front of a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty. "MM/dd" gives "MM" and leaves "/dd".
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

/// Reads a text from the left. Each step says whether it found what it was after.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Skip(std::string_view literal) {
        // A failed skip consumes nothing, so callers can go on to try another literal.
        if (!_rest.starts_with(literal)) {
            return false;
        }
        _rest.remove_prefix(literal.size());
        return true;
    }

    bool Number(int& value, std::size_t minDigits, std::size_t maxDigits) {
        // The cap of seven digits keeps the value within an `int`. Digits are consumed even when
        // there are too few, so the scan cannot resume after a failure.
        const std::string_view digits = TakeDigits(std::min(maxDigits, FractionDigits));
        value = 0;
        for (const char digit : digits) {
            value = value * 10 + (digit - '0');
        }
        return digits.size() >= minDigits;
    }

    /// The digits after a decimal point, as ticks; those finer than a tick are dropped.
    bool Fraction(int& ticks) {
        std::string digits(TakeDigits(std::string_view::npos));
        if (digits.empty()) {
            return false;
        }
        // Pads or cuts to seven digits, one per power of ten down to a tick: "25" becomes
        // "2500000", a quarter of a second.
        digits.resize(FractionDigits, '0');
        ticks = std::stoi(digits);
        return true;
    }

    // Fields read before a mismatch stay written, so the calendar is of no use after a false
    // result.
    bool Match(std::string_view pattern, Calendar& calendar) {
        while (!pattern.empty()) {
            if (!MatchRun(TakeRun(pattern), calendar)) {
                return false;
            }
        }
        return true;
    }

private:
    bool MatchRun(std::string_view run, Calendar& calendar) {
        if (int* field = calendar.Field(run.front())) {
            // The run's length is the least number of digits. "d" takes one or two and "dd"
            // exactly two, while "y" takes up to four.
            return Number(*field, run.size(), std::max<std::size_t>(run.size(), run.front() == 'y' ? 4 : 2));
        }
        return run.front() == 'f' ? Fraction(calendar.Fraction) : Skip(run);
    }

    std::string_view TakeDigits(std::size_t maxCount) {
        // When the rest is all digits the search gives `npos`, and `substr` cuts the count to what
        // is there.
        const std::string_view digits = _rest.substr(0, std::min(maxCount, _rest.find_first_not_of("0123456789")));
        _rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view _rest;
};

bool ScanIsoTime(Scanner& scanner, Calendar& calendar) {
    if (!scanner.Skip("T") && !scanner.Skip(" ")) {
        // Without a time the text must end here, so a zone straight after the date is refused.
        return scanner.AtEnd();
    }
    if (!scanner.Match("HH:mm", calendar)) {
        return false;
    }
    if (!scanner.Skip(":")) {
        return true;
    }
    // A point must be followed by at least one digit.
    return scanner.Match("ss", calendar) && (!scanner.Skip(".") || scanner.Fraction(calendar.Fraction));
}

/// Reads "+01", "+0100" or "+01:00".
std::optional<TimeSpan> ScanOffset(Scanner& scanner) {
    const bool behind = scanner.Skip("-");
    int hours = 0;
    int minutes = 0;
    if ((!behind && !scanner.Skip("+")) || !scanner.Number(hours, 2, 2)) {
        return std::nullopt;
    }
    // After a colon the minutes are required, so "+01:" fails while "+01" means zero minutes.
    if ((scanner.Skip(":") || !scanner.AtEnd()) && !scanner.Number(minutes, 2, 2)) {
        return std::nullopt;
    }
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    // The sign covers hours and minutes together: "-03:30" is -210 minutes.
    return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
}

/// The zone's offset when its clocks show `local`. Around a change of offset the first guess lands on the wrong side.
TimeSpan OffsetAtLocalTime(DateTime local) {
    // Treats the local reading as if it were UTC to get a first offset, then asks again at the
    // instant this gives. If the offset goes from +1 to +2 at 01:00 UTC, local 01:30 first finds
    // +2, which leads to 23:30 UTC the day before and the right answer, +1.
    const DateTime wall = local.WithKind(DateTimeKind::Utc);
    return Clock::UtcOffset(wall - Clock::UtcOffset(wall));
}

std::string OffsetText(TimeSpan offset) {
    // The sign comes from the whole span, because an offset of -30 minutes has no hours to carry
    // it.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan::Zero() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

} // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(Calendar{year, month, day, hour, minute, second}.Ticks(), kind) {}

// The year decides February: 29 days in 2024, 28 in 2023.
int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range(fmt::format("There is no month {}", month));
    }
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return Calendar::Of(*this).Year;
}

int DateTime::Month() const {
    return Calendar::Of(*this).Month;
}

int DateTime::Day() const {
    return Calendar::Of(*this).Day;
}

DateTime DateTime::ToUtc() const {
    return _kind == DateTimeKind::Utc ? *this : (*this - OffsetAtLocalTime(*this)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    // Adding a span keeps the kind, so the result has to be relabelled as local afterwards.
    return (*this + Clock::UtcOffset(WithKind(DateTimeKind::Utc))).WithKind(DateTimeKind::Local);
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (_ticks % TimeSpan::TicksPerSecond != 0) {
        text += ToString(".fffffff");
        // The fraction is known not to be zero, so this stops at one of its digits and never
        // reaches the seconds: ".2500000" becomes ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (_kind == DateTimeKind::Local) {
        return text + OffsetText(OffsetAtLocalTime(*this));
    }
    return _kind == DateTimeKind::Utc ? text + 'Z' : text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner scanner(text);
    Calendar calendar;
    if (!scanner.Match("yyyy-MM-dd", calendar) || !ScanIsoTime(scanner, calendar) || !calendar.Exists()) {
        return std::nullopt;
    }
    if (scanner.AtEnd()) {
        return DateTime(calendar.Ticks());
    }

    const bool isUtc = scanner.Skip("Z");
    const std::optional<TimeSpan> offset = isUtc ? TimeSpan::Zero() : ScanOffset(scanner);
    if (!offset || !scanner.AtEnd()) {
        return std::nullopt;
    }
    // "14:05+01:00" is 13:05 UTC. `ToLocal` then shows it in the current zone, so the offset in
    // the text is not kept.
    const DateTime utc = DateTime(calendar.Ticks(), DateTimeKind::Utc) - *offset;
    return isUtc ? utc : utc.ToLocal();
}

std::string DateTime::ToString(std::string_view pattern) const {
    Calendar calendar = Calendar::Of(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const int* field = calendar.Field(run.front())) {
            // The run's length is only a minimum, so "yy" still writes 2024 in full.
            text += fmt::format("{:0{}}", *field, run.size());
        } else if (run.front() == 'f') {
            // Padding to seven digits before cutting keeps the leading zeros: 50000 ticks are
            // "0050000", and "fff" writes "005".
            text += fmt::format("{:0{}}", calendar.Fraction, FractionDigits).substr(0, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Scanner scanner(text);
    // Fields that the pattern leaves out keep their defaults, so "HH:mm" gives a time on
    // 0001-01-01.
    Calendar calendar;
    if (!scanner.Match(pattern, calendar) || !scanner.AtEnd() || !calendar.Exists()) {
        return std::nullopt;
    }
    return DateTime(calendar.Ticks());
}

} // namespace Bramblewick
