// The zodiac wheel of the People and Weather dials: the 24-hour clock ring with the Sun's hand,
// the Sun and Moon markers, and the twelve zodiac sectors turning with the sidereal time. The
// two dials draw the same wheel; what differs between them is a WheelStyle.
// Angles are degrees counterclockwise from the positive x axis (screen y down), taken modulo 360.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/clock_state.h"
#include "core/dial/bodies_now.h"
#include "core/dial/dial_kit.h"
#include "core/dial/geometry.h"
#include "core/dial/shadow_text.h"
#include "core/module_profile.h"
#include "platform/surface.h"

namespace ziru {

// One row of a sector table: a zodiac region on the wheel.
struct ZodiacSector {
    const char* code;        // label on the wheel
    float raHours, raMinutes;   // right ascension of the sector's first edge
    float width;             // half degrees along the wheel
    float decDegrees, decMinutes;   // declination of the sector's middle (horizon test)
    int16_t index;           // region 0 "Widder" ... 11 "Fische"; index % 4 is its element
};

// The twelve equal signs and the twelve constellations, in drawing order.
extern const ZodiacSector SIGN_SECTORS[12];
extern const ZodiacSector CONSTELLATION_SECTORS[12];

// A text at the foot of the dial: per zodiac mode (nullptr: the mode's title, zodiacLabel).
struct FooterText {
    const char* text[2];
    int x;
    int aboveBottom;          // y = screenMaxY - aboveBottom
    int size;                 // font 2
    int horizontal, vertical; // justification
    int colour;
    bool shadow;              // with drawShadowText, else plain
};

// The first edge of a sector as a grey line from the wheel's rim in to the inner disc.
struct SectorEdge {
    bool drawn;
    int angleShift;           // degrees counterclockwise of the sector start
    int outerRadius;
    int outerArcColour, innerArcColour;   // colours of the locating arcs
};

// How the sector codes are labelled.
enum class LabelColouring : uint8_t {
    // Grey; in constellation mode the sector colour while its middle is above the horizon; the
    // Moon's region light cyan, the Sun's yellow (the Sun wins), both on a light blue ellipse.
    BySky,
    SectorColour,             // always the sector colour
};

// Where a sector stands: its start on the dial (degrees), half width (degrees) and the
// rounded altitude of its middle.
struct SectorPlace {
    int16_t start;
    float half;
    int16_t altitude;
};

// A module's own parts of the wheel, where one module alone draws them (nullptr: none).
// Over the ring around the Sun's hand, after the day arcs.
using RingPart = void (*)(plat::Surface& s, DialPoint centre, double sunAngle);
// At a sector, in the sector's colour; last: the twelfth sector, drawn after all others.
using SectorPart = void (*)(plat::Surface& s, const ClockState& st, DialPoint centre, int colour,
                            const SectorPlace& place, bool last);
// The sector's code as its label writes it, by the altitude of the sector's middle.
using LabelText = std::string (*)(std::string_view code, int16_t altitude);

struct WheelStyle {
    int elementColours[4];    // fire, earth, air, water (region index % 4)

    // Markers of the bodies.
    int sunMarkerColour, moonMarkerColour;

    // The ring.
    RingPart overRing;
    int handInnerRadius;
    int handInnerArcColour;
    plat::FillPattern innerDiscPattern;
    int innerDiscFill, innerDiscOutline;
    int numeralCentreDy;      // numerals around (cx, cy + dy)
    int numeralSize;          // font 2, centred horizontally
    int numeralVertical;      // vertical justification of the numerals
    std::span<const FooterText> footer;
    ShadowSide shadow;

    // The sectors.
    SectorPart beforeEdge, afterEdge;
    SectorEdge edges[2];      // per zodiac mode
    LabelColouring labelColouring;
    int labelRadius;
    int labelDy;              // the code is written at label y + dy
    int labelFont, labelSize;
    LabelText labelText;      // nullptr: the code as it stands
};

// The Sun and the Moon on the wheel at the drawn instant (the displayed date at the local mean
// time), with their regions there.
struct WheelBodies {
    double siderealTime;      // hours, local sidereal time of the place
    double sunAngle;          // dial angle of the Sun's hand: 990 - 15 localMeanTime
    double moonAngle;         // sunAngle + 15 (RA Moon - RA Sun), hours of RA
    int16_t sunRegion, moonRegion;
};

WheelBodies wheelBodies(const ClockState& st, const BodiesNow& now);

// A disc of radius 16 at P(radius, angle), filled with the colour, outline and arc colour 1.
void drawBodyMarker(plat::Surface& s, DialPoint centre, int colour, double angleDeg, int radius);

// Sun at radius 176, Moon at radius 142.
void drawBodyMarkers(plat::Surface& s, const ClockState& st, const WheelStyle& style,
                     const WheelBodies& bodies);

// The clock ring: the picture of thick circles (3 px pen) in colour 7 at every radius 210..230.
void drawClockRing(plat::Surface& s, DialPoint centre);

// The clock ring, the day arcs, the Sun band and hand, the inner disc, the hour numerals and
// the footer texts, for the Sun's hand at sunAngle.
void drawDialRing(plat::Surface& s, const ClockState& st, const WheelStyle& style, double sunAngle);

// The twelve sectors of the current zodiac mode.
void drawZodiacWheel(plat::Surface& s, const ClockState& st, const WheelStyle& style, const WheelBodies& bodies);

// One sector: the module's part before the edge, the edge, the part after it, the label; the
// wheel turned by offsetDeg; last for the twelfth sector.
void drawZodiacSector(plat::Surface& s, const ClockState& st, const WheelStyle& style, const WheelBodies& bodies,
                      double offsetDeg, const ZodiacSector& sector, bool last);

SectorPlace sectorPlace(const ClockState& st, double siderealTime, double offsetDeg, const ZodiacSector& sector);

}  // namespace ziru
