// The day's event times on the Earth disc: twilight and noon (or midnight) above the clock
// band, sunrise and sunset, moonrise and moonset below it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/astro/day_events.h"
#include "core/clock_state.h"

namespace plat {
class Surface;
}

namespace ziru {

enum class EventLabel : int16_t {
    Centred = 1,   // the label centred on the dial between the two times of its row
    Above = 2,     // the label above its time
};

// One time as "hh:mm" with separate leading zeros, right-justified at x, the label as the mode
// says. Nothing when the flag is 1 or less (the body does not cross its threshold that day).
void drawEventTime(plat::Surface& s, const ClockState& st, int16_t flag, std::string_view label,
                   HourMinute at, float x, float y, int colour, EventLabel mode);

// Solar noon plus 12 hours, within 0 to 23, with noon's minute.
HourMinute midnightOf(HourMinute noon);

// All seven times; sunAltitude is the Sun's altitude index at the drawn instant, below 0 it
// turns the noon slot into "Mitternacht".
void drawEventTimes(plat::Surface& s, const ClockState& st, int16_t sunAltitude);

}  // namespace ziru
