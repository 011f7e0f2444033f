// Dates, MJD, weekday, sidereal time and the small helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "core/astro/time_angle.h"
#include "support/dates.h"

namespace ziru {
namespace {

// Checks date, MJD, weekday and sidereal time conversions against fixed values and against a
// second, independent calendar. The functions at the top form that calendar: nextDay advances a
// date by one day and asks monthLength for the month's end, which in turn picks the Julian or
// Gregorian leap rule. The long round-trip test walks this calendar in step with an MJD that grows
// by 1.0, so an error that cancels out between the two conversion directions still shows. Years
// are historical: -1 is followed directly by 1.
bool julianLeap(int astronomicalYear) { return ((astronomicalYear % 4) + 4) % 4 == 0; }
bool gregorianLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int monthLength(int month, int historicalYear) {
    static const int LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month != 2) return LENGTHS[month - 1];
    // Historical years have no 0, so BC years move up by one before the leap test: -1 becomes 0
    // and -5 becomes -4, both leap.
    const int y = historicalYear < 0 ? historicalYear + 1 : historicalYear;
    // 1582 itself still takes the Julian branch, which is harmless because it is not divisible by
    // 4 and has 28 days in February under either rule.
    const bool leap = historicalYear > 1582 ? gregorianLeap(y) : julianLeap(y);
    return leap ? 29 : 28;
}

// The next calendar day, counted independently of the MJD formulas.
CalendarDate nextDay(CalendarDate d) {
    // The switch has to be caught before the ordinary increment, which would give 5 October, a
    // date that does not exist in this calendar.
    if (d.year == 1582 && d.month == 10 && d.day == 4) return {15, 10, 1582};
    if (++d.day > monthLength(d.month, d.year)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            d.year = d.year == -1 ? int16_t{1} : static_cast<int16_t>(d.year + 1);
        }
    }
    return d;
}

using testsupport::sameDate;

TEST(MjdFromDate, KnownInstants) {
    struct Case { int16_t d, m, y; double hour, mjd; };
    const Case cases[] = {
        {17, 11, 1858, 0.0, 0.0},
        {1, 1, 2000, 12.0, 51544.5},
        {15, 10, 1582, 0.0, -100840.0},   // JD 2299160.5
        {1, 1, -4713, 12.0, -2400000.5},  // JD 0: 1 January 4713 BC, noon
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(mjdFromDate(c.d, c.m, c.y, c.hour), c.mjd) << c.d << "." << c.m << "." << c.y;
    }
}

TEST(MjdFromDate, CalendarSwitchAndYearZero) {
    EXPECT_EQ(mjdFromDate(15, 10, 1582, 0) - mjdFromDate(4, 10, 1582, 0), 1.0);
    EXPECT_EQ(mjdFromDate(1, 1, 1, 0) - mjdFromDate(1, 1, -1, 0), 366.0);   // 1 BC was leap
    // 1500 is under the Julian rule and has a 29 February; 1700, a Gregorian century year not
    // divisible by 400, goes straight from the 28th to 1 March.
    EXPECT_EQ(mjdFromDate(1, 3, 1500, 0) - mjdFromDate(29, 2, 1500, 0), 1.0);
    EXPECT_EQ(mjdFromDate(1, 3, 1700, 0) - mjdFromDate(28, 2, 1700, 0), 1.0);
}

