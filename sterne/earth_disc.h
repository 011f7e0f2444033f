// The Earth disc in the middle of the Stars dial: the horizon ring with the compass letters,
// the red clock band, the date above it and the place name in the upper left corner.
#pragma once

#include "core/clock_state.h"

namespace plat {
class Surface;
}

namespace ziru {

constexpr int EARTH_RADIUS = 120;
constexpr int CLOCK_COLOUR = 14;

// The reference point of the clock, the seconds and the event times: the centre moved 11 px
// left and 3 px up.
struct ClockAnchor {
    float x, y;
};
ClockAnchor clockAnchor(const ClockState& st);

void drawEarthDisc(plat::Surface& s, const ClockState& st);

}  // namespace ziru
