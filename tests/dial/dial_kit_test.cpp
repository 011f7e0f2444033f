// The shared dial routines: points on the dial, the altitude gauge, the Chinese year, element
// colours, label placement, sector bands, the hand and the Moon arc.
#include <gtest/gtest.h>

#include <vector>

#include "core/astro/altitude.h"
#include "core/astro/time_angle.h"
#include "core/dial/altitude_gauge.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "dial/dial_support.h"
#include "zeiten/dial_routines.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

using dialtest::countColour;
using dialtest::textMatch;

struct PointCase {
    double angle;
    int radius;
    DialPoint expected;
};

TEST(PointOnDial, TruncatesAngleAndCoordinates) {
    const PointCase cases[] = {
        {90.0, 100, {400, 182}},
        {359.7, 100, {499, 283}},   // 359 degrees: y = 282 + 1.745
        {0.0, 100, {500, 282}},
        {180.0, 100, {300, 282}},   // sin 180 is a hair above 0: still row 282
        {270.0, 171, {400, 453}},
        {240.0, 100, {350, 368}},   // cos 240 = -0.5 exactly: x 350, not 349
        {30.0, 100, {486, 232}},    // sin 30 = 0.5 exactly: y 232
        {810.0, 171, {400, 111}},   // the hand's angle one turn on
        {-45.9, 100, {470, 352}},   // -45 degrees
    };
    for (const PointCase& c : cases) {
        const DialPoint p = pointOnDial({400, 282}, c.angle, c.radius);
        EXPECT_EQ(p.x, c.expected.x) << c.angle;
        EXPECT_EQ(p.y, c.expected.y) << c.angle;
    }
}

TEST(PointOnDial, IsTheStartOfTheOneDegreeArc) {
    // Every angle of the dials' range (hands and wheels go one turn and more beyond 360 and
    // below 0) and the radii they draw at: the surface reports the same start point. 150
    // degrees at an even radius is where an exact half used to come out one row short.
    std::vector<int> radii = {8, 16, 45, 48, 97, 106, 144, 169, 171, 172};
    for (int r = 176; r <= 232; ++r) radii.push_back(r);
    plat::Surface s;
    for (const DialPoint c : {DialPoint{400, 282}, DialPoint{402, 239}}) {
        for (int angle = -360; angle <= 1080; ++angle) {
            for (const int radius : radii) {
                s.arc(c.x, c.y, angle, angle + 1, radius);
                const plat::ArcCoords a = s.lastArc();
                const DialPoint p = pointOnDial(c, angle, radius);
                ASSERT_EQ(a.xStart, p.x) << angle << " " << radius;
                ASSERT_EQ(a.yStart, p.y) << angle << " " << radius;
            }
        }
    }
    EXPECT_EQ(pointOnDial({400, 282}, 150.0, 210).y, 177);
    s.arc(400, 282, 150, 151, 210);
    EXPECT_EQ(s.lastArc().yStart, 177);
}

// The hour angle that gives this altitude at the equator with declination 0 (90 - hour angle),
// with the truncated pi the altitude is computed with.
double hourAngleOfAltitude(double altitude) { return 90.0 - altitude * 3.141592 / (4.0 * std::atan(1.0)); }

GaugedAltitude atEquator(double hourAngle, const GaugeFormula& gauge) {
    return gaugedAltitude(altitudeFromHourAngle(hourAngle, 0.0, 0.0, 1.0), gauge);
}

TEST(GaugedAltitude, TakesTheSineOfTheAltitudePlusAHalfAndCapsTheGauge) {
    const double phi = 50.0;
    const GaugedAltitude noon =
        gaugedAltitude(altitudeFromHourAngle(0.0, 23.44, sinDeg(phi), cosDeg(phi)), TIMES_PROFILE.dial.gauge);
    EXPECT_EQ(noon.altitude, 63);
    EXPECT_DOUBLE_EQ(noon.gauge, 220.0);

    struct Case {
        double altitude;
        int16_t rounded;
        double gauge;
    };
    const Case cases[] = {
        {0.2, 0, 175.0 + 999.9 * sinDeg(0.7)},
        {-1.2, 0, 175.0 + 999.9 * sinDeg(-0.7)},
        {-1.6, -1, 175.0 + 999.9 * sinDeg(-1.1)},
        {3.0, 3, 220.0},
    };
    for (const Case& c : cases) {
        const GaugedAltitude r = atEquator(hourAngleOfAltitude(c.altitude), TIMES_PROFILE.dial.gauge);
        EXPECT_EQ(r.altitude, c.rounded) << c.altitude;
        EXPECT_NEAR(r.gauge, c.gauge, 1e-6) << c.altitude;
    }
}

