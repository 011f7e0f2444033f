// Sun and Moon at the drawn instant of the Stars dial.
#include "sterne/sky_bodies.h"

#include "core/sun_moon.h"
#include "core/time_angle.h"

namespace ziru {

namespace {
constexpr double DEG_PER_HOUR = 15.0;
// 12 h local mean time at the top of the dial (90 degrees), one turn further on.
constexpr double SUN_ANGLE_BASE = 990.0;
}  // namespace

SkyBodies skyBodiesOf(const ClockState& st, const ModuleProfile& prof) {
    SkyBodies b{};
    b.skyMjd = mjdFromDate(st.displayDate, st.localMeanTime);
    const double T = julianCenturies(b.skyMjd);
    const double lst = localSiderealTime(b.skyMjd, 0.0);
    const Equatorial sun = sunPosition(T);
    const Equatorial moon = moonPosition(T);
    b.sun = altitudeFromHourAngle(DEG_PER_HOUR * (lst - sun.ra), sun.dec, st.sinPhi, st.cosPhi, prof.gauge);
    b.moon = altitudeFromHourAngle(DEG_PER_HOUR * (lst - moon.ra), moon.dec, st.sinPhi, st.cosPhi, prof.gauge);
    b.sunRegion = zodiacRegion(static_cast<float>(sun.ra), st.zodiacMode, st.precessionOffset, *prof.zodiac);
    b.moonRegion = zodiacRegion(static_cast<float>(moon.ra), st.zodiacMode, st.precessionOffset, *prof.zodiac);
    b.moonElongation = DEG_PER_HOUR * (moon.ra - sun.ra);
    b.sunDialAngle = SUN_ANGLE_BASE - DEG_PER_HOUR * (st.clockTime + st.civil.lmtShift);
    b.moonDialAngle = b.sunDialAngle + b.moonElongation;
    const DialPoint c{static_cast<int>(st.dialCentreX), static_cast<int>(st.dialCentreY)};
    b.sunPoint = pointOnDial(c, b.sunDialAngle, static_cast<int>(b.sun.gauge));
    b.moonPoint = pointOnDial(c, b.moonDialAngle, static_cast<int>(b.moon.gauge));
    return b;
}

}  // namespace ziru
