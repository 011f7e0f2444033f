// The PC clock and its wall-clock arithmetic (days from the proleptic Gregorian calendar).
#include "platform/pc_clock.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace plat {

namespace {

using std::chrono::milliseconds;

// Milliseconds need 64 bits: the largest year, 32767, already lies about 10^15 ms after day 0.
constexpr int64_t MS_PER_SECOND = 1000, MS_PER_DAY = 86'400'000;
// The clock's years are 16-bit, as the programs' dates are; a set clock runs on past 9999.
constexpr int MIN_YEAR = 1, MAX_YEAR = 32767;
constexpr size_t SHORT_YEAR_DIGITS = 4, LONG_YEAR_DIGITS = 5;

// Days since 0001-01-01 (proleptic Gregorian), for years >= 1.
int64_t daysFromCivil(int y, int m, int d) {
    // January and February count as months 10 and 11 of the year before, so the leap day falls at
    // the end of the counted year and shifts no later month.
    y -= m <= 2;
    // The counted year is at least 0 for years from 1 on, so the truncating division gives the
    // right 400-year block.
    const int64_t era = y / 400;
    const int64_t yoe = y - era * 400;
    // Months run from March = 0 to February = 11, and (153 * month + 2) / 5 is the number of days
    // before each: 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // For 0001-01-01 the counted year is 0 and the day in it 306, so the 306 subtracted below
    // makes the result 0.
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // day 0 of the formula is 0000-03-01
}

// The inverse of daysFromCivil: it undoes the shift of 306 days, then takes off the 400-year
// block, the year and the month in turn.
void civilFromDays(int64_t days, int& y, int& m, int& d) {
    days += 306;
    // Division truncates towards zero, so negative day counts are moved down first to land in the
    // block below. A block of 400 years has 146097 days.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the block's
    // final day: for 146096 it gives 145999 / 365 = 399, where 400 would come out without it.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 / 153 = 1
    // (April).
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Reads exactly `width` decimal digits at text[pos].
bool digits(std::string_view text, size_t pos, size_t width, int& value) {
    if (pos + width > text.size()) return false;
    // from_chars alone would accept a minus sign and would stop without an error at the first
    // other character, so each character is checked beforehand.
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + pos, text.data() + pos + width, value).ec == std::errc{};
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so callers must pass 1 to 12.
    return month == 2 && isLeapYear(year) ? 29 : DAYS[month - 1];
}

milliseconds wallClockMs(const PcDateTime& t) {
    const int64_t days = daysFromCivil(t.year, t.month, t.day);
    const int64_t seconds = int64_t{t.hour} * 3600 + int64_t{t.minute} * 60 + t.second;
    return milliseconds(days * MS_PER_DAY + seconds * MS_PER_SECOND + int64_t{t.hundredths} * 10);
}

PcDateTime wallClockFromMs(milliseconds ms) {
    const int64_t total = ms.count();
    int64_t days = total / MS_PER_DAY;
    int64_t rest = total % MS_PER_DAY;
    // For instants before year 1 the remainder is negative and is turned into a time of the
    // previous day: -1 ms becomes day -1 with 86399999 ms.
    if (rest < 0) {
        rest += MS_PER_DAY;
        --days;
    }
    int y = 0, m = 0, d = 0;
    civilFromDays(days, y, m, d);
    const int64_t seconds = rest / MS_PER_SECOND;
    // Milliseconds are cut to hundredths, not rounded: 999 ms gives 99, so a time never runs ahead
    // into the next second.
    return PcDateTime{static_cast<int16_t>(y),
                      static_cast<int16_t>(m),
                      static_cast<int16_t>(d),
                      static_cast<int16_t>(seconds / 3600),
                      static_cast<int16_t>(seconds / 60 % 60),
                      static_cast<int16_t>(seconds % 60),
                      static_cast<int16_t>(rest % MS_PER_SECOND / 10)};
}

PcClock::PcClock() = default;

// Elapsed time is measured on the steady clock, so setting the system's time does not move a clock
// that was given a start.
PcClock::PcClock(const PcDateTime& start)
    : set_(true), start_(wallClockMs(start)), startedAt_(std::chrono::steady_clock::now()) {}

milliseconds PcClock::sinceEpoch() const {
    if (set_) {
        // At the end of the last year the clock stands still rather than wrap its year round.
        static const milliseconds lastInstant = wallClockMs({MAX_YEAR, 12, 31, 23, 59, 59, 99});
        return std::min(lastInstant, start_ + std::chrono::duration_cast<milliseconds>(
                                                  std::chrono::steady_clock::now() - startedAt_));
    }
    // Without a set start, the local calendar fields are read afresh and counted as if there were
    // no zones, so the result jumps when summer time begins or ends.
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm local{};
    localtime_r(&ts.tv_sec, &local);
    const PcDateTime t{static_cast<int16_t>(local.tm_year + 1900),
                       static_cast<int16_t>(local.tm_mon + 1),
                       static_cast<int16_t>(local.tm_mday),
                       static_cast<int16_t>(local.tm_hour),
                       static_cast<int16_t>(local.tm_min),
                       static_cast<int16_t>(local.tm_sec > 59 ? 59 : local.tm_sec),  // leap second
                       0};
    // The fields carry hundredths 0, and the fraction is added here in full milliseconds.
    return wallClockMs(t) + milliseconds(ts.tv_nsec / 1'000'000);
}

PcDateTime PcClock::now() const { return wallClockFromMs(sinceEpoch()); }

milliseconds PcClock::until(PcInstant t) const { return std::max(milliseconds(0), t - sinceEpoch()); }

std::optional<PcDateTime> parseClockSetting(std::string_view text, std::string* error) {
    auto fail = [&]() -> std::optional<PcDateTime> {
        if (error) {
            *error = "ZIRU_CLOCK=\"" + std::string(text) +
                     "\" ist kein gültiger Zeitpunkt der Form JJJJ-MM-TT HH:MM:SS.";
        }
        return std::nullopt;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, hundredths = 0;
    // Four year digits, or five (no leading 0) for a clock that ran past 9999.
    const size_t yd = text.find('-') == LONG_YEAR_DIGITS && text[0] != '0' ? LONG_YEAR_DIGITS : SHORT_YEAR_DIGITS;
    // "-MM-DD HH:MM:SS" has 15 characters, so the end is 19 with a four-digit year and 20 with
    // five.
    const size_t end = yd + 15;  // the seconds' last digit + 1
    // The length test must stay first: the conditions run left to right, and the later ones index
    // the text directly.
    const bool shape = text.size() >= end && digits(text, 0, yd, y) && text[yd] == '-' &&
                       digits(text, yd + 1, 2, mo) && text[yd + 3] == '-' && digits(text, yd + 4, 2, d) &&
                       text[yd + 6] == ' ' && digits(text, yd + 7, 2, h) && text[yd + 9] == ':' &&
                       digits(text, yd + 10, 2, mi) && text[yd + 12] == ':' && digits(text, yd + 13, 2, s);
    if (!shape) return fail();
    if (text.size() > end) {
        // An optional fraction of a second, one to three digits, kept to hundredths.
        const size_t fracDigits = text.size() - end - 1;
        int frac = 0;
        // A lone "." gives 0 digits and is refused.
        if (text[end] != '.' || fracDigits < 1 || fracDigits > 3 || !digits(text, end + 1, fracDigits, frac))
            return fail();
        // ".5" gives 50, ".25" gives 25 and ".257" gives 25.
        hundredths = fracDigits == 1 ? frac * 10 : fracDigits == 2 ? frac : frac / 10;
    }
    // The month is tested before daysInMonth uses it as an index. Hour, minute and second need no
    // lower bound, since digits accepts no sign.
    if (y < MIN_YEAR || y > MAX_YEAR || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 ||
        mi > 59 || s > 59) {
        return fail();
    }
    return PcDateTime{static_cast<int16_t>(y),  static_cast<int16_t>(mo), static_cast<int16_t>(d),
                      static_cast<int16_t>(h),  static_cast<int16_t>(mi), static_cast<int16_t>(s),
                      static_cast<int16_t>(hundredths)};
}

// %04d is a minimum width, so year 800 prints as 0800 and year 10000 with five digits, both of
// which parseClockSetting reads back.
std::string formatClockSetting(const PcDateTime& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, t.hundredths);
    return buf;
}

}  // namespace plat