TEST(GaugedAltitude, AGaugeWithoutACapGrowsToTheZenith) {
    const GaugeFormula uncapped{120.0, 187.0, std::nullopt};
    for (const double altitude : {3.0, 45.0, 89.0}) {
        const GaugedAltitude r = atEquator(hourAngleOfAltitude(altitude), uncapped);
        EXPECT_NEAR(r.gauge, 120.0 + 187.0 * sinDeg(altitude + 0.5), 1e-6) << altitude;
    }
    EXPECT_GT(atEquator(0.0, uncapped).gauge, 306.0);
}

struct ChineseCase {
    float phase;
    int16_t dayOfYear;
    int16_t year;
    const char* animal;
    const char* element;
};

TEST(ChineseYear, FollowsTheNewMoonAfterTwentiethJanuaryAndBridgesYearZero) {
    const ChineseCase cases[] = {
        {1.2f, 0, 2000, "Hase", "E-"},       // 1 January: still 1999
        {1.76f, 31, 2000, "Hase", "E-"},     // 1 February, Moon 26 days old: before the new year
        {1.03f, 50, 2000, "Drache", "M+"},   // 20 February, after the new moon of 6 February
        {0.1f, 51, 2000, "Drache", "M+"},    // after 20 February always the new year
        {1.9f, 25, 2000, "Hase", "E-"},      // new moon 28 days ago lies before 21 January
        {0.2f, 25, 2000, "Drache", "M+"},    // new moon 3 days ago: day 22 is after 21 January
        {0.0f, 20, 2000, "Drache", "M+"},    // new moon on 21 January: the earliest new year
        {0.034f, 20, 2000, "Hase", "E-"},    // the new moon half a day earlier, on 20 January
        {0.0f, 19, 2000, "Hase", "E-"},      // 20 January: always the year before
        {0.5f, 100, -1, "Affe", "M+"},       // 1 BC
        {0.5f, 100, 1, "Hahn", "M-"},        // 1 AD follows 1 BC
        {0.5f, 0, 1, "Affe", "M+"},          // before its new year 1 AD still belongs to 1 BC
    };
    for (const ChineseCase& c : cases) {
        const ChineseYear y = chineseYear(c.phase, c.dayOfYear, c.year, TIMES_PROFILE.dial.chineseOffset);
        EXPECT_STREQ(yearAnimalName(y.animal, AnimalNames::SheepBoar), c.animal) << c.dayOfYear << "/" << c.year;
        EXPECT_STREQ(CHINESE_ELEMENTS[y.element], c.element) << c.dayOfYear << "/" << c.year;
    }
}

TEST(ChineseYear, TheOffsetFourShiftsTheAnimalOnly) {
    // year mod 12 + 4 instead of + 8: four animals earlier, on both sides of year 0 and of the
    // Chinese new year; the element stays.
    const ChineseCase cases[] = {
        {0.5f, 100, 2000, "Ratte", "M+"},
        {1.2f, 0, 2000, "Eber", "E-"},
        {0.5f, 100, 2023, "Eber", "W-"},
        {0.5f, 100, -1, "Drache", "M+"},
        {0.5f, 0, 1, "Drache", "M+"},
    };
    for (const ChineseCase& c : cases) {
        const ChineseYear y = chineseYear(c.phase, c.dayOfYear, c.year, 4);
        EXPECT_STREQ(yearAnimalName(y.animal, AnimalNames::SheepBoar), c.animal) << c.dayOfYear << "/" << c.year;
        EXPECT_STREQ(CHINESE_ELEMENTS[y.element], c.element) << c.dayOfYear << "/" << c.year;
    }
}

