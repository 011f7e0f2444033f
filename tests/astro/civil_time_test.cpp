// Summer-time years and window, list-place zones, local mean time before 1893, the PC clock.
#include <gtest/gtest.h>

#include "core/astro/civil_time.h"
#include "core/astro/time_angle.h"

namespace ziru {
namespace {

// As the day computation prepares it: weekday and days since 1 March from the date.
CivilTime civilOf(CalendarDate date, const Place& place, int16_t listActive = 0,
                  int16_t listJan = 0, int16_t listJun = 0) {
    const double mjd = mjdFromDate(date, 0.0);
    CivilTimeInput in{date,
                      dateFromMjd(mjd).weekdayIndex,
                      static_cast<int16_t>(mjd - mjdFromDate(1, 3, date.year, 0.0)),
                      &place,
                      listJan,
                      listJun,
                      listActive};
    return civilTimeOfDay(in);
}

const Place BERLIN{"Berlin", -13.4f, 52.5f, 1, 2};

TEST(CivilTime, SummerTimeWindowAndYears) {
    struct Case { CalendarDate date; int16_t jan, jun, offset; };
    const Case cases[] = {
        {{25, 3, 2023}, 1, 2, 1},  {{26, 3, 2023}, 1, 2, 2},   // last Sunday of March
        {{28, 10, 2023}, 1, 2, 2}, {{29, 10, 2023}, 1, 2, 1},  // last Sunday of October
        {{24, 3, 2024}, 1, 2, 1},  {{31, 3, 2024}, 1, 2, 2},   // 31 March a Sunday
        {{24, 10, 2020}, 1, 2, 2}, {{25, 10, 2020}, 1, 2, 1},  // 25 October a Sunday
        {{24, 3, 2029}, 1, 2, 1},  {{25, 3, 2029}, 1, 2, 2},   // the earliest last Sunday of March
        {{27, 10, 2029}, 1, 2, 2}, {{28, 10, 2029}, 1, 2, 1},
        {{24, 10, 2026}, 1, 2, 2}, {{25, 10, 2026}, 1, 2, 1},  // the earliest last Sunday of October
        {{15, 7, 1979}, 1, 2, 1},  {{15, 7, 1939}, 1, 2, 1},
        {{15, 7, 1980}, 1, 2, 2},  {{15, 7, 1945}, 1, 2, 2},
        {{15, 7, 1916}, 1, 2, 2},  {{15, 7, 1919}, 1, 2, 2},   {{15, 7, 1920}, 1, 2, 1},
        {{15, 7, 1940}, 1, 2, 2},  {{15, 7, 1949}, 1, 2, 2},   {{15, 7, 1950}, 1, 2, 1},
        {{15, 1, 2023}, 10, 10, 10}, {{15, 7, 2023}, 10, 10, 10},
        // a southern place: its January zone holds its summer time
        {{15, 1, 2023}, 11, 10, 11}, {{15, 12, 2023}, 11, 10, 11},
        {{25, 3, 2023}, 11, 10, 11}, {{26, 3, 2023}, 11, 10, 10}, {{15, 7, 2023}, 11, 10, 10},
        {{29, 10, 2023}, 11, 10, 11},
        {{15, 7, 2023}, -5, -4, -4}, {{15, 2, 2023}, -5, -4, -5},
    };
    for (const Case& c : cases) {
        const Place p{"P", 0.0f, 0.0f, c.jan, c.jun};
        const CivilTime ct = civilOf(c.date, p);
        EXPECT_EQ(ct.zoneOffset, c.offset) << c.date.day << "." << c.date.month << "."
                                           << c.date.year << " zones " << c.jan << "/" << c.jun;
        EXPECT_EQ(ct.summerShift, c.offset - c.jan);
        EXPECT_EQ(ct.pcSummerShift, ct.summerShift);
    }
}

TEST(CivilTime, LocalMeanTimeBefore1893) {
    const CivilTime old = civilOf({15, 7, 1850}, BERLIN);
    EXPECT_EQ(old.zoneOffset, 0);
    EXPECT_EQ(old.longitude, 0.0f);
    EXPECT_EQ(old.zoneJanuary, 0);
    EXPECT_EQ(old.lmtShift, 0.0f);
    EXPECT_EQ(zoneLabel({15, 7, 1850}, old.zoneOffset), "Ortszeit");
    // the PC time is shown as it is: local mean time of the place
    EXPECT_FLOAT_EQ(clockFromPc(14, 30, 0, old), 14.5f);
    // a list place too
    EXPECT_EQ(civilOf({15, 7, 1850}, BERLIN, 1, 5, 6).zoneOffset, 0);

    const CivilTime now = civilOf({15, 1, 2000}, BERLIN);
    EXPECT_EQ(now.zoneOffset, 1);
    EXPECT_EQ(now.longitude, -13.4f);
    EXPECT_FLOAT_EQ(now.lmtShift, -1.0f + 13.4f / 15.0f);
    EXPECT_FLOAT_EQ(localMeanTimeOf(12.0f, now), 12.0f - 1.0f + 13.4f / 15.0f);

    const CivilTime first = civilOf({1, 1, 1893}, BERLIN);
    EXPECT_EQ(first.zoneOffset, 1);
    EXPECT_EQ(first.longitude, -13.4f);
}

TEST(CivilTime, ZoneLabels) {
    EXPECT_EQ(zoneLabel({1, 1, 2000}, -5), "UTC-");
    EXPECT_EQ(offsetText(-5), "5");
    EXPECT_EQ(zoneLabel({1, 1, 2000}, 0), "UTC+");
    EXPECT_EQ(offsetText(0), "0");
    EXPECT_EQ(offsetText(12), "12");
    EXPECT_EQ(zoneLabel({31, 12, 1918}, 2), "Ortszeit");
    EXPECT_EQ(zoneLabel({1, 1, 1919}, 1), "UTC+");
    // 1900 to 1918: the zone is applied, the label still says local time
    const CivilTime ct = civilOf({15, 7, 1916}, BERLIN);
    EXPECT_EQ(ct.zoneOffset, 2);
    EXPECT_EQ(zoneLabel({15, 7, 1916}, ct.zoneOffset), "Ortszeit");
    EXPECT_EQ(civilOf({15, 7, 1900}, BERLIN).zoneOffset, 1);
}

TEST(CivilTime, ListPlaceClock) {
    // PC at 14:00 summer time of the home place (zones 1 and 2), a July date.
    const CivilTime home = civilOf({15, 7, 2023}, BERLIN);
    EXPECT_EQ(home.pcSummerShift, 1);
    EXPECT_FLOAT_EQ(clockFromPc(14, 0, 0, home), 14.0f);

    // A list place with zones 0 and 1: the home place's summer time of the date is in the PC
    // clock, whatever date was shown before.
    struct Case {
        CalendarDate date;
        int16_t listJan, listJun;
        int16_t offset, pcShift;
        float clock;   // at 14:00 on the PC
    } cases[] = {
        {{15, 7, 2023}, 0, 1, 1, 1, 13.0f},     // 14 - 1 - 1 + 1
        {{15, 1, 2024}, 0, 1, 0, 0, 13.0f},     // 14 - 1 - 0 + 0
        {{15, 7, 2023}, 11, 10, 10, 1, 22.0f},  // a southern list place in its winter
        {{15, 1, 2024}, 11, 10, 11, 0, 24.0f},  // and in its summer
    };
    for (const Case& c : cases) {
        const CivilTime list = civilOf(c.date, BERLIN, 1, c.listJan, c.listJun);
        EXPECT_EQ(list.zoneOffset, c.offset) << c.date.month << " " << c.listJan;
        EXPECT_EQ(list.pcSummerShift, c.pcShift) << c.date.month << " " << c.listJan;
        EXPECT_EQ(list.zoneJanuary, 1);   // the home place's, never the list place's
        EXPECT_FLOAT_EQ(clockFromPc(14, 0, 0, list), c.clock) << c.date.month << " " << c.listJan;
    }

    // Minutes and seconds, and a clock that leaves the day (the frame wraps it).
    EXPECT_FLOAT_EQ(clockFromPc(23, 45, 36, civilOf({15, 7, 2023}, BERLIN, 1, 3, 4)),
                    23.76f + 2.0f);
}

}  // namespace
}  // namespace ziru
