// The day computation and the tick: displayed date, civil time, the day's events.
#include "core/day_computation.h"

#include <cmath>

#include "core/astro/altitude.h"
#include "core/astro/sun_moon.h"

namespace ziru {

namespace {

// The clock time is a float: for many minutes h + m/60 lies just below the whole minute, so
// the minute is taken half a second later (the PC's seconds are whole numbers).
constexpr double HALF_SECOND_HOURS = 0.5 / 3600.0;
constexpr float HOURS_PER_DAY = 24.0f;

}  // namespace

void resetSwitches(ClockState& st, const ModuleProfile& prof) {
    st.timerEnabled = 1;
    st.dayStep = 0;
    st.fixedTimeMode = 0;
    st.pendingPlaceEntry = 0;
    st.pendingDateEntry = 0;
    st.listPlaceActive = 0;
    st.memoryViewed = 0;
    st.dayShifted = 0;
    st.ownDateShown = 0;
    st.zodiacMode = prof.frame.startZodiacMode;
    st.twilightDepth = 6.5f;
    st.twilightLabel = "Tagesanbruch";
}

void setScreenGeometry(ClockState& st, const ModuleProfile& prof, int maxX, int maxY) {
    st.screenMaxX = static_cast<float>(maxX);
    st.screenMaxY = static_cast<float>(maxY);
    st.dialCentreX = st.screenMaxX * prof.dial.centre.xFactor + prof.dial.centre.xOffset;
    st.dialCentreY = st.screenMaxY * prof.dial.centre.yFactor + prof.dial.centre.yOffset;
}

CalendarDate repairedDate(CalendarDate d) {
    if (d.month == 0) d.month = 1;
    if (d.day == 0) d.day = 1;
    if (d.year == 0) d.year = -1;
    return d;
}

CalendarDate stepDays(const CalendarDate& d, int days) {
    return dateFromMjd(mjdFromDate(d, 0.0) + days).date;
}

void normaliseDisplayDate(ClockState& st) {
    const MjdDate r = dateFromMjd(mjdFromDate(st.displayDate, 0.0));
    st.displayDate = r.date;
    st.weekdayIndex = r.weekdayIndex;
    st.precessionOffset = r.precessionOffset;
    st.monthIndex = static_cast<int16_t>(r.date.month - 1);
}

void dayComputation(ClockState& st, const ModuleProfile& prof) {
    st.displayDate = repairedDate(st.displayDate);

    const double mjd = mjdFromDate(st.displayDate, 0.0);
    normaliseDisplayDate(st);
    const int16_t year = st.displayDate.year;
    st.dayOfYear = static_cast<int16_t>(mjd - mjdFromDate(1, 1, year, 0.0));
    st.daysSinceMarch1 = static_cast<int16_t>(mjd - mjdFromDate(1, 3, year, 0.0));

    st.civil = civilTimeOfDay({st.displayDate, st.weekdayIndex, st.daysSinceMarch1, &st.place,
                               st.listZoneJanuary, st.listZoneJune, st.listPlaceActive});
    st.offsetText = offsetText(st.civil.zoneOffset);

    st.sinPhi = sinDeg(st.place.latitude);
    st.cosPhi = cosDeg(st.place.latitude);
    st.events = dailyEventSearch({st.displayDate, st.civil.zoneOffset, st.civil.longitude,
                                  st.sinPhi, st.cosPhi, st.twilightDepth, st.localMeanTime});

    st.localMeanTime = localMeanTimeOf(st.clockTime, st.civil);

    st.derived = deriveDayValues(st.events, st.displayDate, st.civil.lmtShift);
    st.sunRegion = zodiacRegion(static_cast<float>(st.derived.sunRaLast), st.zodiacMode,
                                st.precessionOffset, prof.dial.zodiac);
    st.moonRegion = zodiacRegion(static_cast<float>(st.derived.moonRaLast), st.zodiacMode,
                                 st.precessionOffset, prof.dial.zodiac);

    // The Sun at its highest: hour angle 0, declination at local mean noon.
    const double noonMjd = mjdFromDate(st.displayDate, 12.0);
    const Equatorial sunAtNoon = sunPosition(julianCenturies(noonMjd));
    st.noonSunAltitude = altitudeFromHourAngle(0.0, sunAtNoon.dec, st.sinPhi, st.cosPhi).altitude;
}

void tick(ClockState& st, const ModuleProfile& prof, const plat::PcDateTime& now) {
    if (st.fixedTimeMode != 1) st.clockTime = clockFromPc(now.hour, now.minute, now.second, st.civil);
    // Into [0, 24) by whole days, the date moved by as many once. One day is the common case;
    // zones far apart (16-bit zone fields hold more than the civil zones) make it more.
    if (st.clockTime < 0.0f || st.clockTime >= HOURS_PER_DAY) {
        float days = std::floor(st.clockTime / HOURS_PER_DAY);
        st.clockTime -= days * HOURS_PER_DAY;
        if (st.clockTime < 0.0f) {  // the quotient rounded up to the next whole day
            st.clockTime += HOURS_PER_DAY;
            days -= 1.0f;
        }
        if (st.clockTime >= HOURS_PER_DAY) st.clockTime -= HOURS_PER_DAY;  // a tiny negative time rounded up
        if (st.dayShifted == 0) st.displayDate = stepDays(st.displayDate, static_cast<int>(days));
        st.dayShifted = 1;
    }
    normaliseDisplayDate(st);
    if (prof.frame.minuteFromClockTime || st.fixedTimeMode == 1)
        st.currentMinute = static_cast<int16_t>(frac(st.clockTime + HALF_SECOND_HOURS) * 60.0);
    else
        st.currentMinute = now.minute;
    st.localMeanTime = localMeanTimeOf(st.clockTime, st.civil);
    st.currentHour = static_cast<int16_t>(std::floor(st.clockTime));
}

}  // namespace ziru
