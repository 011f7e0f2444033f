// The altitude of a body from its hour angle, and the drawing radius (gauge) the dials give it.
#pragma once

#include <cstdint>

#include "core/module_profile.h"

namespace ziru {

struct AltitudeResult {
    double sinAltitude;   // the sine of the altitude
    double gauge;         // drawing radius, pixels
    int16_t altitude;     // degrees, integer part of h + 0.5 (toward zero)
};

// Hour angle and declination in degrees; the latitude as its sine and cosine.
AltitudeResult altitudeFromHourAngle(double hourAngle, double declination, double sinPhi,
                                     double cosPhi, const GaugeFormula& gauge);

}  // namespace ziru
