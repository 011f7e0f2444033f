// Which zone applies on a date (one summer-time window, last Sunday of March to last Sunday
// of October, in the years that had summer time), local mean time before zone time, and the
// PC clock expressed in the displayed place's civil time.
#include "core/astro/civil_time.h"

#include <cstdlib>

namespace ziru {

namespace {

constexpr int16_t FIRST_ZONE_TIME_YEAR = 1893;   // before: local mean time (longitude, zone 0)
constexpr int16_t SUNDAY_INDEX = 5;

// Days since 1 March of the most recent Sunday must lie strictly between these:
// 25 March (24) to 24 October (237) inclusive.
constexpr int SUMMER_WINDOW_AFTER = 23;
constexpr int SUMMER_WINDOW_BEFORE = 238;

struct YearRange {
    int16_t first, last;
};
constexpr YearRange SUMMER_TIME_YEARS[] = {{1916, 1919}, {1940, 1949}, {1980, INT16_MAX}};

bool isSummerTimeYear(int16_t year) {
    for (const YearRange& r : SUMMER_TIME_YEARS) {
        if (year >= r.first && year <= r.last) return true;
    }
    return false;
}

}  // namespace

CivilTime civilTimeOfDay(const CivilTimeInput& in) {
    const bool list = in.listPlaceActive == 1;
    int16_t zoneJan = list ? in.listZoneJanuary : in.place->zoneJanuary;
    int16_t zoneJun = list ? in.listZoneJune : in.place->zoneJune;
    CivilTime ct{};
    ct.longitude = in.place->longitude;
    ct.zoneJanuary = in.place->zoneJanuary;
    if (in.date.year < FIRST_ZONE_TIME_YEAR) {
        ct.longitude = 0.0f;
        ct.zoneJanuary = 0;
        zoneJan = 0;
    }
    const int16_t summer = static_cast<int16_t>(zoneJun - zoneJan);
    // The PC clock runs on the home place's civil time of this date, also while a list place
    // is shown: both clocks then show the same instant.
    const int16_t homeSummer = static_cast<int16_t>(in.place->zoneJune - in.place->zoneJanuary);

    ct.summerShift = 0;
    ct.pcSummerShift = 0;
    int daysSinceSunday = in.weekdayIndex - SUNDAY_INDEX;
    if (daysSinceSunday < 0) daysSinceSunday += 7;
    const int lastSunday = in.daysSinceMarch1 - daysSinceSunday;
    if (isSummerTimeYear(in.date.year) && lastSunday > SUMMER_WINDOW_AFTER &&
        lastSunday < SUMMER_WINDOW_BEFORE) {
        ct.summerShift = summer;
        ct.pcSummerShift = homeSummer;
    }
    ct.zoneOffset = static_cast<int16_t>(zoneJan + ct.summerShift);
    ct.lmtShift = static_cast<float>(-ct.zoneOffset - ct.longitude / 15.0);
    return ct;
}

float clockFromPc(int16_t hours, int16_t minutes, int16_t seconds, const CivilTime& ct) {
    return static_cast<float>(hours + minutes / 60.0 + seconds / 3600.0 - ct.zoneJanuary -
                              ct.pcSummerShift + ct.zoneOffset);
}

float localMeanTimeOf(float civilTime, const CivilTime& ct) {
    return civilTime - static_cast<float>(ct.zoneOffset) - ct.longitude / 15.0f;
}

std::string zoneLabel(const CalendarDate& d, int16_t zoneOffset) {
    if (!hasTimeZones(d)) return "Ortszeit";
    return zoneOffset < 0 ? "UTC-" : "UTC+";
}

std::string offsetText(int16_t zoneOffset) { return std::to_string(std::abs(zoneOffset)); }

}  // namespace ziru
