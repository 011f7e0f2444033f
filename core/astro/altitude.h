// The altitude of a body from its hour angle.
#pragma once

#include <cstdint>

namespace ziru {

struct AltitudeResult {
    double sinAltitude;   // the sine of the altitude
    double degrees;       // the altitude h, degrees
    int16_t altitude;     // degrees, integer part of h + 0.5 (toward zero)
};

// Hour angle and declination in degrees; the latitude as its sine and cosine.
AltitudeResult altitudeFromHourAngle(double hourAngle, double declination, double sinPhi, double cosPhi);

}  // namespace ziru
