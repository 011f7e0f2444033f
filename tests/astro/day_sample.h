// A sample of days and places over which the event search and its derived values are written
// out bit for bit: the fixture day_events_bits.txt holds these lines as the search gave them
// before its Sun samples were shared between the sunrise and the twilight search.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/astro/day_events.h"

namespace ziru::sample {

struct SamplePlace {
    double lambda, latitude;   // degrees, west positive
    int16_t zone;
};

// Mid latitudes, the tropics, both polar circles and beyond, east and west.
constexpr SamplePlace PLACES[] = {
    {-7.0, 50.93, 1},    {-18.96, 69.65, 1}, {-15.6, 78.2, 1},   {78.5, -0.2, -5},
    {-151.2, -33.87, 10}, {-166.7, -77.85, 12}, {157.86, 21.3, -10}, {21.9, 64.1, 0},
    {-139.7, 35.7, 9},   {68.3, -54.8, -3},
};
constexpr int DAYS_PER_PLACE = 120;
constexpr double FIRST_MJD = -3000.0;   // 1850
constexpr double DAY_STRIDE = 331.3;    // days: every season and Moon phase comes round
constexpr float DEPTHS[] = {6.5f, 12.0f, 18.0f};

struct SampleDay {
    EventSearchInput input;
    float lmtShift;
};

inline std::vector<SampleDay> sampleDays() {
    std::vector<SampleDay> days;
    for (const SamplePlace& p : PLACES) {
        for (int i = 0; i < DAYS_PER_PLACE; ++i) {
            const CalendarDate date = dateFromMjd(FIRST_MJD + static_cast<int>(i * DAY_STRIDE)).date;
            const float lmt = static_cast<float>((i * 37) % 240) / 10.0f;
            const EventSearchInput in{date, p.zone, p.lambda, sinDeg(p.latitude), cosDeg(p.latitude),
                                      DEPTHS[i % 3], lmt};
            days.push_back({in, static_cast<float>(-p.zone - p.lambda / 15.0)});
        }
    }
    return days;
}

inline std::string bits(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", u);
    return buf;
}

inline std::string bits(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(u));
    return buf;
}

inline std::string hm(HourMinute t) { return std::to_string(t.hour) + ":" + std::to_string(t.minute); }

// One line: the day, longitude and depth, then every result of the search and the derivation.
inline std::string resultLine(const SampleDay& d) {
    const EventSearchInput& in = d.input;
    const DayEvents ev = dailyEventSearch(in);
    const DerivedDayValues dv = deriveDayValues(ev, in.displayDate, d.lmtShift);
    std::string line = std::to_string(in.displayDate.day) + "." + std::to_string(in.displayDate.month) + "." +
                       std::to_string(in.displayDate.year) + " " + std::to_string(in.lambda) + " " +
                       std::to_string(in.twilightDepth);
    for (float t : {ev.moonRise, ev.moonSet, ev.sunRise, ev.sunSet, ev.twilightBegin, ev.twilightEnd})
        line += " " + bits(t);
    for (int16_t f : {ev.moonFlag, ev.sunFlag, ev.twilightFlag}) line += " " + std::to_string(f);
    for (HourMinute t : {dv.moonRise, dv.moonSet, dv.sunRise, dv.sunSet, dv.twilightBegin, dv.twilightEnd, dv.noon,
                         dv.culmination})
        line += " " + hm(t);
    for (float v : {dv.solarNoon, dv.moonMidpoint, dv.moonCulmination, dv.moonPhase}) line += " " + bits(v);
    line += " " + std::to_string(dv.elongation1) + " " + std::to_string(dv.elongation2) + " " +
            (dv.moonPhaseLetter[0] != '\0' ? dv.moonPhaseLetter : "-") + " " + bits(dv.sunRaLast) + " " +
            bits(dv.moonRaLast);
    return line;
}

}  // namespace ziru::sample
