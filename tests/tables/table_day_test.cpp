// Rows of real days, computed here with the event search alone (no frame): the worked example
// for Köln and the polar day and night at 70° north.
#include <gtest/gtest.h>

#include <string>

#include "core/astro/day_events.h"
#include "core/astro/time_angle.h"
#include "core/module_profile.h"
#include "core/tables.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

// The day's results at a place for a given zone offset, the clock at 12:00.
ClockState dayAt(CalendarDate date, float longitude, float latitude, int16_t zone, float depth) {
    ClockState st;
    st.displayDate = date;
    st.place = {"Ort", longitude, latitude, zone, zone};
    st.twilightDepth = depth;
    const float lmtShift = static_cast<float>(-zone - longitude / 15.0);
    const EventSearchInput in{date, zone, longitude, sinDeg(latitude), cosDeg(latitude), depth, 12.0f + lmtShift};
    st.events = dailyEventSearch(in);
    st.derived = deriveDayValues(st.events, date, lmtShift);
    return st;
}

// The sun and twilight columns of a row: "twilight begin  sunrise - sunset  twilight end".
std::string sunColumns(const std::string& row) { return row.substr(11, 33); }
std::string dayLengthColumn(const std::string& row) { return row.substr(44, 9); }

TEST(TableDay, KoelnWorkedExample) {
    struct Case {
        CalendarDate date;
        int16_t zone;
        float depth;
        const char* sun;
        const char* length;
    } cases[] = {
        {{21, 6, 2000}, 2, 6.5f, "    4:26    5:18 - 21:50    22:41", "     16.5"},
        // no astronomical twilight at midsummer: twilight up all day
        {{21, 6, 2000}, 2, 18.0f, "    0:00    5:18 - 21:50    24:00", "     16.5"},
        {{21, 12, 2000}, 1, 18.0f, "    6:30    8:32 - 16:28    18:30", "      7.9"},
    };
    for (const Case& c : cases) {
        const ClockState st = dayAt(c.date, -7.0f, 50.93f, c.zone, c.depth);
        const std::string row = tableRow(st, TIMES_PROFILE, 1);
        EXPECT_EQ(sunColumns(row), c.sun) << c.date.month << " " << c.depth;
        EXPECT_EQ(dayLengthColumn(row), c.length) << c.date.month << " " << c.depth;
    }
}

TEST(TableDay, SeventyDegreesNorth) {
    // Tromsø-like place, 19° east: midnight sun in June, polar night in December.
    const ClockState june = dayAt({21, 6, 2000}, -19.0f, 70.0f, 2, 6.5f);
    ASSERT_EQ(june.events.sunFlag, 1);
    const std::string juneRow = tableRow(june, TIMES_PROFILE, 1);
    EXPECT_EQ(sunColumns(juneRow), "    0:00    0:00 - 24:00    24:00");
    EXPECT_EQ(dayLengthColumn(juneRow), "     24.0");

    const ClockState december = dayAt({21, 12, 2000}, -19.0f, 70.0f, 1, 6.5f);
    ASSERT_EQ(december.events.sunFlag, 0);
    const std::string decRow = tableRow(december, TIMES_PROFILE, 1);
    EXPECT_EQ(sunColumns(decRow).substr(8, 16), "    0:00 -  0:00");
    EXPECT_EQ(dayLengthColumn(decRow), "      0.0");
    // civil twilight still comes: the Sun reaches about -3.4° at noon
    EXPECT_EQ(december.events.twilightFlag, EVENTS_FOUND);
    EXPECT_EQ(decRow.find("99"), std::string::npos);
}

}  // namespace
}  // namespace ziru
