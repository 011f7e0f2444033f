// The Weather dial drawn from real day computations: the two zodiac modes with their edges and
// titles, the labels' case by the horizon, the bodies, the ring, the gauge through the cycle;
// the pictures of the cases go to the test output.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/dial/bodies_now.h"
#include "core/dial/zodiac_wheel.h"
#include "dial/dial_support.h"
#include "wetter/weather_dial.h"
#include "wetter/weather_profile.h"
#include "wetter/weather_ring.h"
#include "wetter/weather_rules.h"

namespace {

using namespace dialtest;
using ziru::WEATHER_PROFILE;

constexpr int CX = 402, CY = 239;
const TextStyle LABEL{4, C, C};
const TextStyle NUMERAL{6, C, C};
const TextStyle TIME{7, R, C};
const TextStyle MARK{6, C, C, plat::TextDir::Vertical};

struct DrawnWeather {
    ClockState st;
    ziru::WeatherDial dial;
    plat::Surface s;

    explicit DrawnWeather(const ClockState& state) : st(state) {
        dial.useProfile(WEATHER_PROFILE);
        dial.dayValues(st);
        dial.draw(st, s);
    }
    // The bodies the drawing placed.
    ziru::WheelBodies bodies() const { return ziru::wheelBodies(st, ziru::bodiesNow(st, WEATHER_PROFILE)); }
};

ClockState weatherAt(const Place& place, const PcDateTime& pc, ziru::ZodiacMode zodiacMode = ziru::ZodiacMode::Constellations) {
    return stateAt(place, pc, WEATHER_PROFILE, zodiacMode);
}

const ziru::ZodiacSector* sectorsOf(const ClockState& st) {
    return st.zodiacMode == ziru::ZodiacMode::Constellations ? ziru::CONSTELLATION_SECTORS : ziru::SIGN_SECTORS;
}

ziru::WheelBodies bodiesOf(const ClockState& st) {
    return ziru::wheelBodies(st, ziru::bodiesNow(st, WEATHER_PROFILE));
}

// The distance cycle the gauge shows for the state.
ziru::DistanceCycle cycleOf(const ClockState& st) {
    const ziru::WheelBodies b = bodiesOf(st);
    return ziru::distanceCycle(ziru::mjdFromDate(st.displayDate, st.localMeanTime), b.moonAngle - b.sunAngle);
}

ziru::SectorPlace placeOf(const ClockState& st, const ziru::ZodiacSector& sector) {
    const ziru::WheelBodies b = bodiesOf(st);
    return ziru::sectorPlace(st, b.siderealTime, ziru::wheelOffset(st.dayOfYear, st.localMeanTime),
                             sector);
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The sector's label: at P(96, start + half), 2 px higher, upper case above the horizon.
struct Label {
    plat::Point at;
    std::string text, otherCase;
    int colour;
};
Label labelOf(const ClockState& st, const ziru::ZodiacSector& sector) {
    const ziru::SectorPlace p = placeOf(st, sector);
    const plat::Point at = plat::arcPoint(CX, CY, static_cast<int>(p.start + p.half), 96);
    const std::string upper = sector.code, lower = lowerCase(upper);
    return {{at.x, at.y - 2},
            p.altitude >= 0 ? upper : lower,
            p.altitude >= 0 ? lower : upper,
            ziru::WEATHER_WHEEL.elementColours[sector.index % 4]};
}

void expectLabels(const DrawnWeather& d) {
    for (int i = 0; i < 12; ++i) {
        const Label l = labelOf(d.st, sectorsOf(d.st)[i]);
        EXPECT_GT(textMatch(d.s, l.at.x, l.at.y, l.text, LABEL, l.colour), SHOWN) << l.text;
        EXPECT_LT(textMatch(d.s, l.at.x, l.at.y, l.otherCase, LABEL, l.colour), NOT_SHOWN) << l.text;
    }
}

// Whether the grey edge line passes within a pixel of radius r at the angle (whole degrees).
bool edgeAt(const plat::Surface& s, int angle, int r) {
    const plat::Point p = plat::arcPoint(CX, CY, angle, r);
    return countColour(s, 7, p.x - 1, p.y - 1, p.x + 1, p.y + 1) > 0;
}

TEST(WeatherDial, StartsWithTheConstellationsOnTheirEdges) {
    const DrawnWeather d(weatherAt(KOELN, {2026, 12, 24, 9, 5, 0, 0}));
    savePicture(d.s, "weather_koeln_2026-12-24_0905_constellations");
    ASSERT_EQ(d.st.zodiacMode, ziru::ZodiacMode::Constellations);
    EXPECT_GT(textMatch(d.s, 82, 447, "Wahre Sternbilder", {5, C, C}, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 82, 467, "[s] <- ASTROLOGIE -> [s]", LABEL, 15), SHOWN);
    expectLabels(d);
    int onEdge = 0, beside = 0;
    for (int i = 0; i < 12; ++i) {
        const ziru::SectorPlace p = placeOf(d.st, ziru::CONSTELLATION_SECTORS[i]);
        onEdge += edgeAt(d.s, p.start, 150) && edgeAt(d.s, p.start, 190);
        beside += edgeAt(d.s, p.start + 1, 190) && !edgeAt(d.s, p.start, 190);
    }
    EXPECT_EQ(onEdge, 12);
    EXPECT_EQ(beside, 0);
}

TEST(WeatherDial, SignModeEdgesStandOneDegreeCounterclockwise) {
    const DrawnWeather d(weatherAt(KOELN, {2026, 12, 24, 9, 5, 0, 0}, ziru::ZodiacMode::Signs));
    savePicture(d.s, "weather_koeln_2026-12-24_0905_signs");
    EXPECT_GT(textMatch(d.s, 82, 447, "Sternzeichen", {5, C, C}, 11), SHOWN);
    expectLabels(d);
    for (int i = 0; i < 12; ++i) {
        const ziru::SectorPlace p = placeOf(d.st, ziru::SIGN_SECTORS[i]);
        // From the ring's inner edge to the inner disc, at start + 1 and not at the start.
        EXPECT_TRUE(edgeAt(d.s, p.start + 1, 200)) << i;
        EXPECT_TRUE(edgeAt(d.s, p.start + 1, 115)) << i;
        EXPECT_FALSE(edgeAt(d.s, p.start - 1, 190)) << i;
    }
    // No fan and no legend of the People wheel.
    EXPECT_EQ(countColour(d.s, 15, CX - 30, CY - 60, CX - 20, CY + 60), 0);
}

// The first minute from the given one at which the middle of the sector has crossed the horizon.
PcDateTime firstMinuteAcross(const Place& place, PcDateTime t, const ziru::ZodiacSector& sector,
                             ClockState* before, ClockState* after) {
    *before = weatherAt(place, t);
    const bool up = placeOf(*before, sector).altitude >= 0;
    for (int i = 0; i < 24 * 60; ++i) {
        PcDateTime next = t;
        const int m = t.hour * 60 + t.minute + 1;
        next.hour = static_cast<int16_t>(m / 60);
        next.minute = static_cast<int16_t>(m % 60);
        *after = *before;
        ziru::tick(*after, WEATHER_PROFILE, next);
        if ((placeOf(*after, sector).altitude >= 0) != up) return next;
        *before = *after;
        t = next;
    }
    ADD_FAILURE() << "no crossing";
    return t;
}

TEST(WeatherDial, LabelTurnsToUpperCaseAtTheRedrawAfterItsMiddleRises) {
    const ziru::ZodiacSector& psc = ziru::CONSTELLATION_SECTORS[0];
    ASSERT_STREQ(psc.code, "PSC");
    ClockState before, after;
    const PcDateTime at = firstMinuteAcross(KOELN, {2026, 12, 24, 6, 0, 0, 0}, psc, &before, &after);
    ASSERT_LT(placeOf(before, psc).altitude, 0);
    ASSERT_GE(placeOf(after, psc).altitude, 0);
    const DrawnWeather below(before), above(after);
    savePicture(below.s, "weather_psc_below");
    savePicture(above.s, "weather_psc_above");
    const Label l0 = labelOf(before, psc), l1 = labelOf(after, psc);
    EXPECT_GT(textMatch(below.s, l0.at.x, l0.at.y, "psc", LABEL, 10), SHOWN);
    EXPECT_GT(textMatch(above.s, l1.at.x, l1.at.y, "PSC", LABEL, 10), SHOWN);
    EXPECT_LT(textMatch(above.s, l1.at.x, l1.at.y, "psc", LABEL, 10), NOT_SHOWN);
    EXPECT_GT(at.hour, 6);
}

TEST(WeatherDial, BodiesRingAndTexts) {
    ClockState st = weatherAt(KOELN, {2026, 12, 24, 9, 5, 0, 0});
    st.anniversaryToday = 1;
    const DrawnWeather d(st);
    const ziru::WheelBodies b = d.bodies();
    // Sun yellow at radius 176, Moon white at 142, each a disc of radius 16.
    const plat::Point sun = plat::arcPoint(CX, CY, static_cast<int>(b.sunAngle), 176);
    const plat::Point moon = plat::arcPoint(CX, CY, static_cast<int>(b.moonAngle), 142);
    EXPECT_GT(countColour(d.s, 14, sun.x - 5, sun.y - 5, sun.x + 5, sun.y + 5), 90);
    EXPECT_GT(countColour(d.s, 15, moon.x - 5, moon.y - 5, moon.x + 5, moon.y + 5), 90);
    // The hand: red from radius 208 to 230, and no white Sun band on the ring.
    for (const int r : {210, 219, 228}) {
        const plat::Point hand = plat::arcPoint(CX, CY, static_cast<int>(b.sunAngle), r);
        EXPECT_GT(countColour(d.s, 4, hand.x - 1, hand.y - 1, hand.x + 1, hand.y + 1), 0) << r;
    }
    EXPECT_EQ(countOnRingAround(d.s, {CX, CY}, 15, 211, 229), 0);
    // The inner disc black with a dark grey rim; the screen light blue; the frame magenta.
    EXPECT_EQ(d.s.pixel(CX + 100, CY), 0);
    EXPECT_EQ(d.s.pixel(CX + 106, CY), 8);
    EXPECT_EQ(d.s.pixel(600, 470), 9);
    EXPECT_EQ(d.s.pixel(0, 300), 5);
    EXPECT_EQ(d.s.pixel(639, 10), 5);
    // 9:05 right-aligned at 71 and 105, the date line, the place, the mark, the year animal.
    EXPECT_GT(textMatch(d.s, 71, 54, "09", TIME, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 105, 54, "05", TIME, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 5, 34, "Donnerstag", {5, L, B}, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 122, 34, "Dezember", {5, L, B}, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 5, 12, "Köln", {5, L, B}, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, 250, 34, "[m]", {5, L, B}, 11), SHOWN);
    EXPECT_GT(textMatch(d.s, CX, 160, "Pferd", LABEL, 5), SHOWN);   // 2026
    EXPECT_GT(textMatch(d.s, 80, 85, "Astrometeorologie", {4, C, B}, 7), SHOWN);
    // Numerals in black around a centre 2 px above the dial's: 12 at local mean noon's place.
    for (const int k : {3, 12, 18, 24}) {
        const plat::Point p = plat::arcPoint(CX, CY - 2, static_cast<int>(ziru::dialAngle(k, d.st.civil.lmtShift)), 220);
        EXPECT_GT(textMatch(d.s, p.x, p.y, std::to_string(k), NUMERAL, 0), SHOWN) << k;
    }
}

// The state with the drawn instant moved to a given position in the anomalistic month.
ClockState atCyclePosition(ClockState st, double position) {
    const double dayStart = ziru::mjdFromDate(st.displayDate, 0.0);
    const double cycles = std::floor((dayStart + 2400021.2) / 27.55455);
    double mjd = (cycles + position) * 27.55455 - 2400021.2;
    if (mjd < dayStart) mjd += 27.55455;
    st.displayDate = ziru::dateFromMjd(std::floor(mjd)).date;
    st.localMeanTime = static_cast<float>((mjd - std::floor(mjd)) * 24.0);
    return st;
}

TEST(WeatherDial, GaugeAtPerigeeAndJustAfterApogee) {
    const ClockState base = weatherAt(KOELN, {2026, 12, 24, 9, 5, 0, 0});
    // Perigee: the group at its lowest (d = 100), the disc carries ")". (A hair after the
    // perigee, so that the local mean time's float steps cannot land just before it.)
    ClockState st = atCyclePosition(base, 5e-9);
    ziru::DistanceCycle c = cycleOf(st);
    ASSERT_EQ(c.depth, 100.0f);
    ASSERT_STREQ(c.sapSymbol, ")");
    const DrawnWeather perigee(st);
    savePicture(perigee.s, "weather_gauge_dial_perigee");
    EXPECT_GT(textMatch(perigee.s, CX - 80 + 76, CY - 60 + 3 + 100, ")", MARK, 1), SHOWN);
    EXPECT_EQ(perigee.s.pixel(CX + 6, CY - 60 + 1 + 100), 7);
    // Just after apogee: the group at the top (d = 0), the disc carries "(".
    st = atCyclePosition(base, 0.5004);
    c = cycleOf(st);
    ASSERT_EQ(c.depth, 0.0f);
    ASSERT_STREQ(c.sapSymbol, "(");
    const DrawnWeather apogee(st);
    savePicture(apogee.s, "weather_gauge_dial_after_apogee");
    EXPECT_GT(textMatch(apogee.s, CX - 80 + 76, CY - 60 + 3, "(", MARK, 1), SHOWN);
    EXPECT_EQ(apogee.s.pixel(CX + 6, CY - 60 + 1), 7);
    // The pointer stands at the Moon's phase.
    const int px = static_cast<int>(st.dialCentreX - 80 + 8 + c.phaseOffset);
    EXPECT_GT(textMatch(apogee.s, px, CY - 60 + 24, ">", MARK, 11), SHOWN);
}

}  // namespace
