// The rise, set and twilight search, its stored times and flags, and the derived values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/astro/day_events.h"
#include "core/astro/sun_moon.h"
#include "support/time_bound.h"

namespace ziru {
namespace {

EventSearchInput inputFor(CalendarDate date, int16_t zone, double lambda, double latitude,
                          float depth) {
    return {date, zone, lambda, sinDeg(latitude), cosDeg(latitude), depth, 12.0f};
}

int minutesOf(HourMinute hm) { return hm.hour * 60 + hm.minute; }

constexpr int NONE = -1;   // no crossing: the times stay NO_EVENT

// Köln (7° east, 50.93° north). The exact minutes are the worked example; the rows marked
// with a tolerance of 1 are ephem's minutes (Sun's centre at -0.85° and the depths, no
// refraction), which the search meets to within a minute.
TEST(DailyEventSearch, KoelnWorkedExample) {
    struct Case {
        CalendarDate date;
        int16_t zone;
        float depth;
        int sunRise, sunSet, twilightBegin, twilightEnd;   // minutes of zone time
        int16_t twilightFlag;
        int tolerance;
    };
    const Case cases[] = {
        {{21, 6, 2000}, 2, 6.5f, 5 * 60 + 18, 21 * 60 + 50, 4 * 60 + 26, 22 * 60 + 41, 446, 0},
        {{21, 6, 2000}, 2, 18.0f, 5 * 60 + 18, 21 * 60 + 50, NONE, NONE, 1, 0},
        {{21, 12, 2000}, 1, 18.0f, 8 * 60 + 32, 16 * 60 + 28, 6 * 60 + 30, 18 * 60 + 30, 446, 0},
        {{21, 6, 2000}, 2, 12.0f, 5 * 60 + 18, 21 * 60 + 50, 3 * 60 + 20, 23 * 60 + 47, 446, 1},
        {{21, 12, 2000}, 1, 6.5f, 8 * 60 + 32, 16 * 60 + 28, 7 * 60 + 49, 17 * 60 + 11, 446, 1},
        {{21, 12, 2000}, 1, 12.0f, 8 * 60 + 32, 16 * 60 + 28, 7 * 60 + 10, 17 * 60 + 50, 446, 1},
    };
    for (const Case& c : cases) {
        const DayEvents ev = dailyEventSearch(inputFor(c.date, c.zone, -7.0, 50.93, c.depth));
        const float lmtShift = static_cast<float>(-c.zone + 7.0 / 15.0);
        const DerivedDayValues d = deriveDayValues(ev, c.date, lmtShift);
        SCOPED_TRACE(std::to_string(c.date.day) + "." + std::to_string(c.date.month) +
                     " depth " + std::to_string(c.depth));
        EXPECT_EQ(ev.sunFlag, EVENTS_FOUND);
        EXPECT_NEAR(minutesOf(d.sunRise), c.sunRise, c.tolerance);
        EXPECT_NEAR(minutesOf(d.sunSet), c.sunSet, c.tolerance);
        EXPECT_EQ(ev.twilightFlag, c.twilightFlag);
        if (c.twilightBegin == NONE) {
            EXPECT_EQ(ev.twilightBegin, NO_EVENT);
            EXPECT_EQ(ev.twilightEnd, NO_EVENT);
            EXPECT_EQ(d.twilightBegin.hour, 99);
            EXPECT_EQ(d.twilightBegin.minute, 0);
        } else {
            EXPECT_NEAR(minutesOf(d.twilightBegin), c.twilightBegin, c.tolerance);
            EXPECT_NEAR(minutesOf(d.twilightEnd), c.twilightEnd, c.tolerance);
        }
    }
}

// Polar day and night, both hemispheres and the poles; and the missing astronomical night.
TEST(DailyEventSearch, BodiesThatNeverCross) {
    struct Case {
        CalendarDate date;
        double latitude;
        float depth;
        int16_t sunFlag, twilightFlag;
    };
    const Case cases[] = {
        {{21, 6, 2000}, 80.0, 6.5f, 1, 1},    {{21, 12, 2000}, 80.0, 6.5f, 0, 0},
        {{21, 12, 2000}, -80.0, 6.5f, 1, 1},  {{21, 6, 2000}, -80.0, 6.5f, 0, 0},
        {{21, 6, 2000}, 90.0, 18.0f, 1, 1},   {{21, 12, 2000}, -90.0, 6.5f, 1, 1},
        {{21, 6, 2000}, 55.0, 18.0f, 446, 1}, {{10, 7, 2023}, 55.0, 18.0f, 446, 1},
        {{21, 12, 2000}, 70.0, 6.5f, 0, 446},  // twilight at noon only
    };
    for (const Case& c : cases) {
        const DayEvents ev = dailyEventSearch(inputFor(c.date, 1, -15.0, c.latitude, c.depth));
        SCOPED_TRACE(std::to_string(c.latitude) + " " + std::to_string(c.date.month));
        EXPECT_EQ(ev.sunFlag, c.sunFlag);
        EXPECT_EQ(ev.twilightFlag, c.twilightFlag);
        if (c.sunFlag != EVENTS_FOUND) {
            EXPECT_EQ(ev.sunRise, NO_EVENT);
            EXPECT_EQ(ev.sunSet, NO_EVENT);
            // 12 h local mean time in zone time: at 15° east and zone 1, exactly 12 h
            const DerivedDayValues d = deriveDayValues(ev, c.date, 0.0f);
            EXPECT_FLOAT_EQ(d.solarNoon, 12.0f);
            EXPECT_EQ(d.noon.hour, 12);
            EXPECT_EQ(d.noon.minute, 0);
        }
        if (c.twilightFlag != EVENTS_FOUND) {
            EXPECT_EQ(ev.twilightBegin, NO_EVENT);
            EXPECT_EQ(ev.twilightEnd, NO_EVENT);
        }
    }
}

// Moon events against ephem (upper limb on the horizon, 34' refraction); the stored times
// carry the fixed addition of 2.75 minutes.
TEST(DailyEventSearch, MoonOnlyRisesOrRisesAfterMidnight) {
    // 70° north, 19° east, 21 April 2023: moonrise 2:57 (ephem), no moonset before 26 h.
    const CalendarDate onlyRises{21, 4, 2023};
    const DayEvents a = dailyEventSearch(inputFor(onlyRises, 1, -19.0, 70.0, 6.5f));
    EXPECT_EQ(a.moonFlag, EVENTS_FOUND);
    EXPECT_NEAR(a.moonRise, 2.951 + MOON_EVENT_ADDITION, 4.0 / 60);
    EXPECT_EQ(a.moonSet, static_cast<float>(MOON_EVENT_ADDITION));
    const DerivedDayValues da = deriveDayValues(a, onlyRises, static_cast<float>(-1 + 19.0 / 15));
    EXPECT_EQ(da.moonSet.hour, 0);
    EXPECT_EQ(da.moonSet.minute, 2);
    // the midpoint over midnight from the rise to the stored 0:02
    EXPECT_FLOAT_EQ(da.moonMidpoint, (a.moonRise + 24.0f + a.moonSet) / 2.0f);

    // Köln in zone 1, 10 April 2023: no moonrise on the day; the next at 25.110 h (ephem).
    const CalendarDate lateRise{10, 4, 2023};
    const DayEvents b = dailyEventSearch(inputFor(lateRise, 1, -7.0, 50.93, 6.5f));
    EXPECT_EQ(b.moonFlag, EVENTS_FOUND);
    EXPECT_GT(b.moonRise, 24.0f);
    EXPECT_NEAR(b.moonRise - MOON_EVENT_ADDITION, 25.110, 2.0 / 60);
    EXPECT_NEAR(b.moonSet - MOON_EVENT_ADDITION, 7.479, 2.0 / 60);
}

TEST(DailyEventSearch, MoonUpOrDownAllDay) {
    // 70° north in January 2023: the Moon circumpolar on the 5th, never up on the 21st.
    const DayEvents up = dailyEventSearch(inputFor({5, 1, 2023}, 1, -19.0, 70.0, 6.5f));
    EXPECT_EQ(up.moonFlag, 1);
    EXPECT_EQ(up.moonRise, NO_EVENT);
    const DayEvents down = dailyEventSearch(inputFor({21, 1, 2023}, 1, -19.0, 70.0, 6.5f));
    EXPECT_EQ(down.moonFlag, 0);
    EXPECT_EQ(down.moonSet, NO_EVENT);
    // Without crossings the phase is that of the displayed day (new Moon on 21 January).
    const DerivedDayValues d = deriveDayValues(down, {21, 1, 2023}, 0.27f);
    EXPECT_FLOAT_EQ(d.moonMidpoint, 12.0f);
    EXPECT_STREQ(d.moonPhaseLetter, "N");
    EXPECT_GT(d.moonPhase, 1.8f);
}

TEST(EventTimes, StoredAdditionRoundsToTheMinute) {
    struct Case { double crossing; int16_t hour, minute; };
    const Case cases[] = {
        {19.995, 20, 0}, {19.99, 19, 59}, {0.0, 0, 0}, {5.2999, 5, 18}, {25.5, 25, 30},
    };
    for (const Case& c : cases) {
        const HourMinute hm = eventHourMinute(static_cast<float>(c.crossing + SUN_EVENT_ADDITION));
        EXPECT_EQ(hm.hour, c.hour) << c.crossing;
        EXPECT_EQ(hm.minute, c.minute) << c.crossing;
    }
    const HourMinute moon = eventHourMinute(static_cast<float>(25.5 + MOON_EVENT_ADDITION));
    EXPECT_EQ(moon.hour, 25);
    EXPECT_EQ(moon.minute, 32);
    const HourMinute none = eventHourMinute(NO_EVENT);
    EXPECT_EQ(none.hour, 99);
    EXPECT_EQ(none.minute, 0);
}

TEST(QuadInterpolate, Cases) {
    struct Case {
        const char* what;
        double yMinus, y0, yPlus;
        int16_t nz;
        double zero1, zero2, xe, ye;
    };
    const Case cases[] = {
        // y = x^2 - 0.25: roots -0.5 and 0.5, minimum at 0
        {"two roots", 0.75, -0.25, 0.75, 2, -0.5, 0.5, 0.0, -0.25},
        // y = (x - 0.5)(x - 2): one root in the window
        {"one root", 4.5, 1.0, -0.5, 1, 0.5, 2.0, 1.25, -0.5625},
        // y = (x + 2)(x - 0.5): the left root lies outside; zero1 takes the right one
        {"left root outside", -1.5, -1.0, 1.5, 1, 0.5, 0.5, -0.75, -1.5625},
        // y = x^2 + 1: no real roots
        {"no roots", 2.0, 1.0, 2.0, 0, 0.0, 0.0, 0.0, 1.0},
        // a straight line through 0.25: one root, no extremum
        {"line", -1.25, -0.25, 0.75, 1, 0.25, 0.25, 0.0, -0.25},
    };
    for (const Case& c : cases) {
        const QuadResult q = quadInterpolate(c.yMinus, c.y0, c.yPlus);
        EXPECT_EQ(q.nz, c.nz) << c.what;
        EXPECT_NEAR(q.zero1, c.zero1, 1e-12) << c.what;
        if (c.nz == 2) {
            EXPECT_NEAR(q.zero2, c.zero2, 1e-12) << c.what;
        }
        EXPECT_NEAR(q.xe, c.xe, 1e-12) << c.what;
        EXPECT_NEAR(q.ye, c.ye, 1e-12) << c.what;
    }
}

TEST(SinAltitude, SunAtNoonAndMidnight) {
    // 21 June 2000 at Greenwich: the Sun culminates at about 12:02 UT at 90° - 51.48° + 23.44°.
    const double lat = 51.48;
    const double mjd0 = mjdFromDate(21, 6, 2000, 0.0);
    const double noon = std::asin(sinAltitude(BODY_SUN, mjd0, 12.03, 0.0, cosDeg(lat),
                                              sinDeg(lat))) / DEG_TO_RAD;
    EXPECT_NEAR(noon, 90.0 - lat + 23.44, 0.02);
    const double midnight = std::asin(sinAltitude(BODY_SUN, mjd0, 0.03, 0.0, cosDeg(lat),
                                                  sinDeg(lat))) / DEG_TO_RAD;
    EXPECT_NEAR(midnight, -(90.0 - lat - 23.44), 0.02);
}

TEST(DerivedValues, NoonMidpointAndCulmination) {
    struct Case {
        const char* what;
        float sunRise, sunSet, moonRise, moonSet;
        int16_t sunFlag;
        float lmtShift;
        float solarNoon, moonMidpoint;
    };
    const Case cases[] = {
        {"ordinary day", 6.0f, 18.5f, 3.0f, 15.0f, 446, -1.0f, 12.25f, 9.0f},
        {"sun sets after midnight", 22.0f, 2.0f, 20.0f, 4.0f, 446, -1.0f, 0.0f, 0.0f},
        {"sun sets before it rises", 23.0f, 25.0f, 25.5f, 1.0f, 446, -1.0f, 0.0f, 1.25f},
        {"polar, noon from the shift", 99.0f, 99.0f, 10.0f, 11.0f, 1, -2.25f, 14.25f, 10.5f},
        {"far east of its zone", 99.0f, 99.0f, 10.0f, 11.0f, 0, 24.5f, 11.5f, 10.5f},
    };
    for (const Case& c : cases) {
        const DayEvents ev{c.moonRise, c.moonSet, c.sunRise, c.sunSet, 99.0f, 99.0f,
                           EVENTS_FOUND, c.sunFlag, 0};
        const DerivedDayValues d = deriveDayValues(ev, {15, 3, 2023}, c.lmtShift);
        EXPECT_FLOAT_EQ(d.solarNoon, c.solarNoon) << c.what;
        EXPECT_FLOAT_EQ(d.moonMidpoint, c.moonMidpoint) << c.what;
        EXPECT_GE(d.moonCulmination, 0.0f) << c.what;
        EXPECT_LT(d.moonCulmination, 24.0f) << c.what;
        // Culmination: solar noon plus the Moon's right ascension less the Sun's.
        const float expected = d.solarNoon + static_cast<float>(d.moonRaLast - d.sunRaLast);
        EXPECT_NEAR(std::remainder(d.moonCulmination - expected, 24.0f), 0.0, 1e-5) << c.what;
        EXPECT_EQ(d.culmination.hour, static_cast<int16_t>(std::floor(d.moonCulmination)));
    }
}

// New and full Moons of 2023 (ephem, UT dates), seen from Köln: the letters and the phase.
TEST(DerivedValues, MoonPhaseLetters) {
    struct Case { CalendarDate date; const char* letter; float phaseLow, phaseHigh; };
    const Case cases[] = {
        {{21, 1, 2023}, "N", 1.9f, 2.0f},  {{20, 2, 2023}, "N", 0.0f, 2.0f},
        {{14, 10, 2023}, "N", 0.0f, 2.0f}, {{6, 1, 2023}, "V", 0.9f, 1.1f},
        {{5, 5, 2023}, "V", 0.9f, 1.1f},   {{27, 12, 2023}, "V", 0.9f, 1.1f},
        {{28, 1, 2023}, "", 0.4f, 0.6f},   // first quarter, waxing
        {{15, 2, 2023}, "", 1.4f, 1.6f},   // last quarter 13 February, waning
    };
    for (const Case& c : cases) {
        const DayEvents ev = dailyEventSearch(inputFor(c.date, 1, -7.0, 50.93, 6.5f));
        const DerivedDayValues d = deriveDayValues(ev, c.date, static_cast<float>(-1 + 7.0 / 15));
        SCOPED_TRACE(std::to_string(c.date.day) + "." + std::to_string(c.date.month));
        EXPECT_STREQ(d.moonPhaseLetter, c.letter);
        EXPECT_GE(d.moonPhase, c.phaseLow);
        EXPECT_LE(d.moonPhase, c.phaseHigh);
        EXPECT_GE(d.elongation1, 0);
        EXPECT_LE(d.elongation1, 180);
    }
}

TEST(MoonThreshold, RunsOverTheAnomalisticMonth) {
    double low = 1.0, high = -1.0;
    for (int day = 1; day <= 28; ++day) {
        for (float hour = 0.0f; hour < 24.0f; hour += 1.5f) {
            const double h0 = moonThresholdDeg({static_cast<int16_t>(day), 2, 2023}, hour);
            low = std::min(low, h0);
            high = std::max(high, h0);
            // whole minutes of arc from -3' to +14'
            EXPECT_NEAR(h0 * 60.0, std::round(h0 * 60.0), 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(low, -3.0 / 60.0);
    EXPECT_DOUBLE_EQ(high, 14.0 / 60.0);
}

}  // namespace
}  // namespace ziru

namespace ziru {
namespace {

// The derived values for any finite shift of local mean time, also one that subtracting 24
// from a float cannot change (a longitude of 1e20): they end, with noon and culmination in
// the day.
TEST(DeriveDayValues, EndForAnyFiniteShiftWithTimesInTheDay) {
    DayEvents none{NO_EVENT, NO_EVENT, NO_EVENT, NO_EVENT, NO_EVENT, NO_EVENT, 0, 0, 0};
    for (const float shift : {-6.7e18f, 6.7e18f, -1e9f, 3.4e38f, -3.4e38f, 1e-40f, -100.0f, 0.0f}) {
        EXPECT_TRUE(testbound::endsWithin(10, [&] {
            const DerivedDayValues d = deriveDayValues(none, {1, 1, 2026}, shift);
            const bool inDay = d.solarNoon >= 0.0f && d.solarNoon < 24.0f && d.moonCulmination >= 0.0f &&
                               d.moonCulmination < 24.0f && d.noon.hour >= 0 && d.noon.hour < 24;
            if (!inDay) _exit(1);
        })) << shift;
    }
}

}  // namespace
}  // namespace ziru