// Every date the date entry admits, day by day against an independent calendar.
TEST(DateFromMjd, InvertsEveryAdmittedDate) {
    CalendarDate d{1, 1, -4700};
    double mjd = mjdFromDate(d, 0.0);
    // The starting weekday comes from the function under test, so the loop proves only that the
    // weekday advances by one each day; WeekdayAndHour pins the index to real weekdays.
    int16_t weekday = dateFromMjd(mjd).weekdayIndex;
    int failures = 0;
    // Stopping after five failures keeps a systematic error from reporting millions of days. The
    // year check after the loop confirms that the walk reached its end.
    while (d.year <= 4700 && failures < 5) {
        const MjdDate r = dateFromMjd(mjd);
        if (!sameDate(r.date, d) || r.hour != 0.0 || r.weekdayIndex != weekday ||
            mjdFromDate(d, 0.0) != mjd) {
            ADD_FAILURE() << "at " << d.day << "." << d.month << "." << d.year << " got "
                          << r.date.day << "." << r.date.month << "." << r.date.year
                          << " weekday " << r.weekdayIndex << " expected " << weekday;
            ++failures;
        }
        d = nextDay(d);
        mjd += 1.0;
        weekday = static_cast<int16_t>((weekday + 1) % 7);
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(d.year, 4701);
}

TEST(DateFromMjd, WeekdayAndHour) {
    const MjdDate a = dateFromMjd(mjdFromDate(1, 1, 2000, 0));
    EXPECT_TRUE(sameDate(a.date, {1, 1, 2000}));
    EXPECT_EQ(a.hour, 0.0);
    // Index 4 is Saturday and 6 is Monday, so the count starts with 0 on Tuesday.
    EXPECT_EQ(a.weekdayIndex, 4);
    EXPECT_STREQ(WEEKDAY_LONG[a.weekdayIndex], "Samstag");
    const MjdDate b = dateFromMjd(mjdFromDate(1, 1, 2000, 0) + 2.0);
    EXPECT_TRUE(sameDate(b.date, {3, 1, 2000}));
    EXPECT_EQ(b.weekdayIndex, 6);
    EXPECT_STREQ(WEEKDAY_SHORT[b.weekdayIndex], "Mo");
    const MjdDate c = dateFromMjd(mjdFromDate(4, 10, 1582, 18.0));
    EXPECT_TRUE(sameDate(c.date, {4, 10, 1582}));
    EXPECT_NEAR(c.hour, 18.0, 1e-6);
}

TEST(DateFromMjd, NormalisesOverflowingDays) {
    struct Case { CalendarDate in, out; };
    // Surplus days carry into the next month, and 32 December of -1 lands in year 1 because there
    // is no year 0. The last row is a valid date that must come back unchanged.
    const Case cases[] = {
        {{32, 1, 2023}, {1, 2, 2023}},
        {{29, 2, 2023}, {1, 3, 2023}},
        {{32, 12, -1}, {1, 1, 1}},
        {{31, 12, 4700}, {31, 12, 4700}},
    };
    for (const Case& c : cases) {
        const MjdDate r = dateFromMjd(mjdFromDate(c.in, 0.0));
        EXPECT_TRUE(sameDate(r.date, c.out)) << c.in.day << "." << c.in.month << "." << c.in.year
                                             << " -> " << r.date.day << "." << r.date.month
                                             << "." << r.date.year;
    }
}

// Day steps of up to 2000000 days can leave the admitted years; dates still round-trip and
// the weekday stays a valid index.
TEST(DateFromMjd, DatesBeforeTheJulianPeriod) {
    // -4717 is -4716 in astronomical counting, which is divisible by 4, so its 29 February exists.
    const CalendarDate dates[] = {{1, 1, -4713}, {29, 2, -4717}, {15, 6, -10176}, {1, 3, -20000}};
    for (const CalendarDate& d : dates) {
        const MjdDate r = dateFromMjd(mjdFromDate(d, 0.0));
        EXPECT_TRUE(sameDate(r.date, d)) << d.day << "." << d.month << "." << d.year << " -> "
                                         << r.date.day << "." << r.date.month << "."
                                         << r.date.year;
        EXPECT_GE(r.weekdayIndex, 0);
        EXPECT_LE(r.weekdayIndex, 6);
        const int16_t next = dateFromMjd(mjdFromDate(d, 0.0) + 1.0).weekdayIndex;
        EXPECT_EQ(next, (r.weekdayIndex + 1) % 7);
    }
}

TEST(DateFromMjd, PrecessionOffset) {
    // 1 January 2000, 0 h is 0.26035090 of the cycle that began at JD 0.
    const MjdDate r = dateFromMjd(mjdFromDate(1, 1, 2000, 0));
    // The offset runs through 24 hours per cycle, starting from -6.05: 24 * 0.26035090 is 6.2484,
    // which leaves about 0.1984.
    EXPECT_NEAR(r.precessionOffset, 24.0 * 0.26035090 - 6.05, 1e-6);
    // One precession cycle of 25780 sidereal years brings it back.
    const double cycle = 25780.0 * 365.25636;
    EXPECT_NEAR(dateFromMjd(-2400000.5 + cycle).precessionOffset, -6.05, 1e-9);
}

TEST(LocalSiderealTime, KnownValueAndRange) {
    // Greenwich mean sidereal time at 1 January 2000, 0 h UT: 6 h 39 min 52.27 s.
    EXPECT_NEAR(localSiderealTime(51544.0, 0.0), 6.0 + 39.0 / 60 + 52.27 / 3600, 1e-5);
    // 15 degrees east is one hour later.
    EXPECT_NEAR(localSiderealTime(51544.0, -15.0), 6.0 + 39.0 / 60 + 52.27 / 3600 + 1.0, 1e-5);
    // The uneven day step varies the time of day as well as the date, and the longitudes include
    // both ends, -180 and 180. The range is half open: 24.0 itself must wrap to 0.
    for (double mjd = -2400000.0; mjd < 1.3e6; mjd += 3777.77) {
        for (double lambda = -180.0; lambda <= 180.0; lambda += 7.5) {
            const double lst = localSiderealTime(mjd, lambda);
            ASSERT_GE(lst, 0.0) << mjd << " " << lambda;
            ASSERT_LT(lst, 24.0) << mjd << " " << lambda;
        }
    }
}

TEST(SmallHelpers, TruncateFracAndTrig) {
    EXPECT_EQ(truncate(-2.5), -2.0);
    EXPECT_EQ(truncate(2.5), 2.0);
    EXPECT_EQ(truncate(-0.0), 0.0);
    // frac measures from the next lower integer, not toward zero as truncate does, so -0.25 lies
    // 0.75 above -1.
    EXPECT_EQ(frac(-0.25), 0.75);
    EXPECT_EQ(frac(3.5), 0.5);
    // Just below an integer, x - floor(x) rounds to 1.0; frac keeps to [0, 1).
    EXPECT_LT(frac(-1e-20), 1.0);
    EXPECT_GE(frac(-1e-20), 0.0);
    EXPECT_NEAR(sinDeg(30.0), 0.5, 1e-15);
    EXPECT_NEAR(cosDeg(60.0), 0.5, 1e-15);
    EXPECT_NEAR(julianCenturies(51544.5 + 36525.0), 1.0, 1e-15);
}

}  // namespace
}  // namespace ziru
