// The Weather ring and its texts, each element in its own routine in drawing order.
#include "wetter/weather_ring.h"

#include <string>

#include "core/astro/time_angle.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// The clock digits, the date line and the anniversary mark share this shadow side.
constexpr ShadowSide SHADOW = ShadowSide::AboveLeft;

constexpr int CLOCK_COLOUR = 11;
constexpr int TIME_SIZE = 7;
// Offsets from x0 under right justification: each "0" ends 12 px left of the digit it precedes,
// which leaves that digit its room.
constexpr int HOUR_DX = -4, HOUR_ZERO_DX = -16, COLON_DX = 8, COLON_DY = -1;
constexpr int MINUTE_DX = 30, MINUTE_ZERO_DX = 18;

constexpr int ANIMAL_Y = 160, ANIMAL_SIZE = 4, ANIMAL_COLOUR = 5;

constexpr int DATE_Y = 34, DATE_SIZE = 5, DATE_COLOUR = 11;
// The day ends at 115, so one and two digits alike close up to the dot at 116.
constexpr int WEEKDAY_X = 5, DAY_RIGHT_X = 115, DOT_X = 116, MONTH_X = 122, YEAR_X = 200;

constexpr int PLACE_X = 5, PLACE_Y = 12, PLACE_COLOUR = 11;
constexpr int MEMORY_X = 250, MEMORY_Y = 34, MEMORY_COLOUR = 11;

constexpr int SINGLE_DIGIT_LIMIT = 10;

void clockText(plat::Surface& s, int x, int y, const std::string& text) {
    drawShadowText(s, SHADOW, CLOCK_COLOUR, x, y, text);
}

void dateText(plat::Surface& s, int x, const std::string& text) {
    drawShadowText(s, SHADOW, DATE_COLOUR, x, DATE_Y, text);
}

}  // namespace

// The order matters to the texts: the place name and the anniversary mark set no font of their own
// and follow the date line's settings.
void drawWeatherRing(plat::Surface& s, const ClockState& st, const WheelStyle& style, double sunAngle,
                     int16_t yearRegion) {
    drawDialRing(s, st, style, sunAngle);
    drawTimeBlock(s, st, TIME_BLOCK_X, TIME_BLOCK_Y);
    drawYearAnimal(s, st, yearRegion);
    drawDateLine(s, st);
    drawPlaceName(s, st);
    drawAnniversaryMark(s, st);
}

// The leading zero is a separate text, so a single digit keeps its place. With x0 = 75, 9:05 puts
// the right edges of "9" at 71, its "0" at 59, "5" at 105 and its "0" at 93.
void drawTimeBlock(plat::Surface& s, const ClockState& st, int x0, int y0) {
    useStrokedFont(s, TIME_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    clockText(s, x0 + HOUR_DX, y0, std::to_string(st.currentHour));
    if (st.currentHour < SINGLE_DIGIT_LIMIT) clockText(s, x0 + HOUR_ZERO_DX, y0, "0");
    clockText(s, x0 + COLON_DX, y0 + COLON_DY, ":");
    clockText(s, x0 + MINUTE_DX, y0, std::to_string(st.currentMinute));
    if (st.currentMinute < SINGLE_DIGIT_LIMIT) clockText(s, x0 + MINUTE_ZERO_DX, y0, "0");
}

// Only the column follows the dial centre, cut to whole pixels; the row is fixed on the screen.
void drawYearAnimal(plat::Surface& s, const ClockState& st, int16_t yearRegion) {
    useStrokedFont(s, ANIMAL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, static_cast<int>(st.dialCentreX), ANIMAL_Y, yearAnimalName(yearRegion, AnimalNames::GoatPig), ANIMAL_COLOUR);
}

void drawDateLine(plat::Surface& s, const ClockState& st) {
    useStrokedFont(s, DATE_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    dateText(s, DAY_RIGHT_X, std::to_string(st.displayDate.day));
    // The day alone is right-aligned. The other parts start at fixed columns, and the place name
    // drawn next needs this justification too.
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    // The weekday and month indices go straight into the name tables, so they must be valid here.
    dateText(s, WEEKDAY_X, WEEKDAY_LONG[st.weekdayIndex]);
    dateText(s, DOT_X, ".");
    dateText(s, MONTH_X, MONTH_NAMES[st.monthIndex]);
    dateText(s, YEAR_X, std::to_string(st.displayDate.year));
}

void drawPlaceName(plat::Surface& s, const ClockState& st) {
    textInColour(s, PLACE_X, PLACE_Y, st.place.name, PLACE_COLOUR);
}

void drawAnniversaryMark(plat::Surface& s, const ClockState& st) {
    // Exactly 1 draws the mark; any other value leaves the spot empty.
    if (st.anniversaryToday != 1) return;
    drawShadowText(s, SHADOW, MEMORY_COLOUR, MEMORY_X, MEMORY_Y, "[m]");
}

}  // namespace ziru
