// Calendar conversions (Julian before 15 October 1582, Gregorian from then on, historical
// year numbering), weekday, precession offset and mean sidereal time.
#include "core/astro/time_angle.h"

#include <cmath>

namespace ziru {

namespace {

constexpr double MJD_TO_JD = 2400000.5;
constexpr double GREGORIAN_KEY = 15821004.1;   // last Julian date as year*10000 + month*100 + day
constexpr double GREGORIAN_JD = 2299161.0;     // JD of 15 October 1582
constexpr double SIDEREAL_YEAR_DAYS = 365.25636;
constexpr double PRECESSION_YEARS = 25780.0;
constexpr double PRECESSION_ZERO_HOURS = 6.05;

// Division rounding toward minus infinity; equal to the 16-bit division toward zero for the
// non-negative operands of all dates after 4716 BC, and still correct before.
int floorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

const char* const WEEKDAY_SHORT[7] = {"Di", "Mi", "Do", "Fr", "Sa", "So", "Mo"};
const char* const WEEKDAY_LONG[7] = {"Dienstag", "Mittwoch", "Donnerstag", "Freitag",
                                     "Samstag",  "Sonntag",  "Montag"};
const char* const MONTH_NAMES[12] = {"Januar",    "Februar", "März",     "April",
                                     "Mai",       "Juni",    "Juli",     "August",
                                     "September", "Oktober", "November", "Dezember"};

double sinDeg(double deg) { return std::sin(deg * DEG_TO_RAD); }
double cosDeg(double deg) { return std::cos(deg * DEG_TO_RAD); }

double frac(double x) {
    double f = x - std::floor(x);
    if (f < 0.0) f += 1.0;
    if (f >= 1.0) f = 0.0;   // x just below an integer rounds to 1.0: that is 0 on the circle
    return f;
}

double truncate(double x) { return x > 0.0 ? std::floor(x) : std::ceil(x); }

double mjdFromDate(int16_t day, int16_t month, int16_t year, double hour) {
    int y = year < 0 ? year + 1 : year;   // astronomical numbering: 1 BC is 0
    int m = month;
    const double key = 10000.0 * y + 100.0 * m + day;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    int b;
    if (key <= GREGORIAN_KEY) {
        b = -2 + floorDiv(y + 4716, 4) - 1179;
    } else {
        b = y / 400 - y / 100 + y / 4;
    }
    return (365.0 * y - 679004.0) + b + truncate(30.6001 * (m + 1)) + day + hour / 24.0;
}

double mjdFromDate(const CalendarDate& d, double hour) {
    return mjdFromDate(d.day, d.month, d.year, hour);
}

MjdDate dateFromMjd(double mjd) {
    MjdDate r{};
    const double jd = mjd + MJD_TO_JD;
    // floor, not truncation, so that negative jd (before 4713 BC) still counts on by days
    int weekday = static_cast<int>(std::floor(std::fmod(jd, 7.0)));
    if (weekday < 0) weekday += 7;
    r.weekdayIndex = static_cast<int16_t>(weekday);

    // floor agrees with truncation for the positive values of all dates after 4713 BC.
    const double jd0 = std::floor(jd + 0.5);
    double c;
    if (jd0 < GREGORIAN_JD) {
        c = jd0 + 1524.0;
    } else {
        const double b = truncate((jd0 - 1867216.25) / 36524.25);
        c = jd0 + (b - truncate(b / 4.0)) + 1525.0;
    }
    const double d = std::floor((c - 122.1) / 365.25);
    const double e = 365.0 * d + std::floor(d / 4.0);
    const double f = truncate((c - e) / 30.6001);
    const int day = static_cast<int>(truncate(c - e + 0.5) - truncate(30.6001 * f));
    const int month = static_cast<int>(f - 1.0 - 12.0 * truncate(f / 14.0));
    int year = static_cast<int>(d - 4715.0 - truncate((7 + month) / 10.0));
    if (year < 1) year -= 1;   // historical numbering: no year 0

    r.date = {static_cast<int16_t>(day), static_cast<int16_t>(month), static_cast<int16_t>(year)};
    r.hour = 24.0 * (jd + 0.5 - jd0);
    r.precessionOffset =
        24.0 * frac(jd / SIDEREAL_YEAR_DAYS / PRECESSION_YEARS) - PRECESSION_ZERO_HOURS;
    return r;
}

double localSiderealTime(double mjd, double lambdaWestDeg) {
    const double mjd0 = truncate(mjd);
    const double ut = (mjd - mjd0) * 24.0;
    const double t = (mjd0 - MJD_J2000) / DAYS_PER_JULIAN_CENTURY;
    const double gmst = 6.697374558 + 1.0027379093 * ut +
                        (8640184.812866 + (0.093104 - 6.2e-6 * t) * t) * t / 3600.0;
    return 24.0 * frac((gmst - lambdaWestDeg / 15.0) / 24.0);
}

double julianCenturies(double mjdUt) { return (mjdUt - MJD_J2000) / DAYS_PER_JULIAN_CENTURY; }

}  // namespace ziru
