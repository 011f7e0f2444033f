// The geometry the clock faces share: degrees per hour of time or right ascension, the dial
// angle of a time, the angle of a hand, the turn of the zodiac wheel and polar points read back
// from the screen. Angles are degrees counterclockwise from the positive x axis (screen y
// down); local mean noon stands at the top.
#pragma once

#include <cstdint>

#include "core/dial/dial_kit.h"

namespace plat {
class Surface;
}

namespace ziru {

// One hour of time, or of right ascension, in degrees.
constexpr double DEG_PER_HOUR = 15.0;

// Dial angle of a civil time t (hours): 630 - 15 (t + lmtShift); local mean noon at the top.
double dialAngle(float t, float lmtShift);

// The same direction one turn further on, as hands and the Moon's arc take it:
// 990 - 15 (t + lmtShift), the sum taken in float. A dial that holds the local mean time
// already passes it as t with a shift of 0 (its rounding is not that of t + lmtShift).
double handAngle(float t, float lmtShift);

// Turns the wheel: 707 - 360 dayOfYear/366 - 15 localMeanTime (degrees); the dial angle of a
// right ascension a (degrees) is wheelOffset + a.
double wheelOffset(int16_t dayOfYear, float localMeanTime);

// The polar point P(r, θ): a 1° arc from θ (truncated) in the colour, its start point read
// back; the arc piece stays in the picture.
DialPoint polarPoint(plat::Surface& s, DialPoint centre, int radius, double angleDeg, int arcColour);

}  // namespace ziru
