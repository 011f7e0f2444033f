// The day's rise, set and twilight search (hourly altitude samples, parabolas through each
// three) and the values derived from it: solar noon, Moon culmination and phase.
#pragma once

#include <cstdint>

#include "core/astro/time_angle.h"

namespace ziru {

constexpr float NO_EVENT = 99.0f;          // event time when the body never crossed
constexpr int16_t EVENTS_FOUND = 446;      // body flag: at least one crossing found
constexpr int16_t ABOVE_ALL_DAY = 1, BELOW_ALL_DAY = 0;   // body flags without a crossing

// Whether a body flag says a crossing was found (the other flags are 0 and 1).
constexpr bool crossingFound(int16_t flag) { return flag > 1; }
constexpr int16_t BODY_MOON = 1;           // sinAltitude: 1 the Moon, anything else the Sun
constexpr int16_t BODY_SUN = 2;

// Added to every found crossing before it is stored (hours): half a minute for the Sun, so
// that truncating to whole minutes rounds, 11/240 h (2.75 minutes) for the Moon.
constexpr double SUN_EVENT_ADDITION = 1.0 / 120.0;
constexpr double MOON_EVENT_ADDITION = 11.0 / 240.0;
constexpr double SUN_THRESHOLD_DEG = -0.85;   // geometric altitude of the Sun's centre

// Parabola through (-1, yMinus), (0, y0), (1, yPlus): extremum (xe, ye), roots zero1 <= zero2
// (zero1 replaced by zero2 when it lies left of -1), nz roots in [-1, 1]. Without real roots
// the roots are 0 and nz is 0.
struct QuadResult {
    double xe, ye, zero1, zero2;
    int16_t nz;
};
QuadResult quadInterpolate(double yMinus, double y0, double yPlus);

// Sine of the geometric (geocentric) altitude of the Moon (body 1) or the Sun (other) at
// MJD mjd0 + hour/24 (UT), longitude lambda in degrees west positive, latitude as cos/sin.
double sinAltitude(int16_t body, double mjd0, double hour, double lambda, double cosPhi,
                   double sinPhi);

// Event times in zone-time hours from local midnight (up to 26 h), NO_EVENT when neither
// crossing of the body was found. Flags: EVENTS_FOUND, 1 above all day, 0 below all day.
struct DayEvents {
    float moonRise, moonSet, sunRise, sunSet, twilightBegin, twilightEnd;
    int16_t moonFlag, sunFlag, twilightFlag;
};

struct EventSearchInput {
    CalendarDate displayDate;
    int16_t zoneOffset;      // hours east of UT in force on that day
    double lambda;           // degrees, west positive
    double sinPhi, cosPhi;   // of the latitude
    float twilightDepth;     // degrees below the horizon
    float localMeanTime;     // hours, as the last tick left it (Moon threshold)
};

// The Moon's threshold altitude in degrees (-3' to +14' over the anomalistic month).
double moonThresholdDeg(const CalendarDate& displayDate, float localMeanTime);

DayEvents dailyEventSearch(const EventSearchInput& in);

struct HourMinute {
    int16_t hour;
    int16_t minute;
};

// Hour and minute of a stored event time, both truncated (99.0 gives 99:00).
HourMinute eventHourMinute(float time);

struct DerivedDayValues {
    HourMinute moonRise, moonSet, sunRise, sunSet, twilightBegin, twilightEnd;
    float solarNoon;            // zone-time hours [0, 24)
    HourMinute noon;
    float moonMidpoint;         // zone-time hours
    int16_t elongation1;        // degrees, at moonMidpoint - 6 h
    int16_t elongation2;        // degrees, at moonMidpoint
    float moonCulmination;      // zone-time hours [0, 24)
    HourMinute culmination;
    float moonPhase;            // 0..1 waxing, 1..2 waning
    const char* moonPhaseLetter;   // "V" full, "N" new, "" otherwise
    double sunRaLast, moonRaLast;  // hours, of the last position calls (at moonMidpoint)
};

// lmtShift: hours added to zone time to give local mean time (-zoneOffset - lambda/15).
DerivedDayValues deriveDayValues(const DayEvents& ev, const CalendarDate& displayDate,
                                 float lmtShift);

}  // namespace ziru
