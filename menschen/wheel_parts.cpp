// The People dial's band, fans and legend on the wheel.
#include "menschen/wheel_parts.h"

#include "core/dial/geometry.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int BAND_COLOUR = 15, BAND_HALF_DEG = 6, BAND_OUTER = 229, BAND_INNER = 214;

constexpr int FAN_LINES = 13;            // pairs of lines, i = 0..12
constexpr int FAN_OUTER = 105, FAN_NOTCH = 81, FAN_STEP = 2;
constexpr int FAN_OUTER_START = -12, FAN_NOTCH_START = -1;   // degrees from the middle

constexpr int LEGEND_COLOUR = 15, LEGEND_SIZE = 4, LEGEND_DX = -30;
constexpr int LEGEND_TOP_DY = -50, LEGEND_LINE_DY = 10;
constexpr const char* LEGEND[12] = {
    "ARI  Widder", "TAU  Stier",    "GEM  Zwillinge", "CNC  Krebs",
    "LEO  Löwe",   "VIR  Jungfrau", "LIB  Waage",     "SCO  Skorpion",
    "SAG  Schütze", "CAP  Steinbock", "AQR  Wassermann", "PSC  Fische",
};

}  // namespace

void drawSunBand(plat::Surface& s, DialPoint c, double a) {
    s.setColour(BAND_COLOUR);
    s.arcs(c.x, c.y, static_cast<int>(a - BAND_HALF_DEG), static_cast<int>(a + BAND_HALF_DEG), BAND_OUTER,
           BAND_INNER);
}

// The outer ends at radius 105 at the sides, a V-shaped notch down to radius 81 at the middle,
// where the label stands.
void drawSignFan(plat::Surface& s, const ClockState& st, DialPoint c, int colour, const SectorPlace& place, bool) {
    if (st.zodiacMode == ZodiacMode::Constellations) return;
    for (int i = 0; i < FAN_LINES; ++i) {
        const DialPoint outer = polarPoint(s, c, FAN_OUTER - FAN_STEP * i,
                                           static_cast<int>(place.start + place.half + FAN_OUTER_START + i), colour);
        s.line(c.x, c.y, outer.x, outer.y);
        const DialPoint notch = polarPoint(s, c, FAN_NOTCH + FAN_STEP * i,
                                           static_cast<int>(place.start + place.half + FAN_NOTCH_START + i), colour);
        s.line(c.x, c.y, notch.x, notch.y);
    }
}

// With the last sector only: what the sectors before draw over it, the same legend there would
// paint over again, so the picture is that of a legend in every sector.
void drawCodeLegend(plat::Surface& s, const ClockState& st, DialPoint, int, const SectorPlace&, bool last) {
    if (st.zodiacMode != ZodiacMode::Constellations || !last) return;
    useStrokedFont(s, LEGEND_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.setColour(LEGEND_COLOUR);
    const int x = static_cast<int>(st.dialCentreX + LEGEND_DX);
    for (int i = 0; i < 12; ++i) {
        s.text(x, static_cast<int>(st.dialCentreY + LEGEND_TOP_DY + LEGEND_LINE_DY * i), LEGEND[i]);
    }
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
}

}  // namespace ziru
