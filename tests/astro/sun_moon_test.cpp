// Sun and Moon positions and the zodiac classification.
#include <gtest/gtest.h>

#include <cmath>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"

namespace ziru {
namespace {

// Takes the short way round the 24 h circle: 23.99 against 0.01 gives -0.02, not 23.98.
double raDifference(double a, double b) { return std::remainder(a - b, 24.0); }

// The boundary tables of the four modules, as their profiles make them.
const ZodiacBoundaries TIMES_ZODIAC = zodiacBoundaries(14.193, 22.137, true);
// With false the table has no sign mode: zodiacRegion then applies the constellation shift even
// when asked for signs, as the "Stars ignore the sign mode" case below checks.
const ZodiacBoundaries STARS_ZODIAC = zodiacBoundaries(14.193, 22.137, false);
// Two boundaries differ from the tables above, so a right ascension of 22.138 h is already Fische
// there but still region 10 here.
const ZodiacBoundaries PEOPLE_ZODIAC = zodiacBoundaries(14.17, 22.1384, true);
// A copy, so it must stand after PEOPLE_ZODIAC: objects in one source file are initialised in the
// order of their definition.
const ZodiacBoundaries WEATHER_ZODIAC = PEOPLE_ZODIAC;

// The argument counts Julian centuries from J2000, so 0.0 is MJD 51544.5, the first case of the
// next test. Right ascensions are in hours, declinations in degrees.
TEST(Positions, AtJ2000) {
    const Equatorial sun = sunPosition(0.0);
    EXPECT_NEAR(sun.ra, 18.75, 0.01);
    EXPECT_NEAR(sun.dec, -23.0, 0.05);
    const Equatorial moon = moonPosition(0.0);
    EXPECT_NEAR(moon.ra, 14.83, 0.01);
    EXPECT_NEAR(moon.dec, -10.90, 0.01);
}

// Apparent geocentric positions from python3-ephem 4.1.4 (Sun(date).g_ra, g_dec; UT).
TEST(Positions, AgreeWithEphem) {
    struct Case { double mjd, sunRa, sunDec, moonRa, moonDec; };
    const Case cases[] = {
        {51544.5, 18.7519, -23.0324, 14.8301, -10.9007},
        {60116.0, 5.9567, 23.4371, 8.2934, 24.8855},
        {15079.25, 22.7830, -7.7384, 22.4580, -4.3636},
        {88320.75, 11.2134, 5.0636, 15.7999, -25.3259},
        {60659.125, 17.5372, -23.2848, 5.2686, 27.9558},
    };
    for (const Case& c : cases) {
        const double t = julianCenturies(c.mjd);
        const Equatorial sun = sunPosition(t);
        const Equatorial moon = moonPosition(t);
        EXPECT_NEAR(raDifference(sun.ra, c.sunRa), 0.0, 0.003) << c.mjd;   // 2.7'
        EXPECT_NEAR(sun.dec, c.sunDec, 0.01) << c.mjd;
        EXPECT_NEAR(raDifference(moon.ra, c.moonRa), 0.0, 0.005) << c.mjd;
        EXPECT_NEAR(moon.dec, c.moonDec, 0.03) << c.mjd;
    }
}

// Over all admitted years the right ascensions stay in [0, 24) and nothing is NaN.
TEST(Positions, RangesOverAllYears) {
    // The step is about 26.7 days, a little less than the Moon's 27.3-day circuit, so successive
    // samples drift through its whole orbit instead of meeting it at the same spot.
    for (double t = -67.0; t < 27.0; t += 0.000731) {
        const Equatorial e[2] = {sunPosition(t), moonPosition(t)};
        for (const Equatorial& p : e) {
            // Comparisons with NaN are false, so these range checks also catch NaN without a test
            // of their own.
            ASSERT_GE(p.ra, 0.0) << t;
            ASSERT_LT(p.ra, 24.0) << t;
        }
        ASSERT_LE(std::fabs(e[0].dec), 23.5) << t;
        // The Moon's orbit is tilted about 5.1° to the ecliptic, which adds to the Sun's 23.4° to
        // make roughly 28.5°.
        ASSERT_LE(std::fabs(e[1].dec), 29.0) << t;
    }
}

// One right ascension, two answers: as a sign 18.75 h is used as it stands, while the
// constellation mode first takes off precessionOffset + 1.5 h and so lands one region earlier.
TEST(Zodiac, SunOnFirstJanuary2000) {
    const MjdDate d = dateFromMjd(51544.5);
    const float ra = static_cast<float>(sunPosition(0.0).ra);
    EXPECT_EQ(zodiacRegion(ra, ZodiacMode::Signs, d.precessionOffset, TIMES_ZODIAC), 9);
    EXPECT_STREQ(ZODIAC_NAMES[9], "Steinbock");
    EXPECT_EQ(zodiacRegion(ra, ZodiacMode::Constellations, d.precessionOffset, TIMES_ZODIAC), 8);
    EXPECT_STREQ(ZODIAC_NAMES[8], "Schütze");
}

// ra is given as the value after the constellation shift (precessionOffset + 1.5 h added back).
TEST(Zodiac, BoundariesAndModuleDifferences) {
    constexpr double P = 0.2;   // a precessionOffset
    // The shift is 1.7 h. A case written as 14.18f + shift passes 15.88, which zodiacRegion brings
    // back to 14.18: below 14.193 and so Waage for Times, above 14.17 and so Skorpion for People.
    // The wrapped cases leave [0, 24) on purpose: 1.69 becomes -0.01 and must count as 23.99.
    const float shift = static_cast<float>(P + 1.5);
    struct Case {
        const char* what;
        float ra;
        ZodiacMode mode;
        const ZodiacBoundaries* table;
        int16_t region;
    };
    const Case cases[] = {
        {"sign 0.0", 0.0f, ZodiacMode::Signs, &TIMES_ZODIAC, 0},
        {"sign 23.99", 23.99f, ZodiacMode::Signs, &TIMES_ZODIAC, 11},
        {"sign just above 1.829", 1.8291f, ZodiacMode::Signs, &TIMES_ZODIAC, 1},
        {"sign just below 1.829", 1.8289f, ZodiacMode::Signs, &TIMES_ZODIAC, 0},
        {"Times Fische from 22.137", 22.138f, ZodiacMode::Signs, &TIMES_ZODIAC, 11},
        {"People Fische from 22.1384", 22.138f, ZodiacMode::Signs, &PEOPLE_ZODIAC, 10},
        {"Weather Fische from 22.1384", 22.1385f, ZodiacMode::Signs, &WEATHER_ZODIAC, 11},
        {"below b0 is Widder", 0.0228f + shift, ZodiacMode::Constellations, &TIMES_ZODIAC, 0},
        {"wrapped below 0", shift - 0.01f, ZodiacMode::Constellations, &TIMES_ZODIAC, 11},
        {"Fische from 21.707", 21.71f + shift, ZodiacMode::Constellations, &TIMES_ZODIAC, 11},
        {"wrapped above 24", 23.9f + shift, ZodiacMode::Constellations, &TIMES_ZODIAC, 11},
        {"Times Waage to 14.193", 14.18f + shift, ZodiacMode::Constellations, &TIMES_ZODIAC, 6},
        {"People Skorpion from 14.17", 14.18f + shift, ZodiacMode::Constellations, &PEOPLE_ZODIAC, 7},
        {"Weather Skorpion from 14.17", 14.18f + shift, ZodiacMode::Constellations, &WEATHER_ZODIAC, 7},
        {"Stars ignore the sign mode", 0.5f, ZodiacMode::Signs, &STARS_ZODIAC, 11},
        {"Stars constellations", 5.0f + shift, ZodiacMode::Constellations, &STARS_ZODIAC, 2},
        {"Times signs at 0.5", 0.5f, ZodiacMode::Signs, &TIMES_ZODIAC, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zodiacRegion(c.ra, c.mode, P, *c.table), c.region) << c.what;
    }
}

TEST(Zodiac, EveryRightAscensionHasARegion) {
    const ZodiacBoundaries* tables[] = {&TIMES_ZODIAC, &STARS_ZODIAC, &PEOPLE_ZODIAC,
                                        &WEATHER_ZODIAC};
    for (const ZodiacBoundaries* t : tables) {
        for (const ZodiacMode mode : {ZodiacMode::Signs, ZodiacMode::Constellations}) {
            // Offsets from -6.05 to 17.15 make the shift negative as well as large, so the shifted
            // value has to wrap in both directions.
            for (double p = -6.05; p < 18.0; p += 2.9) {
                // No region is -1, so the first sample counts as a change and the total is the
                // number of regions entered.
                int16_t previous = -1;
                int changes = 0;
                for (float ra = 0.0f; ra < 24.0f; ra += 0.001f) {
                    const int16_t r = zodiacRegion(ra, mode, p, *t);
                    ASSERT_GE(r, 0);
                    ASSERT_LE(r, 11);
                    if (r != previous) ++changes;
                    previous = r;
                }
                // Twelve regions once round, plus one for the wrap inside [0, 24).
                EXPECT_LE(changes, 13);
                // Exactly 12 occurs when a region begins at 0 h, as the signs do. If the scan
                // starts inside a region, that one is entered again at the end and makes 13. Fewer
                // than 12 would mean that a region is never reached.
                EXPECT_GE(changes, 12);
            }
        }
    }
}

}  // namespace
}  // namespace ziru