TEST(ChineseYear, FarBackTheSixtyYearCycleGoesOn) {
    for (int year = -32000; year < -61; year += 997) {
        const auto y = static_cast<int16_t>(year);
        for (int16_t day : {int16_t{0}, int16_t{100}}) {
            const ChineseYear a = chineseYear(0.5f, day, y, TIMES_PROFILE.dial.chineseOffset);
            const ChineseYear b = chineseYear(0.5f, day, static_cast<int16_t>(y + 60), TIMES_PROFILE.dial.chineseOffset);
            ASSERT_GE(a.animal, 0);
            ASSERT_LE(a.animal, 11);
            ASSERT_GE(a.element, 0);
            ASSERT_LE(a.element, 9);
            EXPECT_EQ(a.animal, b.animal) << year;
            EXPECT_EQ(a.element, b.element) << year;
        }
    }
}

TEST(ElementColour, ByTheElementOfTheRegion) {
    const int expected[12] = {12, 6, 11, 2, 12, 6, 11, 2, 12, 6, 11, 2};
    for (int16_t r = 0; r < 12; ++r) EXPECT_EQ(elementColour(r), expected[r]) << r;
}

struct LabelCase {
    FloatPoint body;
    int x, y;   // where the name is centred
};

TEST(LabelAt, StandsAboveTheBodyInsideTheDialArea) {
    const LabelCase cases[] = {
        {{630.0f, 300.0f}, 607, 273},
        {{400.0f, 40.0f}, 400, 36},
        {{100.0f, 600.0f}, 194, 463},
        {{194.0f, 300.0f}, 194, 273},
        {{150.0f, 300.0f}, 194, 273},
        {{300.7f, 200.9f}, 300, 173},
    };
    for (const LabelCase& c : cases) {
        plat::Surface s;
        labelAt(s, "Waage", c.body, 14);
        const dialtest::TextStyle style{5, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE};
        EXPECT_GT(textMatch(s, c.x, c.y - 1, "Waage", style, 14), 0.9) << c.body.x;
        // The black shadow is drawn first and shows one pixel right and down where the
        // coloured pass leaves it; the coloured pass is on top.
        EXPECT_GT(textMatch(s, c.x, c.y - 1, "Waage", style, 14), textMatch(s, c.x + 1, c.y, "Waage", style, 14));
    }
}

