// The Weather variant of the wheel's clock ring, with what the Weather dial writes around it:
// the time in large letters at the top left, the year animal, the date line, the place and the
// anniversary mark.
#pragma once

#include <cstdint>

#include "core/clock_state.h"
#include "core/dial/zodiac_wheel.h"

namespace plat {
class Surface;
}

namespace ziru {

// Where the time block stands: the hour right-aligned at x0 - 4, the minute at x0 + 30.
constexpr int TIME_BLOCK_X = 75, TIME_BLOCK_Y = 54;

// The ring of the style for the Sun's hand at sunAngle, then the texts below, in that order.
// (None of the texts overlaps the ring's numerals or footer, so they follow the whole ring.)
void drawWeatherRing(plat::Surface& s, const ClockState& st, const WheelStyle& style, double sunAngle,
                     int16_t yearRegion);

// currentHour and currentMinute in font 2 size 7, light cyan with shadow, "0" before a single
// digit; the digits right-aligned.
void drawTimeBlock(plat::Surface& s, const ClockState& st, int x0, int y0);

// The animal of yearRegion (0..11) above the centre.
void drawYearAnimal(plat::Surface& s, const ClockState& st, int16_t yearRegion);

// Weekday, day, month and year at the top left.
void drawDateLine(plat::Surface& s, const ClockState& st);

// The place name above the date line.
void drawPlaceName(plat::Surface& s, const ClockState& st);

// "[m]" while an anniversary falls on the displayed day.
void drawAnniversaryMark(plat::Surface& s, const ClockState& st);

}  // namespace ziru
