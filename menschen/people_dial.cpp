// The People dial in drawing order: background, wheel disc and cross, the bodies, the houses,
// the ring, the left-hand panel, the zodiac sectors, the frame.
#include "menschen/people_dial.h"

#include "menschen/favourites_panel.h"
#include "menschen/houses.h"
#include "menschen/wheel_parts.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int BACKGROUND = 1, WHEEL_DISC = 9, CROSS = 1, FRAME = 5;
constexpr int WHEEL_RADIUS = 210;
// The cross on the axes: bars 14 px wide between radius 124 and 210.
constexpr int CROSS_HALF_WIDTH = 7, CROSS_INNER = 124;

// The y values count up from the bottom edge, ten pixels from line to line. Only the [s] line has
// two different texts, since the key leads to something else in each zodiac mode; the last entry
// fixes just place and style and carries no text.
constexpr FooterText PEOPLE_FOOTER[] = {
    {{"[t] -> Tag wählen  [u] -> Uhrzeit wählen", "[t] -> Tag wählen  [u] -> Uhrzeit wählen"},
     7, 23, 4, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM, 7, false},
    {{"[o] -> Ort wählen  [k] -> beliebige Koordinaten", "[o] -> Ort wählen  [k] -> beliebige Koordinaten"},
     7, 13, 4, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM, 7, false},
    {{"[s] -> Zeichenerklärung und wahre Sternbildbereiche", "[s] -> Astrologische Häusereinteilung"},
     7, 3, 4, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM, 7, false},
    {{nullptr, nullptr}, 80, 35, 4, plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM, 11, true},   // y 444
};

// The bars have the background's colour, so they look like gaps cut into the outer part of the
// disc; inside radius 124 the disc stays whole.
void drawCross(plat::Surface& s, const ClockState& st) {
    const float cx = st.dialCentreX, cy = st.dialCentreY;
    // Edges are computed in floating point and truncated only here. A centre x of 402.57 puts the
    // left bar at 192.57 to 278.57, drawn as 192 to 278.
    const auto bar = [&s](float l, float t, float r, float b) {
        s.bar(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    };
    const float w = CROSS_HALF_WIDTH, in = CROSS_INNER, out = WHEEL_RADIUS;
    s.setFillStyle(plat::FillPattern::Solid, CROSS);
    bar(cx - out, cy - w, cx - in, cy + w);
    bar(cx + in, cy - w, cx + out, cy + w);
    bar(cx - w, cy - out, cx + w, cy - in);
    bar(cx - w, cy + in, cx + w, cy + out);
}

}  // namespace

// The fan and the legend can both be installed because each returns at once in the other's zodiac
// mode. The labels at radius 106 stand just beyond the fan's longest lines at 105. Designated
// initialisers must keep the order in which WheelStyle declares its fields.
const WheelStyle PEOPLE_WHEEL = {
    .elementColours = {12, 6, 11, 10},
    .sunMarkerColour = 14,
    .moonMarkerColour = 11,
    .overRing = drawSunBand,
    .handInnerRadius = 205,
    .handInnerArcColour = 9,
    .innerDiscPattern = plat::FillPattern::WideDot,
    .innerDiscFill = 9,
    .innerDiscOutline = 9,
    .numeralCentreDy = 2,
    .numeralSize = 4,
    .numeralVertical = plat::JUSTIFY_BOTTOM,
    .footer = PEOPLE_FOOTER,
    .shadow = ShadowSide::BelowRight,
    .beforeEdge = drawSignFan,
    .afterEdge = drawCodeLegend,
    .edges = {{.drawn = false, .angleShift = 0, .outerRadius = 0, .outerArcColour = 0, .innerArcColour = 0},
              {.drawn = true, .angleShift = 0, .outerRadius = 206, .outerArcColour = 9, .innerArcColour = 0}},
    .labelColouring = LabelColouring::BySky,
    .labelRadius = 106,
    .labelDy = 1,
    .labelFont = plat::FONT_BITMAP,
    .labelSize = 1,
    .labelText = nullptr,
};

// Later steps paint over earlier ones: the house lines start at the centre and run past the disc,
// and the ring and inner disc then cover their ends. The frame comes last so that nothing overlaps
// it. The profile goes unused, as the style is fixed to PEOPLE_WHEEL, but WheelDial's constructor
// takes a function with this signature.
void drawPeopleDial(plat::Surface& s, const ClockState& st, const ModuleProfile&,
                    const WheelBodies& bodies, int16_t yearRegion) {
    const DialPoint c = dialCentre(st);
    fillScreen(s, st, BACKGROUND);
    disc(s, c, WHEEL_RADIUS, WHEEL_DISC, WHEEL_DISC);
    drawCross(s, st);
    drawBodyMarkers(s, st, PEOPLE_WHEEL, bodies);
    drawHouses(s, st, PEOPLE_WHEEL);
    drawDialRing(s, st, PEOPLE_WHEEL, bodies.sunAngle);
    drawFavouritesPanel(s, st, PEOPLE_WHEEL, bodies, yearRegion);
    drawZodiacWheel(s, st, PEOPLE_WHEEL, bodies);
    frameScreen(s, st, FRAME);
}

}  // namespace ziru
