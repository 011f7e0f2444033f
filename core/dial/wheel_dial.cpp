// The wheel dials' day values and drawing.
#include "core/dial/wheel_dial.h"

#include "core/dial/chinese_year.h"
#include "platform/surface.h"

namespace ziru {

// Keeps the year's region between drawings, while the bodies are computed anew each time.
// dayValues reads the moon phase and day of the year, so it has to follow the day computation, and
// both methods need the profile handed over first, or profile() throws.
void WheelDial::dayValues(const ClockState& st) {
    yearRegion_ = chineseYear(st.derived.moonPhase, st.dayOfYear, st.displayDate.year, profile().dial.chineseOffset)
                      .animal;
}

void WheelDial::draw(const ClockState& st, plat::Surface& s) {
    screen_(s, st, profile(), wheelBodies(st, bodiesNow(st, profile())), yearRegion_);
}

void fillScreen(plat::Surface& s, const ClockState& st, int colour) {
    s.setFillStyle(plat::FillPattern::Solid, colour);
    s.bar(0, 0, static_cast<int>(st.screenMaxX), static_cast<int>(st.screenMaxY));
}

void frameScreen(plat::Surface& s, const ClockState& st, int colour) {
    s.setColour(colour);
    s.rectangle(0, 0, static_cast<int>(st.screenMaxX), static_cast<int>(st.screenMaxY));
}

}  // namespace ziru
