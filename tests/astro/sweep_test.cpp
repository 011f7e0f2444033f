// Every admitted year, every latitude including the poles, any longitude: the whole day
// computation stays finite and in its ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/astro/civil_time.h"
#include "core/astro/day_events.h"
#include "core/astro/sun_moon.h"

namespace ziru {
namespace {

// Without events the time must be exactly NO_EVENT. Otherwise the limit is 26 h, not 24, plus the
// fixed addition that stored times carry.
bool validTime(float t, int16_t flag, double addition) {
    if (flag != EVENTS_FOUND) return t == NO_EVENT;
    return std::isfinite(t) && t >= 0.0f && t <= 26.0 + addition;
}

// 99:00 stands for no time. Hours up to 26 are valid because event times are not wrapped at
// midnight.
bool validHourMinute(HourMinute hm) {
    return (hm.hour == 99 && hm.minute == 0) ||
           (hm.hour >= 0 && hm.hour <= 26 && hm.minute >= 0 && hm.minute <= 59);
}

// Half open: 24.0 itself fails, since it should have wrapped to 0.
bool inDay(float t) { return std::isfinite(t) && t >= 0.0f && t < 24.0f; }

// Follows the order in which the values depend on each other: the date gives the civil time, its
// zone and longitude feed the search, the search feeds the derived values, and their right
// ascensions go to the zodiac. The first failed ASSERT ends the sweep, so each one names its year
// and place.
TEST(Sweep, DayComputationOverYearsLatitudesLongitudes) {
    const float latitudes[] = {-90.0f, -89.9f, -75.0f, -66.5f, -45.0f, -23.4f, 0.0f,
                               10.0f,  35.0f,  60.0f,  67.0f,  80.0f,  89.9f,  90.0f};
    // Both ends are the same meridian, but with zones of 12 and -12 hours.
    const float longitudes[] = {-180.0f, -97.5f, -13.4f, 0.0f, 7.0f, 105.0f, 180.0f};
    int checked = 0;
    for (int year = -4700; year <= 4700; year += 313) {
        const int16_t y = static_cast<int16_t>(year == 0 ? -1 : year);
        // Days stay within 1 to 28, valid in every month. The day moves on by 5 and the month by 1
        // with each step: the third year, -4074, gets 11 March.
        const CalendarDate date{static_cast<int16_t>(1 + (year + 4700) % 28),
                                static_cast<int16_t>(1 + (year + 4700) / 313 % 12), y};
        // The way there and back through the day number supplies the weekday and the precession
        // offset that the later calls need.
        const double mjd = mjdFromDate(date, 0.0);
        const MjdDate md = dateFromMjd(mjd);
        for (float lat : latitudes) {
            // Longitudes count west positive, hence the minus in the zones. The casts cut toward
            // zero, so the two zones need not differ: at 7.0 both -0.47 and 0.53 become 0.
            for (float lon : longitudes) {
                const Place place{"P", lon, lat, static_cast<int16_t>(-lon / 15.0f),
                                  static_cast<int16_t>(-lon / 15.0f + 1.0f)};
                // The third value counts days from 1 March of the same year and is negative in
                // January and February.
                const CivilTimeInput ci{md.date, md.weekdayIndex,
                                        static_cast<int16_t>(mjd - mjdFromDate(1, 3, y, 0.0)),
                                        &place, 0, 0, 0};
                const CivilTime ct = civilTimeOfDay(ci);
                for (float depth : {6.5f, 18.0f}) {
                    const EventSearchInput in{md.date, ct.zoneOffset, ct.longitude,
                                              sinDeg(lat), cosDeg(lat), depth,
                                              localMeanTimeOf(12.0f, ct)};
                    const DayEvents ev = dailyEventSearch(in);
                    // Runs on days without any event too, so the derivation has to cope with
                    // NO_EVENT in each pair.
                    const DerivedDayValues d = deriveDayValues(ev, md.date, ct.lmtShift);
                    const std::string where = std::to_string(year) + " lat " +
                                              std::to_string(lat) + " lon " + std::to_string(lon);
                    for (int16_t flag : {ev.moonFlag, ev.sunFlag, ev.twilightFlag}) {
                        ASSERT_TRUE(flag == 0 || flag == 1 || flag == EVENTS_FOUND) << where;
                    }
                    ASSERT_TRUE(validTime(ev.moonRise, ev.moonFlag, MOON_EVENT_ADDITION)) << where;
                    ASSERT_TRUE(validTime(ev.moonSet, ev.moonFlag, MOON_EVENT_ADDITION)) << where;
                    ASSERT_TRUE(validTime(ev.sunRise, ev.sunFlag, SUN_EVENT_ADDITION)) << where;
                    ASSERT_TRUE(validTime(ev.sunSet, ev.sunFlag, SUN_EVENT_ADDITION)) << where;
                    ASSERT_TRUE(validTime(ev.twilightBegin, ev.twilightFlag, SUN_EVENT_ADDITION))
                        << where;
                    ASSERT_TRUE(validTime(ev.twilightEnd, ev.twilightFlag, SUN_EVENT_ADDITION))
                        << where;
                    for (HourMinute hm : {d.moonRise, d.moonSet, d.sunRise, d.sunSet,
                                          d.twilightBegin, d.twilightEnd, d.noon, d.culmination}) {
                        ASSERT_TRUE(validHourMinute(hm)) << where;
                    }
                    ASSERT_TRUE(inDay(d.solarNoon)) << where << " noon " << d.solarNoon;
                    ASSERT_TRUE(inDay(d.moonMidpoint)) << where;
                    ASSERT_TRUE(inDay(d.moonCulmination)) << where;
                    // NaN fails such comparisons as well, so no separate check for finite values
                    // is needed.
                    ASSERT_TRUE(d.moonPhase >= 0.0f && d.moonPhase <= 2.0f) << where;
                    ASSERT_TRUE(d.elongation1 >= 0 && d.elongation1 <= 180) << where;
                    ASSERT_TRUE(d.elongation2 >= 0 && d.elongation2 <= 180) << where;
                    // The letter may be empty but not null, because users such as resultLine read
                    // its first character.
                    ASSERT_TRUE(d.moonPhaseLetter != nullptr) << where;
                    for (double ra : {d.sunRaLast, d.moonRaLast}) {
                        for (const ZodiacMode mode : {ZodiacMode::Signs, ZodiacMode::Constellations}) {
                            const int16_t r = zodiacRegion(static_cast<float>(ra), mode,
                                                           md.precessionOffset, zodiacBoundaries(14.193, 22.137, true));
                            ASSERT_TRUE(r >= 0 && r <= 11) << where;
                        }
                    }
                    ++checked;
                }
            }
        }
    }
    // 31 years, 14 latitudes, 7 longitudes and 2 depths make 6076 passes; the bound notices when a
    // changed loop covers much less.
    EXPECT_GT(checked, 5000);
}

}  // namespace
}  // namespace ziru
