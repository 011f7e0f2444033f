// What the People tests share: the People dial drawn from a state that the real day
// computation and tick made for a place and a PC instant, and checks on the dial around its
// centre (402, 239).
#pragma once

#include <cmath>

#include "core/dial/bodies_now.h"
#include "core/dial/zodiac_wheel.h"
#include "dial/dial_support.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"

namespace peopletest {

using dialtest::TextStyle;
using ziru::PEOPLE_PROFILE;

constexpr int CX = 402, CY = 239;

inline const ziru::Place GREENWICH{"Greenwich", 0.0f, 51.48f, 0, 0};

struct DrawnPeople {
    ziru::ClockState st;
    ziru::PeopleDial dial;
    plat::Surface s;

    DrawnPeople(const ziru::Place& place, const plat::PcDateTime& pc, ziru::ZodiacMode zodiacMode)
        : st(dialtest::stateAt(place, pc, PEOPLE_PROFILE, zodiacMode)) {
        dial.useProfile(PEOPLE_PROFILE);
        dial.dayValues(st);
        dial.draw(st, s);
    }
    // The bodies the drawing placed.
    ziru::WheelBodies bodies() const { return ziru::wheelBodies(st, ziru::bodiesNow(st, PEOPLE_PROFILE)); }
    // Where a sector of the current mode stands at the drawn instant.
    ziru::SectorPlace place(const ziru::ZodiacSector& sector) const {
        return ziru::sectorPlace(st, bodies().siderealTime,
                                 ziru::wheelOffset(st.dayOfYear, st.localMeanTime), sector);
    }
};

// The point at an angle (truncated) and radius from the dial centre, as the arcs give it.
inline plat::Point onDial(double angleDeg, int radius) {
    return plat::arcPoint(CX, CY, static_cast<int>(angleDeg), radius);
}

inline int colourNear(const plat::Surface& s, plat::Point p, int colour, int reach = 1) {
    return dialtest::countColour(s, colour, p.x - reach, p.y - reach, p.x + reach, p.y + reach);
}

// Pixels of a colour at radii [r0, r1] around the dial centre.
inline int countOnRing(const plat::Surface& s, int colour, double r0, double r1) {
    return dialtest::countOnRingAround(s, {CX, CY}, colour, r0, r1);
}

// Degrees from a to b counterclockwise, in (-180, 180].
inline double angleBetween(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

constexpr int L = plat::JUSTIFY_LEFT, C = plat::JUSTIFY_CENTRE, R = plat::JUSTIFY_RIGHT;
constexpr int B = plat::JUSTIFY_BOTTOM;
inline const TextStyle SMALL{4, C, B};
inline const TextStyle LEGEND{4, L, B};
inline const TextStyle TIME{5, R, B};
inline const TextStyle CODE{1, C, C, plat::TextDir::Horizontal, plat::FONT_BITMAP};

}  // namespace peopletest
