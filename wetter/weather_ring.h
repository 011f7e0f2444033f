// What the Weather dial writes around its ring: the time in large letters at the top left,
// the hour numerals, the year animal, the mode lines at the foot, the date line, the place and
// the anniversary mark.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/clock_state.h"
#include "core/dial_kit.h"

namespace plat {
class Surface;
}

namespace ziru {

// Where the time block stands: the hour right-aligned at x0 - 4, the minute at x0 + 30.
constexpr int TIME_BLOCK_X = 75, TIME_BLOCK_Y = 54;

// The year animals by yearRegion (0 "Ratte").
extern const char* const WEATHER_ANIMALS[12];

// Text in colour 0 at (x - 1, y - 1), then in the colour at (x, y), in the text style in force.
void weatherShadowText(plat::Surface& s, int colour, int x, int y, std::string_view text);

// currentHour and currentMinute in font 2 size 7, light cyan with shadow, "0" before a single
// digit; the digits right-aligned.
void drawTimeBlock(plat::Surface& s, const ClockState& st, int x0, int y0);

// Numeral k (1..24) at the dial angle of civil time k, 630 - 15 (k + lmtShift) degrees, at
// radius 220 around a centre 2 px above the dial centre, each at a locating arc in colour 7.
void drawWeatherNumerals(plat::Surface& s, const ClockState& st);

// The animal of yearRegion (0..11) above the centre.
void drawYearAnimal(plat::Surface& s, const ClockState& st, int16_t yearRegion);

// "[s] <- ASTROLOGIE -> [s]" and the title of the zodiac mode at the foot of the screen.
void drawModeLines(plat::Surface& s, const ClockState& st);

// Weekday, day, month and year at the top left.
void drawDateLine(plat::Surface& s, const ClockState& st);

// The place name above the date line.
void drawPlaceName(plat::Surface& s, const ClockState& st);

// "[m]" while an anniversary falls on the displayed day.
void drawAnniversaryMark(plat::Surface& s, const ClockState& st);

}  // namespace ziru
