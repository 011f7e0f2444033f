// The Weather dial's own parts drawn alone onto a light blue screen: the legend, the distance
// gauge at perigee and after apogee, and the texts at the ring; pictures in the test output.
#include <gtest/gtest.h>

#include "core/clock_state.h"
#include "dial/dial_support.h"
#include "wetter/distance_gauge.h"
#include "wetter/weather_legend.h"
#include "wetter/weather_ring.h"
#include "wetter/weather_rules.h"

namespace {

using namespace dialtest;
using ziru::DistanceCycle;

constexpr int SKY = 9;
constexpr ziru::FloatPoint CENTRE{402.57f, 239.5f};
// The gauge's origin for that centre: (322.57, 179.5).
constexpr int GX = 322, GY = 179;

const TextStyle LEGEND{4, L, B};
const TextStyle MARK{6, C, C, plat::TextDir::Vertical};
const TextStyle TIME{7, R, C};
const TextStyle DATE_RIGHT{5, R, B};
const TextStyle DATE_LEFT{5, L, B};
const TextStyle CENTRED{4, C, C};

plat::Surface skyScreen() {
    plat::Surface s;
    s.setFillStyle(plat::FillPattern::Solid, SKY);
    s.bar(0, 0, s.maxX(), s.maxY());
    return s;
}

TEST(WeatherLegend, RowsInTheirColoursAndPlaces) {
    plat::Surface s = skyScreen();
    ziru::drawWeatherLegend(s);
    savePicture(s, "weather_legend");

    EXPECT_GT(textMatch(s, 80, 85, "Astrometeorologie", {4, C, B}, 7), SHOWN);
    EXPECT_GT(textMatch(s, 80, 105, "(s.a. Literatur/Web)", {4, C, B}, 7), SHOWN);
    struct Row {
        int x, y;
        const char* text;
        int colour;
    };
    const Row rows[] = {
        {10, 125, "rot", 12},           {70, 125, "= eher wärmer", 12},
        {10, 145, "blau", 9},           {70, 135, "= eher feuchter", 2},
        {10, 165, "ARI", 12},           {70, 165, "= warm,windig", 12},
        {10, 195, "CNC", 2},            {70, 195, "= Regen,kühl", 2},
        {10, 215, "VIR ", 9},           {70, 215, "= Wind, kühl", 9},
        {10, 275, "PSC", 2},            {70, 265, "= kalt,trocken", 11},
        {9, 305, "Bio-Garten  (Saat + Ernte)", 7},
        {10, 335, "Wurzel", 9},         {70, 355, "= Blumen,Bienen", 11},
        {10, 365, "Frucht", 12},        {70, 345, "= Salat,Kohl", 2},
        {10, 385, "Apogäum", 3},        {70, 385, "= Schlingwuchs", 3},
        {10, 398, "Perigäum", 3},       {70, 398, "= Zwergwuchs", 3},
        {70, 417, "= Säfte steigen", 3}, {70, 432, "= Laubschnitt...", 3},
    };
    for (const Row& r : rows) EXPECT_GT(textMatch(s, r.x, r.y, r.text, LEGEND, r.colour), SHOWN) << r.text;

    // The rules stay inside the box: the heading's at its size, the garden's smaller.
    EXPECT_GT(textMatch(s, 80, 95, "===================", {4, C, B}, 7), SHOWN);
    EXPECT_GT(countColour(s, 7, 9, 309, 158, 316), 40);
    EXPECT_EQ(countColour(s, 7, 159, 60, 639, 479), 0);
    // The black box with its blue outline on the sky.
    EXPECT_EQ(s.pixel(100, 150), 0);
    EXPECT_EQ(s.pixel(5, 300), 1);
    EXPECT_EQ(s.pixel(165, 300), SKY);
    // The sap discs: light grey with the symbol written upward in blue.
    EXPECT_EQ(s.pixel(30, 412), 7);
    EXPECT_EQ(s.pixel(30, 430), 7);
    EXPECT_GT(textMatch(s, 15, 415, ")", {6, L, B, plat::TextDir::Vertical}, 1), SHOWN);
    EXPECT_GT(textMatch(s, 15, 433, "(", {6, L, B, plat::TextDir::Vertical}, 1), SHOWN);
}

plat::Surface gaugeAt(const DistanceCycle& cycle, const std::string& name) {
    plat::Surface s = skyScreen();
    s.setColour(8);
    s.setFillStyle(plat::FillPattern::Solid, 0);
    s.fillEllipse(402, 239, 106, 106);   // the inner disc the gauge stands on
    ziru::drawDistanceGauge(s, CENTRE, cycle);
    savePicture(s, name);
    return s;
}

// The full Moon of the group, its sap symbol and ring at depth d.
void expectGroupAt(const plat::Surface& s, int d, const char* symbol, const char* other) {
    EXPECT_EQ(s.pixel(GX + 80 + 8, GY + 1 + d), 7) << d;
    EXPECT_EQ(s.pixel(GX + 80, GY + 1 + d - 12), 1) << d;   // the ring of radius 12
    EXPECT_GT(textMatch(s, GX + 76, GY + 3 + d, symbol, MARK, 1), SHOWN) << d;
    EXPECT_LT(textMatch(s, GX + 76, GY + 3 + d, other, MARK, 1), NOT_SHOWN) << d;
    // The bars: dark grey with green and red segments.
    EXPECT_EQ(s.pixel(GX + 30, GY + 15 + d), 8);
    EXPECT_EQ(s.pixel(GX + 18, GY + 15 + d), 2);
    EXPECT_EQ(s.pixel(GX + 30, GY + 18 + d), 8);
    EXPECT_EQ(s.pixel(GX + 60, GY + 18 + d), 12);
    // The scale's marks at new Moon, the quarters and full Moon, where the pointer stands then.
    for (int k = 0; k <= 4; ++k) {
        EXPECT_GE(countColour(s, 7, GX + 12 + 34 * k, GY + 21 + d - 5, GX + 14 + 34 * k, GY + 21 + d - 3), 3)
            << k;
    }
}

TEST(DistanceGauge, AtPerigeeTheGroupIsLowestAndCarriesTheRisingSap) {
    const DistanceCycle perigee{0.0, 100.0f, 100.0f, ")", 68.0};
    const plat::Surface s = gaugeAt(perigee, "weather_gauge_perigee");
    expectGroupAt(s, 100, ")", "(");
    EXPECT_NE(s.pixel(GX + 80 + 8, GY + 1), 7);   // nothing of the group at the top
    // The pointer at full Moon stands under the full-Moon disc.
    EXPECT_GT(textMatch(s, GX + 8 + 68, GY + 24 + 100, ">", MARK, 11), SHOWN);
    EXPECT_GT(textMatch(s, 402, GY + 133, "Perigäum", CENTRED, 8), SHOWN);
    EXPECT_GT(textMatch(s, 402, GY - 5, "Apogäum", CENTRED, 8), SHOWN);
}

TEST(DistanceGauge, JustAfterApogeeTheGroupIsHighestAndTheSapFalls) {
    const DistanceCycle apogee{0.5001, -0.02f, 0.0f, "(", 136.0};
    const plat::Surface s = gaugeAt(apogee, "weather_gauge_after_apogee");
    expectGroupAt(s, 0, "(", ")");
    // The pointer at new Moon: the right end of the scale.
    EXPECT_GT(textMatch(s, GX + 8 + 136, GY + 24, ">", MARK, 11), SHOWN);
    // The crescents: lit towards the full Moon, shaded away from it; new Moons as rings.
    EXPECT_EQ(s.pixel(GX + 114, GY), 7);
    EXPECT_EQ(s.pixel(GX + 130, GY), 0);
    EXPECT_EQ(s.pixel(GX + 48, GY), 7);
    EXPECT_EQ(s.pixel(GX + 32, GY), 0);
    EXPECT_EQ(s.pixel(GX + 14, GY - 8), 8);
    EXPECT_EQ(s.pixel(GX + 146, GY + 8), 8);
}

TEST(DistanceGauge, PointerMovesAlongThePhaseScale) {
    for (const double offset : {0.4, 34.0, 102.0}) {
        plat::Surface s = gaugeAt({0.5, 0.0f, 0.0f, ")", offset}, "weather_gauge_pointer");
        EXPECT_GT(textMatch(s, static_cast<int>(CENTRE.x - 80 + 8 + offset), GY + 24, ">", MARK, 11), SHOWN)
            << offset;
    }
}

ziru::ClockState ringState() {
    ziru::ClockState st;
    st.dialCentreX = CENTRE.x;
    st.dialCentreY = CENTRE.y;
    st.currentHour = 9;
    st.currentMinute = 5;
    st.displayDate = {24, 12, 2026};
    st.weekdayIndex = 2;   // Donnerstag
    st.monthIndex = 11;
    st.place.name = "Köln";
    st.zodiacLabel = "Wahre Sternbilder";
    st.anniversaryToday = 1;
    return st;
}

TEST(WeatherRing, TimeRightAlignedWithLeadingZeros) {
    plat::Surface s = skyScreen();
    const ziru::ClockState st = ringState();
    ziru::drawTimeBlock(s, st, ziru::TIME_BLOCK_X, ziru::TIME_BLOCK_Y);
    savePicture(s, "weather_time_0905");
    EXPECT_GT(textMatch(s, 71, 54, "09", TIME, 11), SHOWN);
    EXPECT_GT(textMatch(s, 105, 54, "05", TIME, 11), SHOWN);
    EXPECT_GT(textMatch(s, 83, 53, ":", TIME, 11), SHOWN);
    // The shadow stands one pixel up and left of the text.
    EXPECT_GT(countColour(s, 0, 40, 30, 110, 70), 20);
    EXPECT_GT(textMatch(s, 70, 53, "09", TIME, 0), 0.2);
}

TEST(WeatherRing, TwoDigitTimeHasNoLeadingZero) {
    plat::Surface s = skyScreen();
    ziru::ClockState st = ringState();
    st.currentHour = 23;
    st.currentMinute = 47;
    ziru::drawTimeBlock(s, st, ziru::TIME_BLOCK_X, ziru::TIME_BLOCK_Y);
    EXPECT_GT(textMatch(s, 71, 54, "23", TIME, 11), SHOWN);
    EXPECT_GT(textMatch(s, 105, 54, "47", TIME, 11), SHOWN);
    EXPECT_EQ(countColour(s, 11, 30, 30, 46, 70), 0);
}

TEST(WeatherRing, DatePlaceMarkAndAnimal) {
    plat::Surface s = skyScreen();
    ziru::ClockState st = ringState();
    ziru::drawYearAnimal(s, st, 4);
    ziru::drawDateLine(s, st);
    ziru::drawPlaceName(s, st);
    ziru::drawAnniversaryMark(s, st);
    savePicture(s, "weather_texts");
    EXPECT_GT(textMatch(s, 115, 34, "24", DATE_RIGHT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 5, 34, "Donnerstag", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 116, 34, ".", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 122, 34, "Dezember", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 200, 34, "2026", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 5, 12, "Köln", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 250, 34, "[m]", DATE_LEFT, 11), SHOWN);
    EXPECT_GT(textMatch(s, 402, 160, "Drache", CENTRED, 5), SHOWN);
}

TEST(WeatherRing, NoMarkWithoutAnniversary) {
    plat::Surface s = skyScreen();
    ziru::ClockState st = ringState();
    st.anniversaryToday = 0;
    ziru::drawAnniversaryMark(s, st);
    EXPECT_EQ(countColour(s, SKY, 0, 0, s.maxX(), s.maxY()), s.width() * s.height());
}

}  // namespace
