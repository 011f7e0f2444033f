// The wheel's arithmetic and data: the sector tables, the dial and wheel angles, the polar
// points with their arc pieces, the shadow's side, the year region and the favourites' rows;
// the time box's leading zeros.
#include <gtest/gtest.h>

#include "core/dial/chinese_year.h"
#include "menschen/favourites_panel.h"
#include "people/people_support.h"

namespace ziru {
namespace {

using dialtest::NOT_SHOWN;
using dialtest::SHOWN;
using dialtest::textMatch;
using namespace peopletest;

constexpr double FULL_TURN = 360.0;

double raDegrees(const ZodiacSector& z) { return 15.0 * (z.raHours + z.raMinutes / 60.0); }

TEST(SectorTables, ColoursByElementInTheListedOrder) {
    // The colours as the tables list them, row by row.
    const int signColours[12] = {10, 11, 6, 12, 10, 11, 6, 12, 10, 11, 6, 12};
    const int constellationColours[12] = {10, 12, 6, 11, 10, 12, 6, 11, 10, 12, 6, 11};
    const char* signCodes[12] = {"PSC", "AQR", "CAP", "SGT", "SCO", "LIB", "VIR", "LEO", "CNC", "GEM", "TAU", "ARI"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(PEOPLE_WHEEL.elementColours[SIGN_SECTORS[i].index % 4], signColours[i]) << i;
        EXPECT_EQ(PEOPLE_WHEEL.elementColours[CONSTELLATION_SECTORS[i].index % 4], constellationColours[i]) << i;
        EXPECT_STREQ(SIGN_SECTORS[i].code, signCodes[i]);
        EXPECT_EQ(SIGN_SECTORS[i].index, 11 - i);
    }
}

TEST(SectorTables, SignsOfThirtyDegreesConstellationsEdgeToEdge) {
    float signs = 0, constellations = 0;
    for (int i = 0; i < 12; ++i) {
        signs += SIGN_SECTORS[i].width;
        constellations += CONSTELLATION_SECTORS[i].width;
        EXPECT_EQ(SIGN_SECTORS[i].width, 60.0f);
        EXPECT_DOUBLE_EQ(raDegrees(SIGN_SECTORS[i]), FULL_TURN - 30.0 * (i + 1));
        // Each constellation ends where the next begins, to the quarter degree of the table.
        const ZodiacSector& z = CONSTELLATION_SECTORS[i];
        const ZodiacSector& next = CONSTELLATION_SECTORS[(i + 1) % 12];
        const double end = std::fmod(raDegrees(z) + z.width / 2.0, FULL_TURN);
        EXPECT_LE(std::abs(angleBetween(end, raDegrees(next))), 0.25 + 1e-9) << z.code;
    }
    EXPECT_EQ(signs, 720.0f);
    EXPECT_EQ(constellations, 719.0f);
}

TEST(SectorTables, ConstellationWidthsOnTheWheel) {
    ClockState st = dialtest::stateAt(GREENWICH, {2000, 6, 21, 12, 0, 0, 0}, PEOPLE_PROFILE, ZodiacMode::Constellations);
    const double lst = localSiderealTime(mjdFromDate(st.displayDate, st.localMeanTime), 0.0);
    const double offset = wheelOffset(st.dayOfYear, st.localMeanTime);
    const SectorPlace psc = sectorPlace(st, lst, offset, CONSTELLATION_SECTORS[0]);
    EXPECT_EQ(psc.start, static_cast<int16_t>(offset + 15.0 * (23.0 + 11.0 / 60.0) + 15.0 * st.precessionOffset));
    EXPECT_FLOAT_EQ(2 * psc.half, 37.5f);
    float longest = 0, shortest = 360;
    const char *longestCode = "", *shortestCode = "";
    for (const ZodiacSector& z : CONSTELLATION_SECTORS) {
        const float w = 2 * sectorPlace(st, lst, offset, z).half;
        if (w > longest) longest = w, longestCode = z.code;
        if (w < shortest) shortest = w, shortestCode = z.code;
    }
    EXPECT_STREQ(longestCode, "VIR");
    EXPECT_FLOAT_EQ(longest, 43.5f);
    EXPECT_STREQ(shortestCode, "CNC");
    EXPECT_FLOAT_EQ(shortest, 21.5f);
    // Without the precession in sign mode.
    st.zodiacMode = ZodiacMode::Signs;
    EXPECT_EQ(sectorPlace(st, lst, offset, SIGN_SECTORS[11]).start, static_cast<int16_t>(offset));
}

TEST(DialAngles, MeanNoonAtTheTopAndTheWheelTurningClockwise) {
    struct Case {
        float t, lmtShift;
        double angle;
    };
    const Case cases[] = {
        {12.0f, 0.0f, 450.0},    // local mean noon at the top
        {12.5f, -0.5f, 450.0},   // whatever the zone
        {0.0f, 0.0f, 630.0},     // midnight at the bottom
        {6.0f, 0.0f, 540.0},     // 6 h on the left
        {18.0f, 0.0f, 360.0},    // 18 h on the right
        {12.0f, -0.5f, 457.5},   // numeral 12 with the shift of -0.5 h: 7.5 degrees left of the top
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(dialAngle(c.t, c.lmtShift), c.angle) << c.t << " " << c.lmtShift;

    EXPECT_DOUBLE_EQ(wheelOffset(0, 0.0f), 707.0);
    EXPECT_DOUBLE_EQ(wheelOffset(10, 5.0f) - wheelOffset(10, 6.0f), 15.0);
    EXPECT_NEAR(wheelOffset(100, 5.0f) - wheelOffset(101, 5.0f), 360.0 / 366.0, 1e-12);
}

TEST(PolarPoint, LeavesItsDegreeOfArcInTheColour) {
    plat::Surface s;
    const DialPoint p = polarPoint(s, {CX, CY}, 176, 810.7, 1);
    const plat::Point expected = plat::arcPoint(CX, CY, 810, 176);
    EXPECT_EQ(p.x, expected.x);
    EXPECT_EQ(p.y, expected.y);
    EXPECT_EQ(s.pixel(p.x, p.y), 1);
    const plat::Point end = plat::arcPoint(CX, CY, 811, 176);
    EXPECT_GT(colourNear(s, end, 1), 0);
    // One degree at radius 176 is about three pixels.
    const int arcPixels = dialtest::countColour(s, 1, 0, 0, s.maxX(), s.maxY());
    EXPECT_GE(arcPixels, 2);
    EXPECT_LE(arcPixels, 5);
    // Negative angles as the arcs take them, modulo 360.
    const DialPoint q = polarPoint(s, {CX, CY}, 100, -45.9, 7);
    const plat::Point q315 = plat::arcPoint(CX, CY, 315, 100);
    EXPECT_EQ(q.x, q315.x);
    EXPECT_EQ(q.y, q315.y);
}

TEST(ShadowText, OnTheSideTheStyleSays) {
    const TextStyle style{5, L, B};
    struct Case {
        ShadowSide side;
        float x, y;               // the point given
        int textX, textY;         // where the text must stand
        int shadowX, shadowY;     // and its black shadow
    };
    const Case cases[] = {
        {ShadowSide::BelowRight, 100, 100, 99, 99, 100, 100},
        {ShadowSide::AboveLeft, 100, 100, 100, 100, 99, 99},
        {ShadowSide::BelowLeft, 100, 100, 100, 100, 99, 101},
        // Each position truncated toward zero after its offset: 0.5 - 1 stands at 0, not at -1.
        {ShadowSide::AboveLeft, 0.5f, 100.2f, 0, 100, 0, 99},
    };
    const auto background = [](plat::Surface& s) {
        s.setFillStyle(plat::FillPattern::Solid, 9);
        s.bar(0, 0, s.maxX(), s.maxY());
        useStrokedFont(s, 5, L, B);
    };
    for (const Case& c : cases) {
        plat::Surface s, expected;
        background(s);
        drawShadowText(s, c.side, 14, c.x, c.y, "Hase");
        // The shadow first, the text over it.
        background(expected);
        textInColour(expected, c.shadowX, c.shadowY, "Hase", 0);
        textInColour(expected, c.textX, c.textY, "Hase", 14);
        int wrong = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) wrong += s.pixel(x, y) != expected.pixel(x, y);
        const int side = static_cast<int>(c.side);
        EXPECT_EQ(wrong, 0) << side;
        EXPECT_DOUBLE_EQ(textMatch(s, c.textX, c.textY, "Hase", style, 14), 1.0) << side;
        EXPECT_GT(dialtest::countColour(s, 0, 0, 0, s.maxX(), s.maxY()), 20) << side;
    }
}

TEST(YearRegion, TheNewYearAtTheFirstNewMoonFromTwentyFirstJanuary) {
    struct Case {
        double moonAgeDays;
        int16_t dayOfYear, year;
        const char* animal;
    };
    const Case cases[] = {
        {25, 31, 2000, "Hase"},      // 1 February 2000: the new moon after 21 January is to come
        {5, 31, 2000, "Drache"},     // the new moon of 27 January began the year
        {29, 51, 2000, "Drache"},    // from 20 February always the year's own
        {0, 364, 2000, "Drache"},
        {0, 19, 2000, "Hase"},       // before 20 January always the previous one
        {25, 0, 2001, "Drache"},
        {10, 100, 1, "Hahn"},        // 1 AD
        {10, 100, -1, "Affe"},       // 1 BC, one step back
        {10, 0, 1, "Affe"},          // 1 AD before its new year still 1 BC
        {10, 100, -4700, "Büffel"},  // the earliest year the date entry admits
    };
    for (const Case& c : cases) {
        const auto phase = static_cast<float>(c.moonAgeDays / 14.7653);
        const int16_t r = chineseYear(phase, c.dayOfYear, c.year, PEOPLE_PROFILE.dial.chineseOffset).animal;
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 11);
        EXPECT_STREQ(regionAnimal(r), c.animal) << c.dayOfYear << "." << c.year;
    }
    // Twelve years on the same region again, also far back.
    for (int year = -32000; year < 32000; year += 1001) {
        const auto y = static_cast<int16_t>(year);
        EXPECT_EQ(chineseYear(1.0f, 100, y, 4).animal, chineseYear(1.0f, 100, static_cast<int16_t>(y + 12), 4).animal)
            << year;
    }
}

TEST(FavouriteRows, NeighboursThreePlacesAwayAndTheYearsAround) {
    const FavouriteRows rows = favouriteRows(1, 11, 0);
    const char* moonSigns[3] = {"Löwe", "Stier", "Wassermann"};
    const char* moonAnimals[3] = {"Affe", "Schlange", "Tiger"};
    const char* sunSigns[3] = {"Zwillinge", "Fische", "Schütze"};
    const char* yearSigns[3] = {"Krebs", "Widder", "Steinbock"};
    const char* yearAnimals[3] = {"Hase", "Drache", "Schlange"};   // the previous, this, the next year
    for (int row = 0; row < 3; ++row) {
        EXPECT_STREQ(ZODIAC_NAMES[rows.sign[0][row]], moonSigns[row]);
        EXPECT_STREQ(regionAnimal(rows.animal[0][row]), moonAnimals[row]);
        EXPECT_STREQ(ZODIAC_NAMES[rows.sign[1][row]], sunSigns[row]);
        EXPECT_STREQ(ZODIAC_NAMES[rows.sign[2][row]], yearSigns[row]);
        EXPECT_STREQ(regionAnimal(rows.animal[2][row]), yearAnimals[row]);
    }
}

// The panel alone, for a state's time and regions.
plat::Surface panelFor(const ClockState& st, int16_t moonRegion) {
    plat::Surface s;
    WheelBodies bodies{};
    bodies.moonRegion = moonRegion;
    bodies.sunRegion = 11;
    drawFavouritesPanel(s, st, PEOPLE_WHEEL, bodies, 0);
    return s;
}

TEST(FavouritesPanel, TheMoonBoxForTheMoonInStier) {
    ClockState st = dialtest::stateAt(GREENWICH, {2000, 6, 21, 12, 0, 0, 0}, PEOPLE_PROFILE);
    const plat::Surface s = panelFor(st, 1);
    dialtest::savePicture(s, "people_panel_moon_stier");
    const struct {
        int x, y, colour;
        const char* text;
    } cells[] = {
        {50, 190, 7, "Löwe"}, {50, 205, 11, "Stier"}, {50, 220, 7, "Wassermann"},
        {120, 190, 7, "Affe"}, {120, 205, 11, "Schlange"}, {120, 220, 7, "Tiger"},
    };
    for (const auto& c : cells) {
        // The text one pixel up and left of its black shadow.
        EXPECT_GT(textMatch(s, c.x - 1, c.y - 1, c.text, SMALL, c.colour), SHOWN) << c.text;
    }
}

TEST(FavouritesPanel, LeadingZerosOfHourAndMinute) {
    ClockState st = dialtest::stateAt(GREENWICH, {2000, 6, 21, 12, 0, 0, 0}, PEOPLE_PROFILE);
    st.currentHour = 0;
    st.currentMinute = 5;
    plat::Surface s = panelFor(st, 1);
    EXPECT_GT(textMatch(s, 69, 48, "0", TIME, 0), SHOWN);
    EXPECT_GT(textMatch(s, 81, 48, "0", TIME, 0), SHOWN);
    EXPECT_GT(textMatch(s, 101, 48, "0", TIME, 0), SHOWN);
    EXPECT_GT(textMatch(s, 109, 48, "5", TIME, 0), SHOWN);
    st.currentHour = 13;
    st.currentMinute = 42;
    s = panelFor(st, 1);
    EXPECT_GT(textMatch(s, 81, 48, "13", TIME, 0), SHOWN);
    EXPECT_GT(textMatch(s, 109, 48, "42", TIME, 0), SHOWN);
    EXPECT_LT(textMatch(s, 69, 48, "0", TIME, 0), NOT_SHOWN);
    EXPECT_LT(textMatch(s, 101, 48, "0", TIME, 0), NOT_SHOWN);
}

}  // namespace
}  // namespace ziru

