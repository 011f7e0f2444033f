// A dial drawn on the zodiac wheel (People, Weather): the year's region once per displayed day,
// the Sun and the Moon on the wheel at every drawing, then the module's screen from them.
#pragma once

#include <cstdint>

#include "core/dial.h"
#include "core/dial/zodiac_wheel.h"

namespace ziru {

// The module's whole screen, in its drawing order.
using WheelScreen = void (*)(plat::Surface& s, const ClockState& st, const ModuleProfile& prof,
                             const WheelBodies& bodies, int16_t yearRegion);

class WheelDial : public Dial {
public:
    explicit WheelDial(WheelScreen screen) : screen_(screen) {}

    void dayValues(const ClockState& st) override;
    void draw(const ClockState& st, plat::Surface& s) override;

private:
    WheelScreen screen_;
    int16_t yearRegion_ = 0;
};

// The whole screen filled solid in a colour (the wheel screens' first stroke), and the screen's
// outline in a colour (their last).
void fillScreen(plat::Surface& s, const ClockState& st, int colour);
void frameScreen(plat::Surface& s, const ClockState& st, int colour);

}  // namespace ziru
