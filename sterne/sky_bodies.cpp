// Sun and Moon at the drawn instant of the Stars dial.
#include "sterne/sky_bodies.h"

namespace ziru {

namespace {
constexpr double DEG_PER_HOUR = 15.0;
// 12 h local mean time at the top of the dial (90 degrees), one turn further on.
constexpr double SUN_ANGLE_BASE = 990.0;
}  // namespace

SkyBodies skyBodiesOf(const ClockState& st, const ModuleProfile& prof) {
    SkyBodies b{};
    b.now = bodiesNow(st, prof);
    b.moonElongation = DEG_PER_HOUR * (b.now.moon.ra - b.now.sun.ra);
    b.sunDialAngle = SUN_ANGLE_BASE - DEG_PER_HOUR * (st.clockTime + st.civil.lmtShift);
    b.moonDialAngle = b.sunDialAngle + b.moonElongation;
    const DialPoint c = dialCentre(st);
    b.sunPoint = pointOnDial(c, b.sunDialAngle, static_cast<int>(b.now.sunAltitude.gauge));
    b.moonPoint = pointOnDial(c, b.moonDialAngle, static_cast<int>(b.now.moonAltitude.gauge));
    return b;
}

}  // namespace ziru
