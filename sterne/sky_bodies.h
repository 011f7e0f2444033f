// The Sun and the Moon on the Stars dial at the drawn instant: the core's positions, altitudes
// and regions, with their directions (the Sun as the hour hand, noon at the top) and points.
#pragma once

#include "core/clock_state.h"
#include "core/dial/bodies_now.h"
#include "core/dial/dial_kit.h"
#include "core/module_profile.h"

namespace ziru {

struct SkyBodies {
    BodiesNow now;             // positions, sidereal time, altitude indices and dial radii, regions
    double moonElongation;     // degrees, 15 (RA Moon - RA Sun), not reduced
    double sunDialAngle;       // degrees, 990 - 15 localMeanTime
    double moonDialAngle;      // degrees, sunDialAngle + moonElongation
    DialPoint sunPoint, moonPoint;
};

SkyBodies skyBodiesOf(const ClockState& st, const ModuleProfile& prof);

}  // namespace ziru
