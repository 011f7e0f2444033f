// The altitude of a body from its hour angle: degrees with the truncated pi, the rounding, and
// a sine a hair beyond 1.
#include <gtest/gtest.h>

#include <cmath>

#include "core/astro/altitude.h"
#include "core/astro/time_angle.h"
#include "platform/angles.h"

namespace ziru {
namespace {

// The astronomy keeps its own radians per degree; the dials' arcs must turn by the same.
static_assert(DEG_TO_RAD == plat::DEG_TO_RAD);

TEST(AltitudeFromHourAngle, RoundsTowardZeroAfterAddingAHalf) {
    // At the equator with declination 0 the altitude is 90 - hour angle; degrees come from
    // radians by 180 / 3.141592, a little more than the true altitude.
    const double toDegrees = 4.0 * std::atan(1.0) / 3.141592;
    struct Case {
        double altitude;   // true altitude, degrees
        int16_t rounded;
    };
    const Case cases[] = {{0.2, 0}, {-0.4, 0}, {-1.2, 0}, {-1.6, -1}, {0.5, 1}, {44.4, 44}, {-89.7, -89}};
    for (const Case& c : cases) {
        const AltitudeResult r = altitudeFromHourAngle(90.0 - c.altitude, 0.0, 0.0, 1.0);
        EXPECT_NEAR(r.degrees, c.altitude * toDegrees, 1e-9) << c.altitude;
        EXPECT_NEAR(r.sinAltitude, std::sin(c.altitude * 4.0 * std::atan(1.0) / 180.0), 1e-12) << c.altitude;
        EXPECT_EQ(r.altitude, c.rounded) << c.altitude;
    }
    const double phi = 50.0;
    EXPECT_EQ(altitudeFromHourAngle(0.0, 23.44, sinDeg(phi), cosDeg(phi)).altitude, 63);
}

TEST(AltitudeFromHourAngle, ASineAHairBeyondOneIsTheZenithOrTheNadir) {
    for (const double sign : {1.0, -1.0}) {
        const AltitudeResult r = altitudeFromHourAngle(0.0, 90.0 * sign, 1.0 + 1e-12, 0.0);
        EXPECT_TRUE(std::isfinite(r.degrees));
        EXPECT_EQ(r.altitude, sign > 0 ? 90 : -89);
    }
}

}  // namespace
}  // namespace ziru
