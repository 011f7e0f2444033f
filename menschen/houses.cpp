// The houses: names at radius 160, lines out to radius 220 (the ring and the inner disc drawn
// later leave them visible between radius 106 and 210), and the ascendant's label.
#include "menschen/houses.h"

#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int HOUSE_DEG = 30;
constexpr int NAME_RADIUS = 160, LINE_RADIUS = 220;
constexpr int ARC_COLOUR = 9, NAME_COLOUR = 1, LINE_COLOUR = 5;
constexpr int TEXT_SIZE = 4;
constexpr int ASCENDANT_COLOUR = 11, ASCENDANT_DX = -175, ASCENDANT_DY = 3;

}  // namespace

const char* const HOUSE_NAMES[12] = {"PARTNER", "Verlust", "Glaube", "E R F O L G", "Freunde",  "Feinde",
                                     "ICH-TYP", "Besitz",  "Talent", "HERKUNFT",    "Liebe",    "Arbeit"};

void drawHouses(plat::Surface& s, const ClockState& st, const WheelStyle& style) {
    if (st.zodiacMode == ZodiacMode::Constellations) return;
    const DialPoint c = dialCentre(st);
    useStrokedFont(s, TEXT_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    for (int i = 0; i < 12; ++i) {
        const DialPoint name = polarPoint(s, c, NAME_RADIUS, HOUSE_DEG * i + HOUSE_DEG / 2, ARC_COLOUR);
        textInColour(s, name.x, name.y, HOUSE_NAMES[i], NAME_COLOUR);
        const DialPoint end = polarPoint(s, c, LINE_RADIUS, HOUSE_DEG * i, ARC_COLOUR);
        s.setColour(LINE_COLOUR);
        s.line(c.x, c.y, end.x, end.y);
    }
    drawShadowText(s, style.shadow, ASCENDANT_COLOUR, static_cast<int>(st.dialCentreX + ASCENDANT_DX),
                   static_cast<int>(st.dialCentreY + ASCENDANT_DY), "ASZENDENT");
}

}  // namespace ziru
