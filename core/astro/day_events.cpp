// The daily event search: the sine of the altitude minus the threshold is sampled every hour
// from 0 h to 26 h of zone time, a parabola is laid through each three samples and its roots
// in the window are the crossings. Then solar noon, Moon culmination and phase.
#include "core/astro/day_events.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "core/astro/sun_moon.h"

namespace ziru {

namespace {

constexpr double SEARCH_START_HOUR = 1.0;   // centre of the first window [0 h, 2 h]
constexpr double SEARCH_END_HOUR = 27.0;    // first centre past the last window [24 h, 26 h]
constexpr double ANOMALISTIC_MONTH_DAYS = 27.55455;
constexpr double MOON_THRESHOLD_EPOCH = 2400035.0;   // added to the MJD
constexpr float NO_CROSSING_MOON_MIDPOINT = 12.0f;    // zone-time hours

struct Crossings {
    double rise = 0.0, set = 0.0;
    bool foundRise = false, foundSet = false;
    bool aboveAtStart = false;
};

// The Sun's altitude sine at the whole hours of the search, each computed once when first
// asked for: the sunrise and the twilight search sample the same hours.
class SunSamples {
public:
    SunSamples(double mjd0, const EventSearchInput& in) : mjd0_(mjd0), in_(in) {}
    double operator()(double hour) {
        const auto i = static_cast<size_t>(hour);
        if (!known_[i]) {
            value_[i] = sinAltitude(BODY_SUN, mjd0_, hour, in_.lambda, in_.cosPhi, in_.sinPhi);
            known_[i] = true;
        }
        return value_[i];
    }

private:
    static constexpr size_t HOURS = static_cast<size_t>(SEARCH_END_HOUR);   // 0 h .. 26 h
    double mjd0_;
    const EventSearchInput& in_;
    std::array<double, HOURS> value_{};
    std::array<bool, HOURS> known_{};
};

// sinAltitudeAt(hour): the body's altitude sine at a whole hour of zone time from mjd0.
template <typename Sampler>
Crossings searchCrossings(Sampler&& sinAltitudeAt, double sinThreshold) {
    auto y = [&](double hour) { return sinAltitudeAt(hour) - sinThreshold; };
    Crossings c;
    double hour = SEARCH_START_HOUR;
    double yMinus = y(hour - 1.0);
    c.aboveAtStart = yMinus > 0.0;
    do {
        const double y0 = y(hour);
        const double yPlus = y(hour + 1.0);
        const QuadResult q = quadInterpolate(yMinus, y0, yPlus);
        if (q.nz == 1) {
            if (yMinus < 0.0) {
                c.rise = hour + q.zero1;
                c.foundRise = true;
            } else {
                c.set = hour + q.zero1;
                c.foundSet = true;
            }
        } else if (q.nz == 2) {
            if (q.ye < 0.0) {
                c.rise = hour + q.zero2;
                c.set = hour + q.zero1;
            } else {
                c.rise = hour + q.zero1;
                c.set = hour + q.zero2;
            }
            c.foundRise = c.foundSet = true;
        }
        yMinus = yPlus;
        hour += 2.0;
    } while (hour != SEARCH_END_HOUR && !(c.foundRise && c.foundSet));
    return c;
}

// Stores one body's crossings into its two times and its flag.
void storeCrossings(const Crossings& c, double addition, float& rise, float& set, int16_t& flag) {
    if (!c.foundRise && !c.foundSet) {
        flag = c.aboveAtStart ? 1 : 0;
        return;
    }
    rise = static_cast<float>(c.rise + addition);
    set = static_cast<float>(c.set + addition);
}

// |15 RA_sun - 15 RA_moon| truncated to whole degrees, folded into 0..180.
int16_t elongationDeg(double raSun, double raMoon) {
    int e = std::abs(static_cast<int>(15.0 * raSun - 15.0 * raMoon));
    if (e > 180) e = 360 - e;
    return static_cast<int16_t>(e);
}

// Brings a stored time of day into [0, 24) by whole days, in float as it is stored. fmod is
// exact, so a time within a day of [0, 24) comes out as one subtraction or addition of 24 would
// make it; a time far out (subtracting 24 from 1e20 changes nothing) still ends.
float wrapDay(float h) {
    h = std::fmod(h, 24.0f);
    if (h < 0.0f) h += 24.0f;
    return h >= 24.0f ? 0.0f : h;   // a tiny negative h rounds up to 24 in the addition
}

HourMinute floorHourMinute(float time) {
    return {static_cast<int16_t>(std::floor(time)),
            static_cast<int16_t>(frac(time) * 60.0)};
}

}  // namespace

QuadResult quadInterpolate(double yMinus, double y0, double yPlus) {
    QuadResult r{0.0, 0.0, 0.0, 0.0, 0};
    const double a = 0.5 * (yMinus + yPlus) - y0;
    const double b = 0.5 * (yPlus - yMinus);
    const double c = y0;
    if (a == 0.0) {
        // The samples lie on a straight line: no extremum, at most one root.
        r.ye = c;
        if (b != 0.0) {
            r.zero1 = r.zero2 = -c / b;
            if (std::fabs(r.zero1) <= 1.0) r.nz = 1;
        }
        return r;
    }
    r.xe = -b / (2.0 * a);
    r.ye = (a * r.xe + b) * r.xe + c;
    const double dis = b * b - 4.0 * a * c;
    if (dis < 0.0) return r;
    const double dx = 0.5 * std::sqrt(dis) / std::fabs(a);
    r.zero1 = r.xe - dx;
    r.zero2 = r.xe + dx;
    if (std::fabs(r.zero1) <= 1.0) ++r.nz;
    if (std::fabs(r.zero2) <= 1.0) ++r.nz;
    if (r.zero1 < -1.0) r.zero1 = r.zero2;
    return r;
}

double sinAltitude(int16_t body, double mjd0, double hour, double lambda, double cosPhi,
                   double sinPhi) {
    const double mjd = mjd0 + hour / 24.0;
    const double t = julianCenturies(mjd);
    const Equatorial p = body == BODY_MOON ? moonPosition(t) : sunPosition(t);
    const double tau = 15.0 * (localSiderealTime(mjd, lambda) - p.ra);
    return sinPhi * sinDeg(p.dec) + cosPhi * cosDeg(p.dec) * cosDeg(tau);
}

double moonThresholdDeg(const CalendarDate& displayDate, float localMeanTime) {
    const double mjd = mjdFromDate(displayDate, localMeanTime);
    const float v = static_cast<float>(
        17.5 - 35.0 * frac((mjd + MOON_THRESHOLD_EPOCH) / ANOMALISTIC_MONTH_DAYS));
    const int16_t n = static_cast<int16_t>(v);
    return (std::abs(n) - 3) / 60.0;
}

DayEvents dailyEventSearch(const EventSearchInput& in) {
    DayEvents ev{NO_EVENT,     NO_EVENT,     NO_EVENT,     NO_EVENT,    NO_EVENT,
                 NO_EVENT,     EVENTS_FOUND, EVENTS_FOUND, EVENTS_FOUND};
    const double mjd0 = mjdFromDate(in.displayDate, 0.0) - in.zoneOffset / 24.0;
    const double sinMoonThreshold = sinDeg(moonThresholdDeg(in.displayDate, in.localMeanTime));
    const double sinSunThreshold = sinDeg(SUN_THRESHOLD_DEG);
    const double sinTwilightThreshold = sinDeg(-static_cast<double>(in.twilightDepth));

    auto moonAt = [&](double hour) { return sinAltitude(BODY_MOON, mjd0, hour, in.lambda, in.cosPhi, in.sinPhi); };
    SunSamples sunAt(mjd0, in);
    storeCrossings(searchCrossings(moonAt, sinMoonThreshold), MOON_EVENT_ADDITION, ev.moonRise, ev.moonSet,
                   ev.moonFlag);
    storeCrossings(searchCrossings(sunAt, sinSunThreshold), SUN_EVENT_ADDITION, ev.sunRise, ev.sunSet, ev.sunFlag);
    storeCrossings(searchCrossings(sunAt, sinTwilightThreshold), SUN_EVENT_ADDITION, ev.twilightBegin,
                   ev.twilightEnd, ev.twilightFlag);
    return ev;
}

HourMinute eventHourMinute(float time) {
    const double hour = truncate(time);
    return {static_cast<int16_t>(hour), static_cast<int16_t>(truncate((time - hour) * 60.0))};
}

DerivedDayValues deriveDayValues(const DayEvents& ev, const CalendarDate& displayDate,
                                 float lmtShift) {
    DerivedDayValues d{};
    d.moonRise = eventHourMinute(ev.moonRise);
    d.moonSet = eventHourMinute(ev.moonSet);
    d.sunRise = eventHourMinute(ev.sunRise);
    d.sunSet = eventHourMinute(ev.sunSet);
    d.twilightBegin = eventHourMinute(ev.twilightBegin);
    d.twilightEnd = eventHourMinute(ev.twilightEnd);

    if (crossingFound(ev.sunFlag)) {
        const double half = ev.sunSet < ev.sunRise ? (ev.sunSet + 24.0 - ev.sunRise) / 2.0
                                                   : (ev.sunSet - ev.sunRise) / 2.0;
        d.solarNoon = wrapDay(static_cast<float>(ev.sunRise + half));
    } else {
        d.solarNoon = wrapDay(12.0f - lmtShift);   // 12 h local mean time in zone time
    }
    d.noon = floorHourMinute(d.solarNoon);

    if (!crossingFound(ev.moonFlag)) {
        // Both times are NO_EVENT: take the Moon at midday, not days later.
        d.moonMidpoint = NO_CROSSING_MOON_MIDPOINT;
    } else if (ev.moonSet > ev.moonRise) {
        d.moonMidpoint = static_cast<float>(ev.moonRise + (ev.moonSet - ev.moonRise) / 2.0);
    } else {
        d.moonMidpoint =
            static_cast<float>(ev.moonRise + (24.0 - ev.moonRise + ev.moonSet) / 2.0);
    }
    if (d.moonMidpoint >= 24.0f) d.moonMidpoint -= 24.0f;

    // The hours are taken as UT on the displayed date.
    const double t1 = julianCenturies(mjdFromDate(displayDate, d.moonMidpoint - 6.0));
    d.elongation1 = elongationDeg(sunPosition(t1).ra, moonPosition(t1).ra);

    const double t2 = julianCenturies(mjdFromDate(displayDate, d.moonMidpoint));
    const Equatorial moon = moonPosition(t2);
    const Equatorial sun = sunPosition(t2);
    d.moonRaLast = moon.ra;
    d.sunRaLast = sun.ra;
    d.elongation2 = elongationDeg(sun.ra, moon.ra);

    d.moonCulmination = wrapDay(static_cast<float>(d.solarNoon + (moon.ra - sun.ra)));
    d.culmination = floorHourMinute(d.moonCulmination);

    d.moonPhase = d.elongation2 > d.elongation1 ? static_cast<float>(d.elongation2 / 180.0)
                                                : static_cast<float>((360 - d.elongation2) / 180.0);
    if (d.elongation1 >= 165) {
        d.moonPhaseLetter = "V";
    } else if (d.elongation1 <= 15) {
        d.moonPhaseLetter = "N";
    } else {
        d.moonPhaseLetter = "";
    }
    return d;
}

}  // namespace ziru
