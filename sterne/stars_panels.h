// The parts of the Stars dial around the sky map: the blue sky with the all-day notes, the
// moon-phase bar, the frame with the bottom line and the view title, and the seconds with the
// "[m]" hint.
#pragma once

#include <cstdint>

#include "core/clock_state.h"

namespace plat {
class Surface;
}

namespace ziru {

// Clears the whole screen to the blue sky and writes, at the upper left, what holds all day:
// "keine Sonne" or "immer Sonne", then "dauernd dunkel", "Dämmerlicht" or (the Sun or its
// twilight up all day) "immer hell", then "kein Mond" or "Mond immer". A flag of EVENTS_FOUND
// alone writes nothing.
void drawPolarNotes(plat::Surface& s, int16_t sunFlag, int16_t twilightFlag, int16_t moonFlag);

// The phase marker under the row of five moons: cx - 54 just after new Moon, cx at full Moon,
// cx + 54 before the next new Moon. moonElongation in degrees.
float moonBarMarkerX(const ClockState& st, double moonElongation);
void drawMoonBar(plat::Surface& s, const ClockState& st, double moonElongation);

// The purple frame, the grey bottom bar with the year's animal and the constellations of the
// Sun and the Moon, and the view title.
void drawFrameAndBottomLine(plat::Surface& s, const ClockState& st, int16_t yearAnimal,
                            int16_t sunRegion, int16_t moonRegion);

// The second in its black field right of the clock.
void drawSeconds(plat::Surface& s, const ClockState& st, int16_t second);
// The "[m]" hint, bright while an anniversary falls on the displayed day, and its colour; the
// drawing style the hint leaves behind, set without drawing it.
int memoryHintColour(const ClockState& st);
void drawMemoryHint(plat::Surface& s, const ClockState& st);
void useMemoryHintStyle(plat::Surface& s, const ClockState& st);

}  // namespace ziru
