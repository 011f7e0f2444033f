// The wheel dials' day values and drawing.
#include "core/wheel_dial.h"

namespace ziru {

void WheelDial::dayValues(const ClockState& st) {
    yearRegion_ = computeYearRegion(st.derived.moonPhase, st.dayOfYear, st.displayDate.year,
                                    profile().dial.chineseOffset);
}

void WheelDial::draw(const ClockState& st, plat::Surface& s) {
    bodies_ = wheelBodies(st, bodiesNow(st, profile()));
    screen_(s, st, profile(), bodies_, yearRegion_);
}

}  // namespace ziru