namespace ziru {
namespace {

using namespace peopletest;

// A wheel without fan, legend and highlight, with edges in both modes (the sign edges one degree
// on) and codes in the sector colour, in lower case while the middle is below the horizon.
const WheelStyle PLAIN_WHEEL = [] {
    WheelStyle w = PEOPLE_WHEEL;
    w.elementColours[1] = 9;
    w.beforeEdge = nullptr;
    w.afterEdge = nullptr;
    w.edges[0] = {.drawn = true, .angleShift = 1, .outerRadius = 210, .outerArcColour = 9, .innerArcColour = 9};
    w.labelColouring = LabelColouring::SectorColour;
    w.labelRadius = 96;
    w.labelDy = -2;
    w.labelFont = plat::FONT_STROKED;
    w.labelSize = 4;
    w.labelText = [](std::string_view code, int16_t altitude) {
        std::string text(code);
        if (altitude < 0) {
            for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        return text;
    };
    return w;
}();

TEST(WheelStyle, EdgesInBothModesAndTheCaseByAltitude) {
    for (ZodiacMode mode : {ZodiacMode::Signs, ZodiacMode::Constellations}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const ClockState st = dialtest::stateAt(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, PEOPLE_PROFILE, mode);
        const WheelBodies bodies = wheelBodies(st, bodiesNow(st, PEOPLE_PROFILE));
        plat::Surface s;
        drawZodiacWheel(s, st, PLAIN_WHEEL, bodies);
        const ZodiacSector* table = mode == ZodiacMode::Signs ? SIGN_SECTORS : CONSTELLATION_SECTORS;
        const double offset = wheelOffset(st.dayOfYear, st.localMeanTime);
        int up = 0, down = 0;
        for (int i = 0; i < 12; ++i) {
            const SectorPlace p = sectorPlace(st, bodies.siderealTime, offset, table[i]);
            const int edge = p.start + (mode == ZodiacMode::Signs ? 1 : 0);
            EXPECT_GT(colourNear(s, onDial(edge, 150), 7), 0) << table[i].code;
            std::string code = table[i].code;
            if (p.altitude < 0) {
                for (char& ch : code) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
            (p.altitude < 0 ? down : up) += 1;
            const plat::Point at = onDial(static_cast<int>(p.start + p.half), 96);
            EXPECT_GT(dialtest::textMatch(s, at.x, at.y - 2, code, {4, C, C}, PLAIN_WHEEL.elementColours[table[i].index % 4]),
                      dialtest::SHOWN)
                << code;
        }
        EXPECT_GT(up, 0);
        EXPECT_GT(down, 0);
        // No fan, no legend, no highlight.
        EXPECT_EQ(countOnRing(s, 9, 0, 80), 0);
        EXPECT_EQ(countOnRing(s, 15, 0, 80), 0);
    }
}

}  // namespace
}  // namespace ziru

namespace ziru {
namespace {

using namespace peopletest;

// The ring drawn as the band between its edge circles is the picture of its 21 thick circles.
TEST(DialRing, TheBandIsThePictureOfItsThickCircles) {
    plat::Surface fast, plain;
    drawClockRing(fast, {CX, CY});
    plain.setColour(7);
    plain.setLineThickness(plat::THICK_WIDTH);
    for (int r = 210; r <= 230; ++r) plain.circle(CX, CY, r);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(fast.lineThickness(), plat::NORMAL_WIDTH);
}

}  // namespace
}  // namespace ziru
