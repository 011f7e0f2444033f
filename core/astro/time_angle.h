// Calendar dates, Modified Julian Dates, weekday, sidereal time and the small angle helpers
// that all astronomy of the clock builds on. Pure functions, double precision.
#pragma once

#include <cstdint>

namespace ziru {

// A civil date in historical year numbering (1 BC is -1, there is no year 0); Julian calendar
// up to 4 October 1582, Gregorian from 15 October 1582.
struct CalendarDate {
    int16_t day;
    int16_t month;
    int16_t year;
};

// Radians per degree, to the digits the clock is written with; the surface's arcs use the same.
inline constexpr double DEG_TO_RAD = 0.0174532925199433;
constexpr double MJD_J2000 = 51544.5;            // 1 January 2000, 12 h UT
constexpr double DAYS_PER_JULIAN_CENTURY = 36525.0;

// Sine and cosine of an angle in degrees.
double sinDeg(double deg);
double cosDeg(double deg);

// x - floor(x), in [0, 1).
double frac(double x);
// Integer part toward zero, as a double.
double truncate(double x);

// MJD (days since 17 November 1858, 0 h) of a date in historical numbering at hour (0..24).
double mjdFromDate(int16_t day, int16_t month, int16_t year, double hour);
double mjdFromDate(const CalendarDate& d, double hour);

// The date of an MJD with its two by-products: weekdayIndex (0 Tuesday ... 6 Monday for an
// instant at 0 h; from 12 h on the next day's index) and precessionOffset (hours, the
// position in the precession cycle used by the constellation classification).
struct MjdDate {
    CalendarDate date;
    double hour;
    int16_t weekdayIndex;
    double precessionOffset;
};
MjdDate dateFromMjd(double mjd);

// Local mean sidereal time in hours [0, 24) for an MJD in UT and a longitude in degrees,
// west positive.
double localSiderealTime(double mjd, double lambdaWestDeg);

// Julian centuries since J2000.0 for an MJD in UT.
double julianCenturies(double mjdUt);

extern const char* const WEEKDAY_SHORT[7];   // indexed by weekdayIndex: "Di" ... "Mo"
extern const char* const WEEKDAY_LONG[7];    // "Dienstag" ... "Montag"
extern const char* const MONTH_NAMES[12];    // "Januar" ... "Dezember"

}  // namespace ziru
