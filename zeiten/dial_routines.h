// The Times dial's own routines (the other dials draw their own variants): the Sun hand, the
// Moon arc, the names at the bodies, the digital clock and the hour ring. Angles are degrees
// counterclockwise from the positive x axis with screen y growing downward.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/dial/dial_kit.h"

namespace plat {
class Surface;
}

namespace ziru {

// The Sun hand: a narrow red wedge from the tip at the angle and length back through the
// centre, twenty lines fanned over twenty degrees.
void wedgeHand(plat::Surface& s, DialPoint centre, double angleDeg, int length);

// When flag > 1: the Moon's visibility arc (colour 3) from the set angle counterclockwise to
// the rise angle, and "M" (colour 11) at the culmination angle, all at the radius.
void moonArc(plat::Surface& s, DialPoint centre, int16_t flag, double culminationDeg,
             double setDeg, double riseDeg, int radius);

// A name near a body: 27 px above the point, kept inside the dial area, in font 2 size 5
// centred, with a black shadow one pixel right and down.
void labelAt(plat::Surface& s, std::string_view text, FloatPoint at, int colour);

// The zodiac names of the Sun's and the Moon's regions at their label points; one white name
// halfway between them when both bodies stand in the same region.
void zodiacNamesAtBodies(plat::Surface& s, int16_t sunRegion, int16_t moonRegion,
                         FloatPoint sunLabelPoint, FloatPoint moonLabelPoint);

// Hours and minutes in font 2 size 9, yellow over a black shadow, the colon at (x + 14).
void digitalClock(plat::Surface& s, int x, int y, int16_t hour, int16_t minute);

// The blue ring of radius 171 and the numerals 1 to 24 at radius 172, numeral n at the
// direction of zone time n: 630 - 15 (n + lmtShift) degrees (lmtShift in hours).
void hourRing(plat::Surface& s, DialPoint centre, float lmtShift);

}  // namespace ziru
