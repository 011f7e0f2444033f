// The Sun and the Moon at the drawn instant, as every dial needs them: positions, local
// sidereal time, altitudes and gauges by the profile, and their zodiac regions.
#pragma once

#include <cstdint>

#include "core/astro/sun_moon.h"
#include "core/clock_state.h"
#include "core/dial/altitude_gauge.h"
#include "core/module_profile.h"

namespace ziru {

struct BodiesNow {
    double siderealTime;      // hours, local sidereal time of the place
    Equatorial sun, moon;     // hours and degrees, equinox of date
    GaugedAltitude sunAltitude, moonAltitude;   // gauges by the profile's formula
    int16_t sunRegion, moonRegion;              // 0..11 in the state's zodiac mode
};

// At displayDate, localMeanTime: the displayed date at local mean time taken as UT with the
// sidereal time at longitude 0 gives the place's local sidereal time.
BodiesNow bodiesNow(const ClockState& st, const ModuleProfile& prof);

}  // namespace ziru
