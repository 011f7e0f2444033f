// Sun and Moon at the drawn instant of the Stars dial.
#include "sterne/sky_bodies.h"

#include "core/dial/geometry.h"

namespace ziru {

SkyBodies skyBodiesOf(const ClockState& st, const ModuleProfile& prof) {
    SkyBodies b{};
    b.now = bodiesNow(st, prof);
    b.moonElongation = DEG_PER_HOUR * (b.now.moon.ra - b.now.sun.ra);
    b.sunDialAngle = handAngle(st.clockTime, st.civil.lmtShift);
    b.moonDialAngle = b.sunDialAngle + b.moonElongation;
    const DialPoint c = dialCentre(st);
    b.sunPoint = pointOnDial(c, b.sunDialAngle, static_cast<int>(b.now.sunAltitude.gauge));
    b.moonPoint = pointOnDial(c, b.moonDialAngle, static_cast<int>(b.now.moonAltitude.gauge));
    return b;
}

}  // namespace ziru
