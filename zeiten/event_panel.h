// The event list of the Times dial's left panel: the day's Sun, twilight and Moon events in
// time order with the current-time row slotted in (and with it the centre disc and the digital
// time), the announcement of the next event within the hour, and the notes of polar days.
#pragma once

#include <string_view>

#include "core/clock_state.h"
#include "core/dial/dial_kit.h"
#include "zeiten/times_dial.h"

namespace plat {
class Surface;
}

namespace ziru {

// Draws the whole list; panel must be in its start state and holds the progress afterwards.
void drawEventList(plat::Surface& s, const ClockState& st, DialPoint centre, PanelState& panel);

// Minutes from the clock time to an event at hour:minute (hour before wrapping past 24),
// rounded to the nearest minute; 99 for a body that does not cross its threshold (flag <= 1).
int minutesAway(int16_t flag, int16_t hour, int16_t minute, float clockTime);

// The note in the blue bar for a body that does not cross its threshold: the Sun's or the
// twilight's state, or the Moon's when only the Moon stays up or down all day.
struct PolarNote {
    std::string_view text;   // empty: no note
    int colour;
};
PolarNote polarNote(const DayEvents& ev);

}  // namespace ziru
