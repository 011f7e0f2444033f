// The People dial's own parts of the zodiac wheel: the white band around the Sun's hand, the
// fan of lines in sign mode and the code-name legend in constellation mode.
#pragma once

#include "core/dial/zodiac_wheel.h"

namespace ziru {

// A white band over the ring, 6° either side of the Sun's hand, radii 214 to 229.
void drawSunBand(plat::Surface& s, DialPoint centre, double sunAngle);

// Sign mode: 26 lines from the centre over about 24° around the sector's middle, in its colour.
void drawSignFan(plat::Surface& s, const ClockState& st, DialPoint centre, int colour, const SectorPlace& place,
                 bool last);

// Constellation mode, with the last sector: the code names inside the wheel left of the centre.
void drawCodeLegend(plat::Surface& s, const ClockState& st, DialPoint centre, int colour,
                    const SectorPlace& place, bool last);

}  // namespace ziru
