// The frame's own arithmetic: day steps through the day number, the tick over midnight, the
// minute shown, the repair of incomplete dates, the switches a restart sets back.
#include <gtest/gtest.h>

#include <string>

#include "core/frame.h"
#include "support/frame_run.h"
#include "zeiten/times_profile.h"
#include "support/dates.h"

namespace ziru {
namespace {

using testsupport::sameDate;

struct StepCase {
    CalendarDate from;
    int days;
    CalendarDate to;
};

TEST(StepDays, FollowsTheDayNumberAcrossCalendarSwitchYearEndAndYearZero) {
    const StepCase cases[] = {
        {{4, 10, 1582}, 1, {15, 10, 1582}},
        {{15, 10, 1582}, -1, {4, 10, 1582}},
        {{31, 12, 2000}, 1, {1, 1, 2001}},
        {{1, 1, 2001}, -1, {31, 12, 2000}},
        {{28, 2, 1500}, 1, {29, 2, 1500}},   // Julian leap year
        {{28, 2, 1900}, 1, {1, 3, 1900}},    // no Gregorian leap year
        {{31, 12, -1}, 1, {1, 1, 1}},        // 1 BC is followed by 1 AD
        {{1, 1, 1}, -1, {31, 12, -1}},
    };
    for (const StepCase& c : cases) {
        const CalendarDate got = stepDays(c.from, c.days);
        EXPECT_TRUE(sameDate(got, c.to)) << c.from.day << "." << c.from.month << "." << c.from.year
                                         << " + " << c.days << " gave " << got.day << "."
                                         << got.month << "." << got.year;
    }
}

// The frame started at noon of 21 June 2000 at the place, then the date typed in.
ClockState stateAt(CalendarDate date, const Place& place) {
    ClockState st = testsupport::startedState(TIMES_PROFILE, place, {2000, 6, 21, 12, 0, 0, 0});
    st.displayDate = date;
    dayComputation(st, TIMES_PROFILE);
    return st;
}

const Place KOELN{"Köln", -6.96f, 50.94f, 1, 2};

TEST(Tick, HomePlaceShowsThePcTime) {
    ClockState st = stateAt({21, 6, 2000}, KOELN);
    tick(st, TIMES_PROFILE, {2000, 6, 21, 14, 25, 0, 0});
    EXPECT_EQ(st.currentHour, 14);
    EXPECT_EQ(st.currentMinute, 25);
    EXPECT_TRUE(sameDate(st.displayDate, {21, 6, 2000}));
    EXPECT_EQ(st.dayShifted, 0);
}

TEST(Tick, ListPlaceEastOfThePcMovesTheDateOnceOnly) {
    ClockState st = stateAt({21, 6, 2000}, KOELN);   // pcSummerShift 1 from the home place
    st.listPlaceActive = 1;
    st.listZoneJanuary = 3;
    st.listZoneJune = 4;
    dayComputation(st, TIMES_PROFILE);
    ASSERT_EQ(st.civil.zoneOffset, 4);
    tick(st, TIMES_PROFILE, {2000, 6, 21, 23, 30, 0, 0});   // 23:30 - 1 - 1 + 4 = 25:30
    EXPECT_FLOAT_EQ(st.clockTime, 1.5f);
    EXPECT_TRUE(sameDate(st.displayDate, {22, 6, 2000}));
    EXPECT_EQ(st.dayShifted, 1);
    tick(st, TIMES_PROFILE, {2000, 6, 21, 23, 31, 0, 0});
    EXPECT_TRUE(sameDate(st.displayDate, {22, 6, 2000}));
}

TEST(Tick, PlaceWestOfThePcGoesBackOneDayOverTheCalendarSwitch) {
    ClockState st = stateAt({15, 10, 1582}, {"West", 75.0f, 40.0f, -5, -5});
    // Before 1893 zone and longitude are 0: the clock shows local mean time of Greenwich.
    st.fixedTimeMode = 1;
    st.clockTime = -0.5f;
    tick(st, TIMES_PROFILE, {1582, 10, 15, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(st.clockTime, 23.5f);
    EXPECT_TRUE(sameDate(st.displayDate, {4, 10, 1582}));
}

// Zones that lie days apart (what 16-bit zone fields can hold): the time still comes into the
// day by whole days, and the date moves once by as many days.
TEST(Tick, ZonesFarApartBringTheTimeIntoTheDayByWholeDays) {
    struct Case {
        int16_t homeJanuary, listJanuary;
        float clockTime;  // 14:00 moved by the difference of the zones
        int shiftDays;
    } cases[] = {
        {-20000, 20000, 6.0f, 1667},    // 14 + 40000 h
        {20000, -20000, 22.0f, -1667},  // 14 - 40000 h
        {14, -12, 12.0f, -1},           // the widest civil zones: 14 - 26 h
        {-12, 14, 16.0f, 1},            // 14 + 26 h
    };
    for (const Case& c : cases) {
        // Zones no reader takes any more, set in the state itself: the tick's arithmetic holds.
        ClockState st = stateAt({1, 1, 2001}, {"Heim", 0.0f, 50.0f, 0, 0});
        st.place.zoneJanuary = st.place.zoneJune = c.homeJanuary;
        st.listPlaceActive = 1;
        st.listZoneJanuary = st.listZoneJune = c.listJanuary;
        dayComputation(st, TIMES_PROFILE);
        tick(st, TIMES_PROFILE, {2001, 1, 1, 14, 0, 0, 0});
        EXPECT_FLOAT_EQ(st.clockTime, c.clockTime) << c.homeJanuary << " " << c.listJanuary;
        EXPECT_EQ(st.currentHour, static_cast<int16_t>(c.clockTime)) << c.homeJanuary << " " << c.listJanuary;
        EXPECT_TRUE(sameDate(st.displayDate, stepDays({1, 1, 2001}, c.shiftDays))) << c.homeJanuary;
        tick(st, TIMES_PROFILE, {2001, 1, 1, 14, 1, 0, 0});
        EXPECT_TRUE(sameDate(st.displayDate, stepDays({1, 1, 2001}, c.shiftDays))) << "once only";
    }
}

// A list place whose midnight lies a day away from the PC's moves the date into another month:
// the month of the header moves with it.
TEST(Tick, TheMonthFollowsTheDateAcrossTheMonthBoundary) {
    ClockState st = stateAt({1, 1, 2027}, KOELN);
    st.listPlaceActive = 1;
    st.listZoneJanuary = st.listZoneJune = -5;  // New York
    dayComputation(st, TIMES_PROFILE);
    ASSERT_EQ(st.monthIndex, 0);
    tick(st, TIMES_PROFILE, {2027, 1, 1, 0, 30, 0, 0});
    EXPECT_TRUE(sameDate(st.displayDate, {31, 12, 2026}));
    EXPECT_EQ(st.monthIndex, 11);
    EXPECT_STREQ(MONTH_NAMES[st.monthIndex], "Dezember");
}

// The frame after the keys, at the first tick that follows them; a place list of Sydney (1) and
// New York (2) beside the home place Köln.
ClockState afterKeys(const std::string& keys, const std::string& clock) {
    testsupport::BlankDial dial;
    testsupport::FrameRun run(TIMES_PROFILE, dial, keys, clock);
    run.dir().write("ziru.ort",
                    "Sydney             -151.21     -33.87           11       10\r\n"
                    "New York             74.01      40.71           -5       -4\r\n");
    FrameStep step = run.runUntil(FrameStep::KeyCheck);
    while (!(step == FrameStep::Tick && run.pc().scriptExhausted())) step = run.perform(step);
    run.perform(FrameStep::Tick);
    return run.state();
}

// The same place, date and PC time reached by different keys show the same clock: a list place
// shows the instant of the home clock of that date, whatever date was shown before; a place typed
// in after a list place is the place now, with its own zones.
TEST(ListPlace, TheSameClockWhateverWasShownBefore) {
    struct Case {
        const char* clock;
        const char* direct;
        const char* roundabout;
        int16_t hour;   // at the place
    } cases[] = {
        // Sydney in its winter (zone 10) while Köln has summer time: 14 - 2 + 10.
        {"2026-07-15 14:00:00", "o1{Enter}", "t15.1.2026{Enter}o1{Enter}", 22},
        // New York in winter (zone -5) while Köln has none: 14 - 1 - 5.
        {"2026-01-15 14:00:00", "o2{Enter}", "t15.7.2026{Enter}o2{Enter}", 8},
        {"2026-01-15 14:00:00", "o2{Enter}", "+180{Enter}o2{Enter}", 8},
        // A place typed in with zones 1 and 2 after New York shows the PC's (Köln's) time.
        {"2026-01-15 14:00:00", "kjOrt{Enter}-7{Enter}50{Enter}1{Enter}2{Enter}",
         "o2{Enter}kjOrt{Enter}-7{Enter}50{Enter}1{Enter}2{Enter}", 14},
        {"2026-07-15 14:00:00", "kjOrt{Enter}-7{Enter}50{Enter}1{Enter}2{Enter}",
         "o1{Enter}kjOrt{Enter}-7{Enter}50{Enter}1{Enter}2{Enter}", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " " + c.roundabout);
        const ClockState direct = afterKeys(c.direct, c.clock);
        const ClockState roundabout = afterKeys(c.roundabout, c.clock);
        EXPECT_EQ(roundabout.place.name, direct.place.name);
        EXPECT_TRUE(sameDate(roundabout.displayDate, direct.displayDate));
        EXPECT_EQ(direct.currentHour, c.hour);
        EXPECT_EQ(roundabout.currentHour, c.hour);
        EXPECT_EQ(roundabout.currentMinute, direct.currentMinute);
        EXPECT_EQ(roundabout.civil.zoneOffset, direct.civil.zoneOffset);
    }
}

// Esc in the place list of "o" or "*" keeps the place and the date shown.
TEST(ListPlace, EscInTheListKeepsThePlaceAndTheDate) {
    for (const char* keys : {"t1.1.2000{Enter}o{Esc}", "t1.1.2000{Enter}*{Esc}", "o1{Enter}o{Enter}{Esc}"}) {
        SCOPED_TRACE(keys);
        const bool sydney = keys[0] == 'o';
        const ClockState st = afterKeys(keys, "2026-07-15 14:00:00");
        EXPECT_EQ(st.place.name, sydney ? "Sydney             " : "Köln");
        EXPECT_EQ(st.listPlaceActive, sydney ? 1 : 0);
        EXPECT_EQ(st.displayDate.year, sydney ? 2026 : 2000);
        EXPECT_EQ(st.currentHour, sydney ? 22 : 14);
    }
}

TEST(Tick, EveryMinuteOfTheDayIsShownAtItsFirstSecond) {
    ClockState st = stateAt({1, 3, 2026}, KOELN);
    for (int16_t h = 0; h < 24; ++h) {
        for (int16_t m = 0; m < 60; ++m) {
            tick(st, TIMES_PROFILE, {2026, 3, 1, h, m, 0, 0});
            ASSERT_EQ(st.currentHour, h) << h << ":" << m;
            ASSERT_EQ(st.currentMinute, m) << h << ":" << m;
        }
    }
}

TEST(DayComputation, RepairsAndNormalisesIncompleteDates) {
    struct Case {
        CalendarDate typed;
        CalendarDate shown;
    } cases[] = {
        {{0, 0, 2001}, {1, 1, 2001}},
        {{1, 1, 0}, {1, 1, -1}},
        {{31, 2, 2001}, {3, 3, 2001}},
        {{1, 13, 2001}, {1, 1, 2002}},
        {{29, 2, 1900}, {1, 3, 1900}},
        {{29, 2, 1500}, {29, 2, 1500}},
    };
    for (const Case& c : cases) {
        ClockState st = stateAt(c.typed, KOELN);
        EXPECT_TRUE(sameDate(st.displayDate, c.shown))
            << c.typed.day << "." << c.typed.month << "." << c.typed.year << " shown as "
            << st.displayDate.day << "." << st.displayDate.month << "." << st.displayDate.year;
    }
}

TEST(DayComputation, CalendarValuesAndNoonAltitude) {
    ClockState st = stateAt({21, 6, 2000}, KOELN);
    EXPECT_EQ(st.dayOfYear, 172);
    EXPECT_EQ(st.daysSinceMarch1, 112);
    EXPECT_EQ(st.monthIndex, 5);
    EXPECT_EQ(st.civil.zoneOffset, 2);
    EXPECT_EQ(st.offsetText, "2");
    // 90 - 50.94 + 23.44 = 62.5, rounded as the dials round altitudes.
    EXPECT_GE(st.noonSunAltitude, 62);
    EXPECT_LE(st.noonSunAltitude, 63);
    EXPECT_EQ(st.events.sunFlag, EVENTS_FOUND);
}

TEST(Restart, SetsTheSwitchesBackToTheModuleStartValues) {
    for (const ZodiacMode startMode : {ZodiacMode::Signs, ZodiacMode::Constellations}) {
    ModuleProfile prof = TIMES_PROFILE;
    prof.frame.startZodiacMode = startMode;
    ClockState st;
    st.timerEnabled = 0;
    st.fixedTimeMode = st.pendingDateEntry = st.pendingPlaceEntry = st.listPlaceActive = 1;
    st.memoryViewed = st.dayShifted = 1;
    st.twilightDepth = 18.0f;
    st.twilightLabel = "Dämmerung (astr)";
    st.ownDateShown = 1;
    st.zodiacMode = otherZodiacMode(startMode);
    st.dayStep = 77;
    resetSwitches(st, prof);
    EXPECT_EQ(st.timerEnabled, 1);
    EXPECT_EQ(st.fixedTimeMode + st.pendingDateEntry + st.pendingPlaceEntry + st.listPlaceActive +
                  st.memoryViewed + st.dayShifted + st.ownDateShown,
              0);
    EXPECT_EQ(st.zodiacMode, startMode);
    EXPECT_EQ(st.dayStep, 0);
    EXPECT_FLOAT_EQ(st.twilightDepth, 6.5f);
    EXPECT_EQ(st.twilightLabel, "Tagesanbruch");
    }
}

TEST(ScreenGeometry, DialCentreByTheProfile) {
    struct Case {
        CentreFormula centre;
        int maxX, maxY;
        float x, y;
    } cases[] = {
        {TIMES_PROFILE.dial.centre, 639, 479, 400.5f, 282.5f},
        {{0.5f, 0.0f, 0.65f, 0.0f}, 639, 479, 319.5f, 311.35f},
        {{0.63f, 0.0f, 0.5f, 0.0f}, 639, 479, 402.57f, 239.5f},
        {{0.5f, 81.0f, 0.5f, 43.0f}, 639, 399, 400.5f, 242.5f},
    };
    for (const Case& c : cases) {
        ModuleProfile prof = TIMES_PROFILE;
        prof.dial.centre = c.centre;
        ClockState st;
        setScreenGeometry(st, prof, c.maxX, c.maxY);
        EXPECT_FLOAT_EQ(st.screenMaxX, static_cast<float>(c.maxX));
        EXPECT_FLOAT_EQ(st.screenMaxY, static_cast<float>(c.maxY));
        EXPECT_FLOAT_EQ(st.dialCentreX, c.x);
        EXPECT_FLOAT_EQ(st.dialCentreY, c.y);
    }
}

TEST(Tick, TheMinuteFromThePcClockOrFromTheClockTimeByTheProfile) {
    // A typed-in time shows its own minute in every module; otherwise a module that takes the
    // PC's minute shows it.
    struct Case {
        bool fromClockTime;
        int16_t fixedTimeMode;
        int16_t minute;
    } cases[] = {{true, 0, 25}, {false, 0, 25}, {true, 1, 30}, {false, 1, 30}};
    for (const Case& c : cases) {
        ModuleProfile prof = TIMES_PROFILE;
        prof.frame.minuteFromClockTime = c.fromClockTime;
        ClockState st = stateAt({1, 3, 2026}, KOELN);
        st.fixedTimeMode = c.fixedTimeMode;
        st.clockTime = 23.5f;
        tick(st, prof, {2026, 3, 1, 14, 25, 59, 0});
        EXPECT_EQ(st.currentMinute, c.minute) << c.fromClockTime << c.fixedTimeMode;
        EXPECT_EQ(st.currentHour, c.fixedTimeMode == 1 ? 23 : 14);
    }
}

}  // namespace
}  // namespace ziru
