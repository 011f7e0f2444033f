// A body's altitude as the dials draw it: the rounded altitude and the drawing radius (gauge)
// the module's formula gives it.
#pragma once

#include <cstdint>

#include "core/astro/altitude.h"
#include "core/module_profile.h"

namespace ziru {

struct GaugedAltitude {
    int16_t altitude;   // degrees, integer part of h + 0.5 (toward zero)
    double gauge;       // drawing radius, pixels
};

GaugedAltitude gaugedAltitude(const AltitudeResult& a, const GaugeFormula& gauge);

}  // namespace ziru
