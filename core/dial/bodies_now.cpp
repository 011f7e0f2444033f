// The Sun and the Moon at the drawn instant.
#include "core/dial/bodies_now.h"

#include "core/astro/time_angle.h"
#include "core/dial/geometry.h"

namespace ziru {

// Works out both bodies for one instant, the displayed date at local mean time. Positions and
// sidereal time come first, because each hour angle is sidereal time minus right ascension, turned
// from hours into degrees before the altitude and its gauge are taken.
BodiesNow bodiesNow(const ClockState& st, const ModuleProfile& prof) {
    const double mjdNow = mjdFromDate(st.displayDate, st.localMeanTime);
    const double T = julianCenturies(mjdNow);
    BodiesNow b{};
    b.siderealTime = localSiderealTime(mjdNow, 0.0);
    b.sun = sunPosition(T);
    b.moon = moonPosition(T);
    b.sunAltitude = gaugedAltitude(
        altitudeFromHourAngle(DEG_PER_HOUR * (b.siderealTime - b.sun.ra), b.sun.dec, st.sinPhi, st.cosPhi),
        prof.dial.gauge);
    b.moonAltitude = gaugedAltitude(
        altitudeFromHourAngle(DEG_PER_HOUR * (b.siderealTime - b.moon.ra), b.moon.dec, st.sinPhi, st.cosPhi),
        prof.dial.gauge);
    // The region lookup gets the right ascension in hours narrowed to float; the hour angles above
    // keep the double.
    b.sunRegion = zodiacRegion(static_cast<float>(b.sun.ra), st.zodiacMode, st.precessionOffset, prof.dial.zodiac);
    b.moonRegion = zodiacRegion(static_cast<float>(b.moon.ra), st.zodiacMode, st.precessionOffset, prof.dial.zodiac);
    return b;
}

}  // namespace ziru
