// Civil time of the displayed date: which of the place's two zones applies (summer-time
// years and window), local mean time before 1893, and the PC clock in the place's time.
#pragma once

#include <cstdint>
#include <string>

#include "core/astro/place.h"
#include "core/astro/time_angle.h"

namespace ziru {

struct CivilTime {
    int16_t summerShift;     // hours of summer time in force on the date
    int16_t zoneOffset;      // hours east of UT of the displayed civil time
    int16_t pcSummerShift;   // hours of summer time the PC clock is taken to contain
    float longitude;         // the longitude to use for this day (0 before 1893)
    int16_t zoneJanuary;     // the place's zone in January for clockFromPc (0 before 1893)
    float lmtShift;          // -zoneOffset - longitude/15
};

struct CivilTimeInput {
    CalendarDate date;
    int16_t weekdayIndex;        // of date at 0 h (5 Sunday)
    int16_t daysSinceMarch1;     // negative in January and February
    const Place* place;
    int16_t listZoneJanuary, listZoneJune, listPlaceActive;
};

CivilTime civilTimeOfDay(const CivilTimeInput& in);

// The PC time of day as civil time of the displayed place, hours (may leave [0, 24)).
float clockFromPc(int16_t hours, int16_t minutes, int16_t seconds, const CivilTime& ct);

// Local mean time of a civil time, hours.
float localMeanTimeOf(float civilTime, const CivilTime& ct);

// From 1919 on a place has time zones: the dialogs ask for them and the clock shows UTC+/-.
constexpr int16_t FIRST_ZONE_YEAR = 1919;
constexpr bool hasTimeZones(const CalendarDate& d) { return d.year >= FIRST_ZONE_YEAR; }

// "Ortszeit" before 1919, otherwise "UTC+" (zoneOffset >= 0) or "UTC-".
std::string zoneLabel(const CalendarDate& d, int16_t zoneOffset);
// The decimal digits of |zoneOffset|.
std::string offsetText(int16_t zoneOffset);

}  // namespace ziru