TEST(ZodiacNamesAtBodies, OneWhiteNameBetweenBodiesInTheSameRegion) {
    const dialtest::TextStyle style{5, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE};
    plat::Surface apart;
    zodiacNamesAtBodies(apart, 3, 5, {300, 200}, {500, 300});
    EXPECT_GT(textMatch(apart, 300, 172, "Krebs", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(apart, 500, 272, "Jungfrau", style, 11), dialtest::SHOWN);

    plat::Surface together;
    zodiacNamesAtBodies(together, 4, 4, {300, 200}, {500, 300});
    EXPECT_GT(textMatch(together, 400, 222, "Löwe", style, 15), dialtest::SHOWN);
    EXPECT_EQ(countColour(together, 14, 0, 0, 639, 479), 0);
    EXPECT_EQ(countColour(together, 11, 0, 0, 639, 479), 0);
}

TEST(SectorBand, ThickArcsFromStartCounterclockwiseToEndOnlyForFoundCrossings) {
    const DialPoint c{400, 282};
    plat::Surface none;
    sectorBand(none, c, 1, 330.0, 180.0, 45, 169, 9, 1);
    sectorBand(none, c, 0, 330.0, 180.0, 45, 169, 9, 1);
    EXPECT_EQ(countColour(none, 9, 0, 0, 639, 479), 0);

    plat::Surface s;
    sectorBand(s, c, 446, 330.9, 180.2, 45, 169, 9, 1);
    EXPECT_EQ(s.lineThickness(), plat::NORMAL_WIDTH);
    for (double a : {331.0, 0.0, 45.0, 90.0, 135.0, 179.0}) {
        for (int r : {45, 100, 169}) EXPECT_EQ(dialtest::colourOnDial(s, a, r), 9) << a << " " << r;
    }
    for (double a : {185.0, 270.0, 325.0}) EXPECT_EQ(dialtest::colourOnDial(s, a, 100), 0) << a;
    // The band is solid between its radii: the thick arcs overlap.
    EXPECT_EQ(countColour(s, 0, 399, 113, 401, 237), 0);
    EXPECT_EQ(s.pixel(400, 282 - 30), 0);
    EXPECT_EQ(s.pixel(400, 282 - 175), 0);
}

// The band as the thick arcs themselves draw it.
plat::Surface bandOfArcs(int start, int end, int first, int last, int step) {
    plat::Surface s;
    s.setColour(9);
    s.setLineThickness(plat::THICK_WIDTH);
    for (int r = first; r <= last; r += step) s.arc(400, 282, start, end, r);
    return s;
}

TEST(SectorBand, FilledBandIsThePictureOfItsThickArcs) {
    const int ends[][2] = {{325, 213}, {226, 312}, {0, 90}, {45, 46}, {300, 120}, {10, 370}, {91, 89}, {-200, 540}};
    for (const auto& e : ends) {
        const plat::Surface arcs = bandOfArcs(e[0], e[1], 45, 169, 1);
        plat::Surface band;
        band.setFillStyle(plat::FillPattern::CloseDot, 3);
        sectorBand(band, {400, 282}, EVENTS_FOUND, e[0], e[1], 45, 169, 9, 1);
        EXPECT_EQ(band.fillPattern(), plat::FillPattern::CloseDot);
        EXPECT_EQ(band.fillColour(), 3);
        int both = 0, differ = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool a = arcs.pixel(x, y) == 9, b = band.pixel(x, y) == 9;
                both += a && b;
                differ += a != b;
            }
        }
        // Only single pixels along the edges differ, out of up to 85000.
        EXPECT_GT(both, 500) << e[0] << ".." << e[1];
        EXPECT_LT(differ, 170) << e[0] << ".." << e[1];
    }
    // With wider steps the arcs stand apart.
    plat::Surface apart;
    sectorBand(apart, {400, 282}, EVENTS_FOUND, 0.0, 90.0, 45, 169, 9, 6);
    const plat::Surface arcs = bandOfArcs(0, 90, 45, 169, 6);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(apart.pixel(x, y), arcs.pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(dialtest::colourOnDial(apart, 45.0, 48), 0);
}

// Angles many turns out (a longitude of 1e10 puts them there) draw as the same angles within
// the first turn, and angles of normal use exactly as they are.
TEST(SectorBand, AnglesManyTurnsOutDrawAsTheirAngleInTheFirstTurn) {
    const double turns = 360.0 * 1e12;
    for (const int step : {1, 6}) {
        plat::Surface near, far;
        sectorBand(near, {400, 282}, EVENTS_FOUND, 10.5, -60.25, 45, 169, 9, step);
        sectorBand(far, {400, 282}, EVENTS_FOUND, 10.5 + turns, -60.25 - turns, 45, 169, 9, step);
        EXPECT_EQ(countColour(far, 9, 0, 0, 639, 479), countColour(near, 9, 0, 0, 639, 479)) << step;
        EXPECT_GT(countColour(far, 9, 0, 0, 639, 479), 1000);
    }
    plat::Surface near, far;
    moonArc(near, {400, 282}, EVENTS_FOUND, 30.0, 300.5, -120.5, 144);
    moonArc(far, {400, 282}, EVENTS_FOUND, 30.0, 300.5 + turns, -120.5 - turns, 144);
    EXPECT_EQ(countColour(far, 3, 0, 0, 639, 479), countColour(near, 3, 0, 0, 639, 479));
    EXPECT_GT(countColour(far, 3, 0, 0, 639, 479), 100);
}

