// The twelve astrological houses, fixed to the People dial with the ascendant at the left end of
// the horizontal axis: their lines, names and the "ASZENDENT" label (sign mode only).
#pragma once

#include "core/clock_state.h"
#include "core/dial/zodiac_wheel.h"

namespace ziru {

// House i spans the dial angles 30 i to 30 i + 30 degrees; its name stands at 30 i + 15.
extern const char* const HOUSE_NAMES[12];

// Nothing in constellation mode.
void drawHouses(plat::Surface& s, const ClockState& st, const WheelStyle& style);

}  // namespace ziru
