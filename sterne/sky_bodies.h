// The Sun and the Moon on the Stars dial at the drawn instant: their altitudes and dial radii
// by the module's gauge, their directions (the Sun as the hour hand, noon at the top) and
// their screen points.
#pragma once

#include <cstdint>

#include "core/altitude.h"
#include "core/clock_state.h"
#include "core/dial_kit.h"
#include "core/module_profile.h"

namespace ziru {

struct SkyBodies {
    double skyMjd;             // displayDate at localMeanTime, taken as UT
    AltitudeResult sun, moon;  // altitude index (whole degrees) and dial radius (pixels)
    double moonElongation;     // degrees, 15 (RA Moon - RA Sun), not reduced
    double sunDialAngle;       // degrees, 990 - 15 localMeanTime
    double moonDialAngle;      // degrees, sunDialAngle + moonElongation
    int16_t sunRegion, moonRegion;   // constellations at the instant
    DialPoint sunPoint, moonPoint;
};

SkyBodies skyBodiesOf(const ClockState& st, const ModuleProfile& prof);

}  // namespace ziru