TEST(WedgeHand, PointsAlongItsAngleAndWidensTowardTheCentre) {
    plat::Surface s;
    wedgeHand(s, {400, 282}, 810.0, 171);   // straight up
    for (int y = 113; y <= 282; y += 10) EXPECT_EQ(s.pixel(400, y), 4) << y;
    int left = 0, right = 0;
    for (int y = 120; y <= 282; ++y) {
        left += countColour(s, 4, 0, y, 399, y);
        right += countColour(s, 4, 401, y, 639, y);
    }
    // Nine lines fan out to the left of straight down, ten to the right.
    EXPECT_GT(left, 500);
    EXPECT_NEAR(right, left * 10 / 9, left / 20);
    // About 55 pixels wide near the centre, a point at the tip, nothing beyond the centre.
    EXPECT_GE(countColour(s, 4, 370, 270, 430, 270), 18);
    EXPECT_EQ(countColour(s, 4, 0, 270, 369, 270) + countColour(s, 4, 431, 270, 639, 270), 0);
    EXPECT_LE(countColour(s, 4, 0, 115, 639, 115), 3);
    EXPECT_EQ(countColour(s, 4, 0, 284, 639, 479), 0);
}

TEST(MoonArc, ArcAndLetterOnlyWhenTheMoonRisesOrSets) {
    const DialPoint c{400, 282};
    for (int16_t flag : {int16_t{0}, int16_t{1}}) {
        plat::Surface s;
        moonArc(s, c, flag, 90.0, 300.0, 120.0, 144);
        EXPECT_EQ(countColour(s, 3, 0, 0, 639, 479) + countColour(s, 11, 0, 0, 639, 479), 0);
    }
    plat::Surface s;
    moonArc(s, c, EVENTS_FOUND, 30.0, 300.0, 120.0, 144);
    for (double a : {301.0, 330.0, 0.0, 60.0, 119.0}) EXPECT_TRUE(dialtest::colourNear(s, a, 144, 3)) << a;
    // Nothing on the part of the day the Moon is down (120 to 300 degrees).
    for (int a = 125; a <= 295; a += 5) EXPECT_FALSE(dialtest::colourNear(s, a, 144, 3)) << a;
    const DialPoint m = pointOnDial(c, 30.0, 144);
    EXPECT_GT(textMatch(s, m.x, m.y, "M", {4, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE}, 11), dialtest::SHOWN);
}

TEST(HourRing, NumeralNStandsAtTheDirectionOfZoneTimeN) {
    const dialtest::TextStyle style{4, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE};
    for (float lmtShift : {0.0f, 0.5f, -1.536f}) {
        plat::Surface s;
        hourRing(s, {400, 282}, lmtShift);
        for (int n : {1, 6, 12, 18, 24}) {
            const DialPoint p = pointOnDial({400, 282}, 630.0 - 15.0 * (n + lmtShift), 172);
            EXPECT_GT(textMatch(s, p.x + 1, p.y, std::to_string(n), style, 11), dialtest::SHOWN) << n << " " << lmtShift;
        }
    }
    // With lmtShift 0.5 the 12 stands 7.5 degrees clockwise of the top.
    plat::Surface s;
    hourRing(s, {400, 282}, 0.5f);
    const DialPoint p = pointOnDial({400, 282}, 82.5, 172);
    EXPECT_GT(textMatch(s, p.x + 1, p.y, "12", style, 11), dialtest::SHOWN);
}

TEST(DigitalClock, LeadingZerosOneDigitLeftAndYellowOverBlack) {
    const dialtest::TextStyle style = dialtest::CLOCK;
    plat::Surface s;
    digitalClock(s, 400, 272, 7, 5);
    EXPECT_GT(textMatch(s, 396, 282, "7", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(s, 378, 282, "0", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(s, 447, 282, "5", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(s, 429, 282, "0", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(s, 415, 280, ":", style, 14), dialtest::SHOWN);

    plat::Surface t;
    digitalClock(t, 400, 272, 23, 59);
    EXPECT_GT(textMatch(t, 396, 282, "23", style, 14), dialtest::SHOWN);
    EXPECT_GT(textMatch(t, 447, 282, "59", style, 14), dialtest::SHOWN);
}

}  // namespace
}  // namespace ziru
