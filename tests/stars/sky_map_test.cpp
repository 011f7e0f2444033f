// The sky map's projection: the altitude index and the label threshold, the entries without a
// marker or a name, the declination minutes, dial angles outside [0, 360), the poles, the two
// views, and the map keeping step with the Sun disc.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"
#include "core/dial/zodiac_wheel.h"
#include "platform/surface.h"
#include "stars/stars_support.h"
#include "sterne/sky_catalogue.h"
#include "sterne/sky_map.h"

namespace {

using namespace startest;
using ziru::SkyEntry;
using ziru::SkyPlacement;
using ziru::SkyView;

constexpr int SKY = 1;

const SkyEntry& star(int number) { return ziru::STAR_ENTRIES[static_cast<size_t>(number - 1)]; }

// A view on the equator at which the entry stands at the altitude (degrees, rising in the east),
// with no precession and the map turned so that the entry stands straight above the centre.
SkyView equatorViewWithEntryAt(const SkyEntry& e, double altitude) {
    const double dec = e.decDegrees + e.decMinutes / 60.0;
    const double ra = 15.0 * (e.raHours + e.raMinutes / 60.0);
    // On the equator sin h = cos dec cos H; the altitude is taken with the truncated pi.
    const double h = altitude * 3.141592 / 180.0;
    const double hourAngle = -std::acos(std::sin(h) / ziru::cosDeg(dec)) * 180.0 / M_PI;
    return {{CX, CY}, 0.0, 1.0, 0.0, (ra + hourAngle) / 15.0, 90.0 - ra, STARS_PROFILE.dial.gauge};
}

plat::Surface sky() {
    plat::Surface s;
    s.setFillStyle(plat::FillPattern::Solid, SKY);
    s.bar(0, 0, s.maxX(), s.maxY());
    return s;
}

// The sky map of the state's instant alone on the blue sky.
plat::Surface skyMapOf(const ClockState& st) {
    plat::Surface s = sky();
    ziru::drawSkyMap(s, st, viewOf(st).siderealTime, STARS_PROFILE.dial.gauge);
    return s;
}

int inkOutsideSky(const plat::Surface& s, int l, int t, int r, int b) {
    return (r - l + 1) * (b - t + 1) - countColour(s, SKY, l, t, r, b);
}

TEST(SkyMap, BaseAngle) {
    EXPECT_DOUBLE_EQ(ziru::wheelOffset(0, 0.0f), 707.0);
    EXPECT_DOUBLE_EQ(ziru::wheelOffset(183, 12.0f), 707.0 - (183 * 360 / 366.0 + 180.0));
    // Late on 31 December of a leap year the angle falls below 0.
    EXPECT_LT(ziru::wheelOffset(365, 23.9f), 0.0);
}

TEST(SkyMap, LabelledFromAltitudeIndexZeroThatIsAboveMinusOnePointFiveDegrees) {
    struct Case {
        double altitude;
        int16_t index;
        bool labelled;
    };
    const Case cases[] = {{-1.4, 0, true}, {-1.6, -1, false}, {0.3, 0, true}, {0.6, 1, true}, {-5.0, -4, false}};
    const SkyEntry& e = star(17);   // a blue star on the equator
    for (const Case& c : cases) {
        const SkyView v = equatorViewWithEntryAt(e, c.altitude);
        const SkyPlacement p = ziru::placeSkyEntry(e, v);
        EXPECT_EQ(p.altitude.altitude, c.index) << c.altitude;
        EXPECT_NEAR(p.altitude.gauge, 120.0 + 187.0 * ziru::sinDeg(c.altitude + 0.5), 1e-3) << c.altitude;
        plat::Surface s = sky();
        ziru::drawSkyEntry(s, e, v, ziru::SkyMapView::Stars);
        const int ink = countColour(s, e.colour, p.anchor.x - 10, p.anchor.y - 15, p.anchor.x + 10, p.anchor.y + 5);
        EXPECT_EQ(ink > 0, c.labelled) << c.altitude;
        if (!c.labelled) {
            EXPECT_EQ(inkOutsideSky(s, 0, 0, s.maxX(), s.maxY()), 0) << c.altitude;
        }
    }
}

TEST(SkyMap, StarMarkerWithShadowAndNameBelow) {
    const SkyEntry& wega = star(44);
    const SkyView v = equatorViewWithEntryAt(wega, 30.0);
    const SkyPlacement p = ziru::placeSkyEntry(wega, v);
    plat::Surface s = sky();
    ziru::drawSkyEntry(s, wega, v, ziru::SkyMapView::Stars);
    EXPECT_GT(textMatch(s, p.anchor.x + 2, p.anchor.y - 3, "*", {9, C, C}, 15), SHOWN);
    // The shadow one pixel left of and above the marker shows where the marker does not cover it.
    EXPECT_GT(countColour(s, 0, p.anchor.x - 12, p.anchor.y - 16, p.anchor.x + 12, p.anchor.y + 8), 5);
    EXPECT_GT(textMatch(s, p.anchor.x, p.anchor.y + 12, "Wega", {4, C, C}, 7), SHOWN);
}

TEST(SkyMap, EntrySixtyHasOnlyItsNameTheConstellationsOnlyTheirMarker) {
    for (int number = 60; number <= 74; ++number) {
        const SkyEntry& e = star(number);
        const SkyView v = equatorViewWithEntryAt(e, 40.0);
        const SkyPlacement p = ziru::placeSkyEntry(e, v);
        plat::Surface s = sky();
        ziru::drawSkyEntry(s, e, v, ziru::SkyMapView::Stars);
        const int x = p.anchor.x, y = p.anchor.y;
        if (number == 60) {
            EXPECT_GT(textMatch(s, x, y + 12, "W A L", {4, C, C}, 7), SHOWN);
            EXPECT_EQ(countColour(s, 0, 0, 0, s.maxX(), s.maxY()), 0);    // no marker, no shadow
            EXPECT_EQ(inkOutsideSky(s, 0, 0, s.maxX(), y + 6), 0);
        } else {
            EXPECT_GT(textMatch(s, x + 2, y - 3, e.marker, {e.size, C, C}, 7), SHOWN) << number;
            EXPECT_GT(countColour(s, 0, x - 100, y - 20, x + 100, y + 10), 0) << number;
            EXPECT_EQ(inkOutsideSky(s, 0, y + 9, s.maxX(), s.maxY()), 0) << number;   // no name below
        }
    }
}

TEST(SkyMap, DeclinationMinutesAddToTheSignedDegrees) {
    const SkyView v = equatorViewWithEntryAt(star(1), 10.0);
    EXPECT_NEAR(ziru::placeSkyEntry(star(15), v).declination, -2.0 + 5.0 / 60.0, 1e-6);
    EXPECT_NEAR(ziru::placeSkyEntry(star(14), v).declination, 7.5, 1e-6);
    // At the north pole the altitude is the declination: entry 15 stands at -1.92 degrees (index
    // -1, no label), entry 16 at -1 degree (index 0, labelled), entry 14 at 7.5 (index 8).
    SkyView pole = v;
    pole.sinPhi = ziru::sinDeg(90.0);
    pole.cosPhi = ziru::cosDeg(90.0);
    EXPECT_EQ(ziru::placeSkyEntry(star(15), pole).altitude.altitude, -1);
    EXPECT_EQ(ziru::placeSkyEntry(star(16), pole).altitude.altitude, 0);
    EXPECT_EQ(ziru::placeSkyEntry(star(14), pole).altitude.altitude, 8);
}

TEST(SkyMap, DialAngleTruncatedTowardZeroAndTakenModuloATurn) {
    const SkyEntry& e = star(2);   // right ascension 0 h 15 min = 3.75 degrees
    SkyView v = equatorViewWithEntryAt(e, 20.0);
    v.baseAngle = -10.5;           // as late on 31 December
    const SkyPlacement below = ziru::placeSkyEntry(e, v);
    EXPECT_EQ(below.theta, -6);    // -6.75 toward zero
    v.baseAngle += 360.0;
    const SkyPlacement turned = ziru::placeSkyEntry(e, v);
    EXPECT_EQ(turned.theta, 353);  // 353.25
    v.baseAngle += 360.0;
    const SkyPlacement above = ziru::placeSkyEntry(e, v);
    EXPECT_EQ(above.theta, 713);
    EXPECT_EQ(above.anchor.x, turned.anchor.x);
    EXPECT_EQ(above.anchor.y, turned.anchor.y);
    // -6 is one degree on from 353: the anchor of -6 is that of 354.
    v.baseAngle = -10.5 + 360.0 + 0.75 + 0.5;   // 354.5 toward zero
    const SkyPlacement next = ziru::placeSkyEntry(e, v);
    EXPECT_EQ(next.theta, 354);
    EXPECT_EQ(below.anchor.x, next.anchor.x);
    EXPECT_EQ(below.anchor.y, next.anchor.y);
}

TEST(SkyMap, AtAPoleEveryRadiusStaysThroughTheDayOnlyTheAngleTurns) {
    for (const float latitude : {90.0f, -90.0f}) {
        const Place pole{"Pol", 0.0f, latitude, 0, 0};
        const ClockState first = starsAt(pole, {2000, 3, 1, 0, 0, 0, 0});
        const SkyView v0 = viewOf(first);
        for (int hour = 1; hour < 24; hour += 2) {
            const ClockState st = starsAt(pole, {2000, 3, 1, static_cast<int16_t>(hour), 0, 0, 0});
            const SkyView v = viewOf(st);
            for (int number = 1; number <= ziru::STAR_ENTRY_COUNT; ++number) {
                const SkyPlacement p0 = ziru::placeSkyEntry(star(number), v0);
                const SkyPlacement p = ziru::placeSkyEntry(star(number), v);
                EXPECT_NEAR(p.altitude.gauge, p0.altitude.gauge, 1e-6) << number;
                EXPECT_EQ(p.altitude.altitude, p0.altitude.altitude) << number;
                EXPECT_NE(p.theta, p0.theta) << number;
            }
        }
    }
}

TEST(SkyMap, ZodiacViewDrawsOnlyTheTwelveNamesAtSizeFiveWithTheShadowBelowLeft) {
    const ClockState st = starsAt(KOELN, {2000, 6, 21, 23, 30, 0, 0}, ziru::SkyMapView::Zodiac);
    const plat::Surface s = skyMapOf(st);
    const SkyView v = viewOf(st);
    int labelled = 0;
    for (const SkyEntry& e : ziru::ZODIAC_ENTRIES) {
        const SkyPlacement p = ziru::placeSkyEntry(e, v);
        if (p.altitude.altitude < 0) continue;
        ++labelled;
        EXPECT_GT(textMatch(s, p.anchor.x + 2, p.anchor.y - 3, e.marker, {5, C, C}, e.colour), 0.9) << e.marker;
        // The shadow is one pixel left and one below: drawn alone it lies there.
        plat::Surface one = sky();
        ziru::drawSkyEntry(one, e, v, ziru::SkyMapView::Zodiac);
        EXPECT_GT(textMatch(one, p.anchor.x + 1, p.anchor.y - 2, e.marker, {5, C, C}, 0), 0.3) << e.marker;
        EXPECT_EQ(countColour(one, 0, 0, p.anchor.y - 3 - 8, s.maxX(), p.anchor.y - 3 - 6), 0) << e.marker;
    }
    EXPECT_GE(labelled, 4);
    // Nothing of the star view: no light grey names, no white or yellow stars.
    for (const int colour : {7, 14, 15}) EXPECT_EQ(countColour(s, colour, 0, 0, s.maxX(), s.maxY()), 0) << colour;
}

TEST(SkyMap, StarViewDrawsNoZodiacName) {
    const ClockState st = starsAt(KOELN, {2000, 6, 21, 23, 30, 0, 0}, ziru::SkyMapView::Stars);
    const plat::Surface s = skyMapOf(st);
    const SkyView v = viewOf(st);
    int names = 0;
    for (const SkyEntry& e : ziru::ZODIAC_ENTRIES) {
        const SkyPlacement p = ziru::placeSkyEntry(e, v);
        if (p.altitude.altitude < 0) continue;
        EXPECT_LT(textMatch(s, p.anchor.x + 2, p.anchor.y - 3, e.marker, {5, C, C}, e.colour), 0.5) << e.marker;
    }
    for (int number = 1; number <= ziru::STAR_ENTRY_COUNT; ++number) {
        const SkyPlacement p = ziru::placeSkyEntry(star(number), v);
        names += p.altitude.altitude >= 0 && star(number).name[0] != '\0';
    }
    EXPECT_GT(names, 10);
    EXPECT_GT(countColour(s, 7, 0, 0, s.maxX(), s.maxY()), 200);
}

// The map and the Sun disc turn together: a catalogue entry at the Sun's place stands in the
// direction of the Sun disc, to within the equation of time (up to 4 degrees) and the map's
// own epoch (about 3 degrees in 2000); a map turning the wrong way would be off by a lot.
TEST(SkyMap, KeepsStepWithTheSunDisc) {
    double worst = 0.0;
    for (int month = 1; month <= 12; ++month) {
        for (int hour = 0; hour < 24; hour += 5) {
            const ClockState st =
                starsAt(KOELN, {2000, static_cast<int16_t>(month), 10, static_cast<int16_t>(hour), 0, 0, 0});
            const ziru::SkyBodies b = ziru::skyBodiesOf(st, STARS_PROFILE);
            const ziru::Equatorial sun = b.now.sun;
            const double raHours = sun.ra - st.precessionOffset;
            const SkyEntry atSun{"*", "", 14, 4, static_cast<float>(std::floor(raHours)),
                                 static_cast<float>((raHours - std::floor(raHours)) * 60.0),
                                 static_cast<float>(sun.dec), 0.0f};
            const SkyPlacement p = ziru::placeSkyEntry(atSun, viewOf(st));
            EXPECT_EQ(p.altitude.altitude, b.now.sunAltitude.altitude);
            double diff = std::fmod(p.theta - b.sunDialAngle, 360.0);
            if (diff > 180.0) diff -= 360.0;
            if (diff < -180.0) diff += 360.0;
            worst = std::max(worst, std::abs(diff));
        }
    }
    EXPECT_LT(worst, 8.0);
}

}  // namespace
