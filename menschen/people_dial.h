// The People dial: the turning zodiac wheel under the fixed houses, with the Sun and the Moon,
// the time and date box and the panel "Favoriten der Sterne" on the left.
#pragma once

#include <cstdint>

#include "core/dial/wheel_dial.h"
#include "core/dial/zodiac_wheel.h"
#include "core/module_profile.h"
#include "menschen/people_profile.h"

namespace ziru {

// The People variant of the wheel.
extern const WheelStyle PEOPLE_WHEEL;

// The whole screen, in drawing order; yearRegion the animal of chineseYear for the displayed day.
void drawPeopleDial(plat::Surface& s, const ClockState& st, const ModuleProfile& prof,
                    const WheelBodies& bodies, int16_t yearRegion);

class PeopleDial : public WheelDial {
public:
    PeopleDial() : WheelDial(drawPeopleDial) {}
};

}  // namespace ziru
