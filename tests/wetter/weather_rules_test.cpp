// The Weather rules: the tables as the legend shows them, and the distance cycle arithmetic at
// its boundaries (perigee, apogee, truncation toward zero, the new Moon's ends of the scale).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "wetter/weather_rules.h"

namespace {

using namespace ziru;

TEST(WeatherRules, TableInRegionOrderWithItsTexts) {
    const char* const codes[12] = {"ARI", "TAU", "GEM", "CNC", "LEO", "VIR ",
                                   "LIB", "SCO", "SGT", "CAP", "AQR", "PSC"};
    const int wheel[12] = {12, 9, 11, 10, 12, 9, 11, 10, 12, 9, 11, 10};
    const int legend[12] = {12, 9, 11, 2, 12, 9, 11, 2, 12, 9, 11, 2};
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(WEATHER_TABLE[i].legendCode, codes[i]) << i;
        EXPECT_EQ(WEATHER_TABLE[i].wheelColour, wheel[i]) << i;
        EXPECT_EQ(WEATHER_TABLE[i].legendColour, legend[i]) << i;
    }
    EXPECT_STREQ(WEATHER_TABLE[3].tendency, "= Regen,kühl");
    EXPECT_STREQ(WEATHER_TABLE[9].tendency, "= Regen,Schnee");
    // Only Jungfrau's tendency has a blank after its comma.
    for (int i = 0; i < 12; ++i) {
        const bool blankAfterComma = std::string(WEATHER_TABLE[i].tendency).find(", ") != std::string::npos;
        EXPECT_EQ(blankAfterComma, i == 5) << WEATHER_TABLE[i].tendency;
    }
    EXPECT_STREQ(WEATHER_TABLE[5].tendency, "= Wind, kühl");
}

TEST(WeatherRules, KeysOfTheLegend) {
    EXPECT_STREQ(COLOUR_KEY[1].word, "grün");
    EXPECT_STREQ(COLOUR_KEY[1].meaning, "= eher feuchter");
    EXPECT_EQ(COLOUR_KEY[1].colour, 2);
    EXPECT_STREQ(GARDEN_KEY[2].word, "Blüte");
    EXPECT_STREQ(GARDEN_KEY[2].meaning, "= Blumen,Bienen");
    EXPECT_EQ(GARDEN_KEY[2].colour, 11);
    EXPECT_STREQ(DISTANCE_KEY[1].word, "Perigäum");
    EXPECT_STREQ(SAP_KEY[1].meaning, "= Laubschnitt...");
}

struct SwingCase {
    double position;
    float swing;
    float depth;
    const char* symbol;
};

TEST(DistanceCycle, SwingDepthAndSapSymbolAtTheTurningPoints) {
    const SwingCase cases[] = {
        {0.0, 100.0f, 100.0f, ")"},          // perigee
        {0.5, 0.0f, 0.0f, ")"},              // apogee exactly
        {0.5 + 1e-6, -0.0002f, 0.0f, "("},   // just after apogee
        {0.25, 50.0f, 50.0f, ")"},
        {0.999, -99.8f, 99.0f, "("},         // just before the next perigee
    };
    for (const SwingCase& c : cases) {
        const float v = distanceSwing(c.position);
        EXPECT_NEAR(v, c.swing, 1e-3) << c.position;
        EXPECT_EQ(distanceDepth(v), c.depth) << c.position;
        EXPECT_STREQ(sapSymbol(v), c.symbol) << c.position;
    }
}

TEST(DistanceCycle, DepthTruncatesTowardZero) {
    EXPECT_EQ(distanceDepth(-0.7f), 0.0f);
    EXPECT_EQ(distanceDepth(99.9f), 99.0f);
    EXPECT_EQ(distanceDepth(-99.9f), 99.0f);
    EXPECT_EQ(distanceDepth(0.7f), 0.0f);
    EXPECT_STREQ(sapSymbol(-0.7f), "(");
}

TEST(DistanceCycle, PhaseOffsetAlongTheScale) {
    EXPECT_DOUBLE_EQ(phaseOffset(0.0), 136.0);       // new Moon: right end
    EXPECT_LT(phaseOffset(0.3), 0.2);                // just after: left end
    EXPECT_GT(phaseOffset(0.3), 0.0);
    EXPECT_NEAR(phaseOffset(90.0), 34.0, 1e-9);      // first quarter
    EXPECT_NEAR(phaseOffset(180.0), 68.0, 1e-9);     // full Moon
    EXPECT_NEAR(phaseOffset(-90.0), 102.0, 1e-9);    // last quarter, either way round
    EXPECT_NEAR(phaseOffset(270.0), 102.0, 1e-9);
    EXPECT_NEAR(phaseOffset(-360.0), 136.0, 1e-9);
}

TEST(DistanceCycle, PositionInTheAnomalisticMonth) {
    // (mjd + 2400021.2) / 27.55455 is a whole number at a perigee of the cycle.
    const double perigee = 27.55455 * 87125.0 - 2400021.2;
    EXPECT_NEAR(anomalisticPosition(perigee + 1e-6), 0.0, 1e-6);
    EXPECT_NEAR(anomalisticPosition(perigee + 27.55455 / 2.0), 0.5, 1e-9);
    const DistanceCycle atPerigee = distanceCycle(perigee + 1e-6, 180.0);
    EXPECT_EQ(atPerigee.depth, 99.0f);   // v a hair below 100
    EXPECT_STREQ(atPerigee.sapSymbol, ")");
    EXPECT_NEAR(atPerigee.phaseOffset, 68.0, 1e-9);
    const DistanceCycle afterApogee = distanceCycle(perigee + 27.55455 * 0.5001, 0.0);
    EXPECT_EQ(afterApogee.depth, 0.0f);
    EXPECT_STREQ(afterApogee.sapSymbol, "(");
    EXPECT_DOUBLE_EQ(afterApogee.phaseOffset, 136.0);
}

}  // namespace
