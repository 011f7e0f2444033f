// The Weather dial's texts around the ring, each element in its own routine in drawing order.
#include "wetter/weather_ring.h"

#include <string>

#include "core/time_angle.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int SHADOW = 0;
constexpr int CLOCK_COLOUR = 11;
constexpr int TIME_SIZE = 7;
constexpr int HOUR_DX = -4, HOUR_ZERO_DX = -16, COLON_DX = 8, COLON_DY = -1;
constexpr int MINUTE_DX = 30, MINUTE_ZERO_DX = 18;

constexpr double NUMERAL_BASE_DEG = 630.0;   // numeral k at 630 - 15 (k + lmtShift)
constexpr double DEG_PER_HOUR = 15.0;
constexpr int HOURS = 24;
constexpr int NUMERAL_RADIUS = 220, NUMERAL_CENTRE_DY = -2;
constexpr int NUMERAL_SIZE = 6, NUMERAL_COLOUR = 0, LOCATING_COLOUR = 7;

constexpr int ANIMAL_Y = 160, ANIMAL_SIZE = 4, ANIMAL_COLOUR = 5;

constexpr int MODE_X = 82, HELP_DY = -12, TITLE_DY = -32;
constexpr int HELP_COLOUR = 15, TITLE_COLOUR = 11, TITLE_SIZE = 5;

constexpr int DATE_Y = 34, DATE_SIZE = 5, DATE_COLOUR = 11;
constexpr int WEEKDAY_X = 5, DAY_RIGHT_X = 115, DOT_X = 116, MONTH_X = 122, YEAR_X = 200;

constexpr int PLACE_X = 5, PLACE_Y = 12, PLACE_COLOUR = 11;
constexpr int MEMORY_X = 250, MEMORY_Y = 34, MEMORY_COLOUR = 11;

constexpr int SINGLE_DIGIT_LIMIT = 10;

int px(float v) { return static_cast<int>(v); }

}  // namespace

const char* const WEATHER_ANIMALS[12] = {"Ratte", "Büffel", "Tiger", "Hase", "Drache", "Schlange",
                                         "Pferd", "Ziege",  "Affe",  "Hahn", "Hund",   "Schwein"};

void weatherShadowText(plat::Surface& s, int colour, int x, int y, std::string_view text) {
    textInColour(s, x - 1, y - 1, text, SHADOW);
    textInColour(s, x, y, text, colour);
}

void drawTimeBlock(plat::Surface& s, const ClockState& st, int x0, int y0) {
    useStrokedFont(s, TIME_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    weatherShadowText(s, CLOCK_COLOUR, x0 + HOUR_DX, y0, std::to_string(st.currentHour));
    if (st.currentHour < SINGLE_DIGIT_LIMIT) weatherShadowText(s, CLOCK_COLOUR, x0 + HOUR_ZERO_DX, y0, "0");
    weatherShadowText(s, CLOCK_COLOUR, x0 + COLON_DX, y0 + COLON_DY, ":");
    weatherShadowText(s, CLOCK_COLOUR, x0 + MINUTE_DX, y0, std::to_string(st.currentMinute));
    if (st.currentMinute < SINGLE_DIGIT_LIMIT) {
        weatherShadowText(s, CLOCK_COLOUR, x0 + MINUTE_ZERO_DX, y0, "0");
    }
}

void drawWeatherNumerals(plat::Surface& s, const ClockState& st) {
    useStrokedFont(s, NUMERAL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    const int cx = px(st.dialCentreX), cy = px(st.dialCentreY + NUMERAL_CENTRE_DY);
    for (int k = 1; k <= HOURS; ++k) {
        const int angle = static_cast<int>(NUMERAL_BASE_DEG - DEG_PER_HOUR * (k + st.civil.lmtShift));
        s.setColour(LOCATING_COLOUR);
        s.arc(cx, cy, angle, angle + 1, NUMERAL_RADIUS);
        const plat::ArcCoords at = s.lastArc();
        textInColour(s, at.xStart, at.yStart, std::to_string(k), NUMERAL_COLOUR);
    }
}

void drawYearAnimal(plat::Surface& s, const ClockState& st, int16_t yearRegion) {
    useStrokedFont(s, ANIMAL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, px(st.dialCentreX), ANIMAL_Y, WEATHER_ANIMALS[yearRegion], ANIMAL_COLOUR);
}

void drawModeLines(plat::Surface& s, const ClockState& st) {
    const int maxY = px(st.screenMaxY);
    weatherShadowText(s, HELP_COLOUR, MODE_X, maxY + HELP_DY, "[s] <- ASTROLOGIE -> [s]");
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, TITLE_SIZE);
    weatherShadowText(s, TITLE_COLOUR, MODE_X, maxY + TITLE_DY, st.zodiacLabel);
}

void drawDateLine(plat::Surface& s, const ClockState& st) {
    useStrokedFont(s, DATE_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    weatherShadowText(s, DATE_COLOUR, DAY_RIGHT_X, DATE_Y, std::to_string(st.displayDate.day));
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    weatherShadowText(s, DATE_COLOUR, WEEKDAY_X, DATE_Y, WEEKDAY_LONG[st.weekdayIndex]);
    weatherShadowText(s, DATE_COLOUR, DOT_X, DATE_Y, ".");
    weatherShadowText(s, DATE_COLOUR, MONTH_X, DATE_Y, MONTH_NAMES[st.monthIndex]);
    weatherShadowText(s, DATE_COLOUR, YEAR_X, DATE_Y, std::to_string(st.displayDate.year));
}

void drawPlaceName(plat::Surface& s, const ClockState& st) {
    textInColour(s, PLACE_X, PLACE_Y, st.place.name, PLACE_COLOUR);
}

void drawAnniversaryMark(plat::Surface& s, const ClockState& st) {
    if (st.anniversaryToday != 1) return;
    weatherShadowText(s, MEMORY_COLOUR, MEMORY_X, MEMORY_Y, "[m]");
}

}  // namespace ziru
