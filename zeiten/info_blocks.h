// The information blocks of the Times dial around the event list: the Moon block (altitude,
// phase scale, distance), the date header, the screen frame with the bottom line (the Sun's
// altitude, its noon maximum, the shadow factor) and the sign and Chinese-year block.
#pragma once

#include "core/clock_state.h"
#include "core/module_profile.h"
#include "zeiten/times_dial.h"

namespace plat {
class Surface;
}

namespace ziru {

void drawMoonBlock(plat::Surface& s, const TimesNow& now, const TimesDay& day);
void drawDateHeader(plat::Surface& s, const ClockState& st);
void drawFrameAndBottomLine(plat::Surface& s, const ClockState& st, const TimesNow& now);
void drawSignBlock(plat::Surface& s, const ClockState& st, const TimesNow& now, const TimesDay& day);

// Where today's phase stands on the phase scale, 0 (new moon) .. 68 (full) .. 136 (new), from
// the Moon's lag behind the Sun in degrees.
double phasePosition(double moonLag);

// The length of a shadow per unit of height at a Sun altitude of at least 1 degree: whole
// units and hundredths (truncated).
struct ShadowFactor {
    int whole;
    int hundredths;
};
ShadowFactor shadowFactor(int16_t sunAltitude);

}  // namespace ziru
