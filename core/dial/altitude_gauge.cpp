// The dial radius of a body's altitude.
#include "core/dial/altitude_gauge.h"

#include "core/astro/time_angle.h"

namespace ziru {

GaugedAltitude gaugedAltitude(const AltitudeResult& a, const GaugeFormula& gauge) {
    // The sine is taken of the altitude with the rounding's half added, not of the rounded one.
    double r = gauge.base + gauge.factor * sinDeg(a.degrees + 0.5);
    if (gauge.cap && r > *gauge.cap) r = *gauge.cap;
    return {a.altitude, r};
}

}  // namespace ziru
