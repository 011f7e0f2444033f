// The Stars dial: a sky clock on a blue sky. The Sun and the Moon at their places, the sky map
// turning around the Earth disc with the clock and the date, the moon-phase bar, the day's
// event times, the frame with the bottom line, and the seconds between the minute redraws.
#pragma once

#include <cstdint>

#include "core/dial.h"
#include "core/module_profile.h"
#include "sterne/stars_profile.h"

namespace plat {
class Surface;
}

namespace ziru {

// Disc radius of the Sun and the Moon: large in the zodiac view, small among the stars.
constexpr int ZODIAC_VIEW_DISC = 14, STAR_VIEW_DISC = 8;

// The whole screen in drawing order.
void drawStarsDial(plat::Surface& s, const ClockState& st, const ModuleProfile& prof);

class StarsDial : public Dial {
public:
    void draw(const ClockState& st, plat::Surface& s) override;
    // The seconds display, on every pass through the key check; with it the "[m]" hint, once
    // after each full redraw (and again should its colour change).
    void secondsFigure(const ClockState& st, plat::Surface& s, int16_t second) override;

private:
    static constexpr int HINT_NOT_SHOWN = -1;
    int hintShown_ = HINT_NOT_SHOWN;  // colour of the hint since the last full redraw
};

}  // namespace ziru
