// The legend panel, top to bottom: box, heading, colour key, weather rows, garden heading and
// key, the two sap discs, the sap and distance rules.
#include "wetter/weather_legend.h"

#include <span>
#include <string_view>

#include "core/dial/dial_kit.h"
#include "platform/surface.h"
#include "wetter/weather_rules.h"

namespace ziru {

namespace {

constexpr int BOX_LEFT = 5, BOX_TOP = 70, BOX_RIGHT = 160, BOX_BOTTOM = 440, BOX_DEPTH = 2;
constexpr int BOX_OUTLINE = 1, BOX_FILL = 0;
constexpr int RULE_MARGIN = 2;   // pixels a rule keeps from each side of the box

constexpr int TEXT_SIZE = 4, HEADING_COLOUR = 7;
constexpr int HEADING_X = 80;
constexpr int WORD_X = 10, MEANING_X = 70;
constexpr int COLOUR_KEY_Y = 125, WEATHER_Y = 165, GARDEN_Y = 335, DISTANCE_Y = 385;
constexpr int ROW_STEP = 10, DISTANCE_STEP = 13;
constexpr int GARDEN_HEADING_X = 9, GARDEN_HEADING_Y = 305;

// The weather rows are drawn one colour group after the other.
constexpr int WEATHER_GROUPS[] = {FIRE_COLOUR, EARTH_COLOUR, AIR_COLOUR, WATER_LEGEND_COLOUR};

// The sap discs with their symbols written upward beside the centre.
constexpr int SAP_DISC_X = 25, SAP_DISC_RADIUS = 7, SAP_DISC_OUTLINE = 1, SAP_DISC_FILL = 7;
constexpr int SAP_DISC_Y[] = {412, 430};
constexpr int SAP_SYMBOL_X = 15, SAP_SYMBOL_DY = 3, SAP_SYMBOL_SIZE = 6, SAP_SYMBOL_COLOUR = 1;
constexpr int SAP_MEANING_Y[] = {417, 432};

void drawBox(plat::Surface& s) {
    s.setColour(BOX_OUTLINE);
    s.setFillStyle(plat::FillPattern::Solid, BOX_FILL);
    s.bar3d(BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, BOX_DEPTH, true);
}

// A rule of "=" under a heading; the stroked font's "=" is wider than the layout's, so the rule
// takes a smaller size where it would reach out of the box.
void drawRule(plat::Surface& s, int x, int y, std::string_view rule, int maxWidth) {
    useFittingSize(s, rule, TEXT_SIZE, maxWidth);
    textInColour(s, x, y, rule, HEADING_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, TEXT_SIZE);
}

void drawHeading(plat::Surface& s) {
    useStrokedFont(s, TEXT_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    textInColour(s, HEADING_X, 85, "Astrometeorologie", HEADING_COLOUR);
    drawRule(s, HEADING_X, 95, "===================", BOX_RIGHT - BOX_LEFT - 2 * RULE_MARGIN);
    textInColour(s, HEADING_X, 105, "(s.a. Literatur/Web)", HEADING_COLOUR);
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
}

void drawLine(plat::Surface& s, const LegendLine& l, int y) {
    textInColour(s, WORD_X, y, l.word, l.colour);
    textInColour(s, MEANING_X, y, l.meaning, l.colour);
}

void drawLines(plat::Surface& s, std::span<const LegendLine> lines, int y, int step) {
    for (const LegendLine& l : lines) {
        drawLine(s, l, y);
        y += step;
    }
}

void drawWeatherRows(plat::Surface& s) {
    for (const int group : WEATHER_GROUPS) {
        for (size_t i = 0; i < WEATHER_TABLE.size(); ++i) {
            const WeatherRow& r = WEATHER_TABLE[i];
            if (r.legendColour != group) continue;
            drawLine(s, {r.legendColour, r.legendCode, r.tendency},
                     WEATHER_Y + ROW_STEP * static_cast<int>(i));
        }
    }
}

void drawGardenKey(plat::Surface& s) {
    textInColour(s, GARDEN_HEADING_X, GARDEN_HEADING_Y, "Bio-Garten  (Saat + Ernte)", HEADING_COLOUR);
    drawRule(s, GARDEN_HEADING_X, GARDEN_HEADING_Y + ROW_STEP, "=========================",
             BOX_RIGHT - RULE_MARGIN - GARDEN_HEADING_X);
    drawLines(s, GARDEN_KEY, GARDEN_Y, ROW_STEP);
}

void drawSapDiscs(plat::Surface& s) {
    for (size_t i = 0; i < SAP_KEY.size(); ++i) {
        disc(s, {SAP_DISC_X, SAP_DISC_Y[i]}, SAP_DISC_RADIUS, SAP_DISC_FILL, SAP_DISC_OUTLINE);
        s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Vertical, SAP_SYMBOL_SIZE);
        textInColour(s, SAP_SYMBOL_X, SAP_DISC_Y[i] + SAP_SYMBOL_DY, SAP_KEY[i].word, SAP_SYMBOL_COLOUR);
    }
}

void drawDistanceRules(plat::Surface& s) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, TEXT_SIZE);
    for (size_t i = 0; i < SAP_KEY.size(); ++i) {
        textInColour(s, MEANING_X, SAP_MEANING_Y[i], SAP_KEY[i].meaning, SAP_KEY[i].colour);
    }
    drawLines(s, DISTANCE_KEY, DISTANCE_Y, DISTANCE_STEP);
}

}  // namespace

void drawWeatherLegend(plat::Surface& s) {
    drawBox(s);
    drawHeading(s);
    drawLines(s, COLOUR_KEY, COLOUR_KEY_Y, ROW_STEP);
    drawWeatherRows(s);
    drawGardenKey(s);
    drawSapDiscs(s);
    drawDistanceRules(s);
}

}  // namespace ziru
