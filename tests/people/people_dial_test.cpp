// The People dial drawn from real day computations: the houses and the legend by mode, the
// Sun's hand and the numerals, the wheel's turn, the Moon's place by its phase and the label
// colours; the pictures of the cases go to the test output.
#include <gtest/gtest.h>

#include <string>

#include "menschen/houses.h"
#include "people/people_support.h"

namespace {

using dialtest::NOT_SHOWN;
using dialtest::SHOWN;
using dialtest::textMatch;
using namespace peopletest;
using ziru::CONSTELLATION_SECTORS;
using ziru::SIGN_SECTORS;
using ziru::ZodiacMode;

constexpr int HOUSE_LINE = 5, ASCENDANT = 11, LEGEND_WHITE = 15, EDGE_GREY = 7, HAND = 4;
constexpr int MOON_MARKER = 11, SUN_LABEL = 14, MOON_LABEL = 11, GREY_LABEL = 7, HIGHLIGHT = 9;

// "ASZENDENT" and the last of the ">" copies, each one pixel up and left of its shadow.
double ascendantShown(const plat::Surface& s) { return textMatch(s, 226, 241, "ASZENDENT", SMALL, ASCENDANT); }
double pointerShown(const plat::Surface& s) { return textMatch(s, 262 + 15 - 1, 241, ">", SMALL, ASCENDANT); }

TEST(PeopleDial, SignModeShowsTheHousesAndTheAscendant) {
    DrawnPeople d(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, ZodiacMode::Signs);
    dialtest::savePicture(d.s, "people_signs_koeln_2000-06-21_1400");
    for (int i = 0; i < 12; ++i) {
        const plat::Point name = onDial(30 * i + 15, 160);
        EXPECT_GT(textMatch(d.s, name.x, name.y, ziru::HOUSE_NAMES[i], SMALL, 1), SHOWN) << i;
        EXPECT_GT(colourNear(d.s, onDial(30 * i, 150), HOUSE_LINE), 0) << i;
        // On the left bar "ASZENDENT" covers the line of the first house.
        if (i != 6) {
            EXPECT_GT(colourNear(d.s, onDial(30 * i, 200), HOUSE_LINE), 0) << i;
        }
    }
    // Under the inner disc and the ring the lines do not show.
    EXPECT_EQ(countOnRing(d.s, HOUSE_LINE, 0, 100), 0);
    EXPECT_EQ(countOnRing(d.s, HOUSE_LINE, 214, 232), 0);
    EXPECT_GT(ascendantShown(d.s), SHOWN);
    EXPECT_GT(pointerShown(d.s), SHOWN);
    EXPECT_TRUE(textMatch(d.s, 79, 443, "S t e r n z e i c h e n", SMALL, 11) > SHOWN);
    EXPECT_GT(textMatch(d.s, 7, 476, "[s] -> Zeichenerklärung und wahre Sternbildbereiche", LEGEND, 7), SHOWN);
    // No legend in this mode.
    EXPECT_LT(textMatch(d.s, 372, 189, "ARI  Widder", LEGEND, LEGEND_WHITE), NOT_SHOWN);
}

TEST(PeopleDial, ConstellationModeShowsTheLegendAndEdgesButNoHouses) {
    DrawnPeople d(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, ZodiacMode::Constellations);
    dialtest::savePicture(d.s, "people_constellations_koeln_2000-06-21_1400");
    EXPECT_EQ(countOnRing(d.s, HOUSE_LINE, 0, 232), 0);
    EXPECT_LT(ascendantShown(d.s), NOT_SHOWN);
    EXPECT_GT(pointerShown(d.s), SHOWN);
    const char* legend[12] = {"ARI  Widder",   "TAU  Stier",    "GEM  Zwillinge", "CNC  Krebs",
                              "LEO  Löwe",     "VIR  Jungfrau", "LIB  Waage",     "SCO  Skorpion",
                              "SAG  Schütze",  "CAP  Steinbock", "AQR  Wassermann", "PSC  Fische"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_GT(textMatch(d.s, 372, 189 + 10 * i, legend[i], LEGEND, LEGEND_WHITE), SHOWN) << legend[i];
    }
    for (const ziru::ZodiacSector& z : CONSTELLATION_SECTORS) {
        const int16_t start = d.place(z).start;
        EXPECT_GT(colourNear(d.s, onDial(start, 150), EDGE_GREY), 0) << z.code;
        EXPECT_GT(colourNear(d.s, onDial(start, 200), EDGE_GREY), 0) << z.code;
    }
    EXPECT_TRUE(textMatch(d.s, 79, 443, "S t e r n b i l d e r", SMALL, 11) > SHOWN);
    EXPECT_GT(textMatch(d.s, 7, 476, "[s] -> Astrologische Häusereinteilung", LEGEND, 7), SHOWN);
}

// The hand runs from radius 205 to 230 at x = 402; the numerals' baselines lie near y = 21.
void expectHandStraightUp(const plat::Surface& s) {
    for (int y = 23; y <= 33; ++y) EXPECT_EQ(s.pixel(CX, y), HAND) << y;
    EXPECT_NE(s.pixel(CX - 4, 28), HAND);
    EXPECT_NE(s.pixel(CX + 4, 28), HAND);
}

TEST(PeopleDial, SunHandStraightUpAtLocalMeanNoonWhateverTheZone) {
    struct Case {
        ziru::Place place;
        plat::PcDateTime meanNoon;   // zone time of local mean noon in January
        float lmtShift;
    };
    const Case cases[] = {
        {{"Ost", -7.5f, 45.0f, 1, 1}, {2001, 1, 15, 12, 30, 0, 0}, -0.5f},
        {{"West", 45.0f, -20.0f, -2, -2}, {2001, 1, 15, 13, 0, 0, 0}, -1.0f},
        {{"Fern", -120.0f, 30.0f, 7, 7}, {2001, 1, 15, 11, 0, 0, 0}, 1.0f},
        {{"Null", 0.0f, 51.0f, 0, 0}, {2001, 1, 15, 12, 0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.name);
        DrawnPeople d(c.place, c.meanNoon, ZodiacMode::Signs);
        ASSERT_FLOAT_EQ(d.st.civil.lmtShift, c.lmtShift);
        ASSERT_NEAR(d.st.localMeanTime, 12.0f, 1e-4f);
        expectHandStraightUp(d.s);
        // Numeral 12 stands at the dial angle of 12 h civil time, around (cx, cy + 2).
        const plat::Point twelve = plat::arcPoint(CX, CY + 2, static_cast<int>(ziru::dialAngle(12.0f, c.lmtShift)), 220);
        EXPECT_GT(textMatch(d.s, twelve.x, twelve.y, "12", SMALL, 0), SHOWN);
        if (c.lmtShift == -0.5f) {
            dialtest::savePicture(d.s, "people_mean_noon_shift_-0.5h");
            EXPECT_EQ(twelve.x, plat::arcPoint(CX, CY + 2, 97, 220).x);   // 7.5 degrees left of the top
        }
    }
}

TEST(PeopleDial, AriesStartsAtTheTopOnTheEquinoxAtMeanNoon) {
    DrawnPeople d(GREENWICH, {2001, 3, 21, 12, 0, 0, 0}, ZodiacMode::Signs);
    dialtest::savePicture(d.s, "people_equinox_mean_noon");
    const ziru::ZodiacSector& ari = SIGN_SECTORS[11];
    const ziru::SectorPlace p = d.place(ari);
    EXPECT_NEAR(angleBetween(90.0, p.start), 0.0, 2.0);
    // The ARI fan (light red) left of the top, the PSC fan (light green) right of it.
    EXPECT_GT(colourNear(d.s, onDial(p.start + 15 - 10, 100), 12, 2), 0);
    EXPECT_GT(colourNear(d.s, onDial(p.start - 15 + 10, 100), 10, 2), 0);
    // The Sun has just entered the sign: its label is the Sun's.
    ASSERT_EQ(d.bodies().sunRegion, ari.index);
    const plat::Point label = onDial(p.start + p.half, 106);
    EXPECT_DOUBLE_EQ(textMatch(d.s, label.x, label.y + 1, "ARI", CODE, SUN_LABEL), 1.0);

    // An hour later 15 degrees clockwise; a day later about one degree.
    DrawnPeople hour(GREENWICH, {2001, 3, 21, 13, 0, 0, 0}, ZodiacMode::Signs);
    EXPECT_NEAR(angleBetween(p.start, hour.place(ari).start), -15.0, 1.0);
    DrawnPeople day(GREENWICH, {2001, 3, 22, 12, 0, 0, 0}, ZodiacMode::Signs);
    EXPECT_NEAR(angleBetween(p.start, day.place(ari).start), -1.0, 1.0);
}

TEST(PeopleDial, TheMoonOnTheSunsHandAtNewMoonOppositeAtFullMoon) {
    struct Case {
        const char* name;
        plat::PcDateTime instant;   // UT
        double elongation;          // degrees
    };
    const Case cases[] = {
        {"new_moon_2000-01-06", {2000, 1, 6, 18, 14, 0, 0}, 0.0},
        {"full_moon_2000-01-21", {2000, 1, 21, 4, 40, 0, 0}, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnPeople d(GREENWICH, c.instant, ZodiacMode::Signs);
        dialtest::savePicture(d.s, std::string("people_") + c.name);
        const ziru::WheelBodies b = d.bodies();
        EXPECT_NEAR(std::abs(angleBetween(b.sunAngle + c.elongation, b.moonAngle)), 0.0, 4.0);
        EXPECT_GT(colourNear(d.s, onDial(b.sunAngle + c.elongation, 142), MOON_MARKER, 2), 10);
        EXPECT_EQ(colourNear(d.s, onDial(b.sunAngle + c.elongation + 90, 142), MOON_MARKER, 2), 0);
    }
}

// The label of a sector: its code in font 0 at P(106, start + half), one pixel lower.
double labelIn(const DrawnPeople& d, const ziru::ZodiacSector& z, int colour) {
    const ziru::SectorPlace p = d.place(z);
    const plat::Point at = onDial(static_cast<int>(p.start + p.half), 106);
    return textMatch(d.s, at.x, at.y + 1, z.code, CODE, colour);
}

TEST(PeopleDial, TheSunsLabelYellowOnLightBlueWhenTheMoonSharesItsRegion) {
    DrawnPeople d(GREENWICH, {2000, 1, 6, 18, 14, 0, 0}, ZodiacMode::Signs);
    const ziru::WheelBodies b = d.bodies();
    ASSERT_EQ(b.sunRegion, b.moonRegion);
    for (const ziru::ZodiacSector& z : SIGN_SECTORS) {
        if (z.index != b.sunRegion) {
            // In sign mode the altitude does not colour a label.
            EXPECT_DOUBLE_EQ(labelIn(d, z, GREY_LABEL), 1.0) << z.code;
            continue;
        }
        EXPECT_DOUBLE_EQ(labelIn(d, z, SUN_LABEL), 1.0) << z.code;
        const ziru::SectorPlace p = d.place(z);
        const plat::Point at = onDial(static_cast<int>(p.start + p.half), 106);
        EXPECT_EQ(d.s.pixel(at.x - 14, at.y), HIGHLIGHT);
        EXPECT_EQ(d.s.pixel(at.x + 14, at.y), HIGHLIGHT);
        EXPECT_EQ(d.s.pixel(at.x, at.y - 12), HIGHLIGHT);
    }
}

TEST(PeopleDial, ConstellationLabelsInTheSectorColourAboveTheHorizon) {
    DrawnPeople d(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, ZodiacMode::Constellations);
    const ziru::WheelBodies b = d.bodies();
    ASSERT_NE(b.sunRegion, b.moonRegion);
    int up = 0, down = 0;
    for (const ziru::ZodiacSector& z : CONSTELLATION_SECTORS) {
        int expected = d.place(z).altitude >= 0 ? ziru::PEOPLE_WHEEL.elementColours[z.index % 4] : GREY_LABEL;
        if (z.index == b.moonRegion) expected = MOON_LABEL;
        if (z.index == b.sunRegion) expected = SUN_LABEL;
        if (z.index != b.moonRegion && z.index != b.sunRegion) (d.place(z).altitude >= 0 ? up : down) += 1;
        EXPECT_DOUBLE_EQ(labelIn(d, z, expected), 1.0) << z.code;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
}

// The day arcs of the ring show what holds all day where the Sun or its twilight crosses no
// threshold: all day in polar day, all night in deep polar night, the twilight arc alone in
// the night when only twilight comes, day and twilight without night in the bright nights.
TEST(PeopleDial, TheRingInPolarDayAndNight) {
    const ziru::Place north60{"60 Grad Nord", -25.0f, 60.2f, 2, 3};
    const ziru::Place north70{"70 Grad Nord", -19.0f, 70.0f, 1, 2};
    const ziru::Place north80{"80 Grad Nord", -15.0f, 80.0f, 1, 2};
    constexpr int DAY = 14, TWILIGHT = 12, NIGHT = 1;
    struct Case {
        const ziru::Place& place;
        int16_t month;
        bool day, twilight, night;
    } cases[] = {
        {north70, 6, true, false, false},
        {north80, 12, false, false, true},
        {north70, 12, false, true, true},
        {north60, 6, true, true, false},
        {dialtest::KOELN, 6, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.name + " " + std::to_string(c.month));
        DrawnPeople d(c.place, {2026, c.month, 21, 12, 0, 30, 0}, ZodiacMode::Signs);
        dialtest::savePicture(d.s, "people_ring_" + std::to_string(static_cast<int>(c.place.latitude)) + "_" +
                                       std::to_string(c.month));
        // Outside the ring's blue cross bars, which end at radius 210.
        const double r0 = 210.6, r1 = 212.4;
        const int ring = countOnRing(d.s, DAY, r0, r1) + countOnRing(d.s, TWILIGHT, r0, r1) + countOnRing(d.s, NIGHT, r0, r1);
        // The arcs cover the grey ring but for the hand and the gaps between arcs of whole radii.
        EXPECT_GT(ring, 0.9 * (countOnRing(d.s, 7, r0, r1) + ring));
        EXPECT_EQ(countOnRing(d.s, DAY, r0, r1) > ring / 50, c.day);
        EXPECT_EQ(countOnRing(d.s, TWILIGHT, r0, r1) > ring / 50, c.twilight);
        EXPECT_EQ(countOnRing(d.s, NIGHT, r0, r1) > ring / 50, c.night);
    }
}

}  // namespace
