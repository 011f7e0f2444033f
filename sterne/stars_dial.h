// The Stars dial: a sky clock on a blue sky. The Sun and the Moon at their places, the sky map
// turning around the Earth disc with the clock and the date, the moon-phase bar, the day's
// event times, the frame with the bottom line, and the seconds between the minute redraws.
#pragma once

#include <cstdint>

#include "core/dial.h"
#include "core/module_profile.h"
#include "sterne/sky_bodies.h"

namespace plat {
class Surface;
}

namespace ziru {

// Disc radius of the Sun and the Moon: large in the zodiac view, small among the stars.
constexpr int ZODIAC_VIEW_DISC = 14, STAR_VIEW_DISC = 8;

// The whole screen in drawing order; returns the Sun and the Moon as drawn.
SkyBodies drawStarsDial(plat::Surface& s, const ClockState& st, const ModuleProfile& prof);

class StarsDial : public Dial {
public:
    explicit StarsDial(const ModuleProfile& prof = STARS_PROFILE) : prof_(prof) {}

    void draw(ClockState& st, plat::Pc& pc) override;
    void secondsFigure(ClockState& st, plat::Pc& pc) override;

private:
    const ModuleProfile& prof_;
};

}  // namespace ziru
