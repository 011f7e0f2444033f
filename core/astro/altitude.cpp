// Altitude of a body from its hour angle.
#include "core/astro/altitude.h"

#include <cmath>

#include "core/astro/time_angle.h"

namespace ziru {

namespace {
// The degrees-per-radian factor uses this truncated value of pi on purpose: the rounded
// altitudes on the dials depend on it.
constexpr double PI_AS_WRITTEN = 3.141592;
}  // namespace

AltitudeResult altitudeFromHourAngle(double hourAngle, double declination, double sinPhi, double cosPhi) {
    AltitudeResult r{};
    r.sinAltitude = cosDeg(declination) * cosPhi * cosDeg(hourAngle) + sinDeg(declination) * sinPhi;
    // Rounding errors can put the sine a hair outside [-1, 1] at the poles.
    const double s = std::fmax(-1.0, std::fmin(1.0, r.sinAltitude));
    r.degrees = std::asin(s) * 180.0 / PI_AS_WRITTEN;
    r.altitude = static_cast<int16_t>(r.degrees + 0.5);
    return r;
}

}  // namespace ziru
