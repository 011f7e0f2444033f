// Whole degrees as the surface and the dials count them: the degree-to-radian factor, the
// remainder of a turn, the sweep of an arc, and truncating a coordinate computed in floating
// point.
#pragma once

#include <cmath>

namespace plat {

// Radians per degree, to the digits the dials are written with; the astronomy, which includes no
// platform header, has the same constant of its own.
inline constexpr double DEG_TO_RAD = 0.0174532925199433;

inline constexpr int FULL_TURN_DEG = 360;

// a mod m in [0, m) for m > 0.
constexpr int floorMod(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// Degrees from startDeg counterclockwise to endDeg, 0..360: ends equal modulo 360 give a full
// turn when they differ, nothing when they are the same number.
constexpr int arcSweep(int startDeg, int endDeg) {
    if (endDeg == startDeg) return 0;
    const int sweep = floorMod(endDeg - startDeg, FULL_TURN_DEG);
    return sweep == 0 ? FULL_TURN_DEG : sweep;
}

// An angle in whole degrees, truncated toward zero. An angle far beyond any turn (a longitude
// of 1e10 puts it there) first loses whole turns, so that it and its differences fit an int;
// angles of normal use convert as they are, so that their sines stay the same.
inline int wholeDegrees(double deg) {
    constexpr double TURNS_KEPT_UP_TO = 1e6;  // degrees
    return static_cast<int>(std::fabs(deg) < TURNS_KEPT_UP_TO ? deg : std::fmod(deg, FULL_TURN_DEG));
}

// Toward zero, after a nudge far below a pixel: the sines of whole degrees are not exact in
// binary (sin 30° is a hair below 0.5), and a coordinate that is a whole number must not come
// out one pixel short.
constexpr int truncateCoordinate(double v) {
    constexpr double NUDGE = 1e-9;
    return static_cast<int>(v + (v >= 0.0 ? NUDGE : -NUDGE));
}

}  // namespace plat
