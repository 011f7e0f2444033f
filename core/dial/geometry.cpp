// Dial angles, the wheel's turn and polar points.
#include "core/dial/geometry.h"

#include "platform/angles.h"
#include "platform/surface.h"

namespace ziru {

namespace {
// Turns times into dial angles and angles into screen points. The angles are not reduced to one
// turn: at local mean noon dialAngle gives 630 - 180 = 450, which is 90, the top.
constexpr double TIME_ANGLE_BASE = 630.0;   // dialAngle(t) = 630 - 15 (t + lmtShift)
constexpr double HAND_ANGLE_BASE = 990.0;   // the same direction one turn on
constexpr double WHEEL_BASE = 707.0;
constexpr double DAYS_PER_WHEEL_TURN = 366.0;
constexpr double FULL_TURN = 360.0;
constexpr int LOCATING_ARC_DEG = 1;
}  // namespace

double dialAngle(float t, float lmtShift) { return TIME_ANGLE_BASE - DEG_PER_HOUR * (t + lmtShift); }

double handAngle(float t, float lmtShift) { return HAND_ANGLE_BASE - DEG_PER_HOUR * (t + lmtShift); }

double wheelOffset(int16_t dayOfYear, float localMeanTime) {
    return WHEEL_BASE - (FULL_TURN * dayOfYear / DAYS_PER_WHEEL_TURN + DEG_PER_HOUR * localMeanTime);
}

DialPoint polarPoint(plat::Surface& s, DialPoint centre, int radius, double angleDeg, int arcColour) {
    const int a = plat::wholeDegrees(angleDeg);
    s.setColour(arcColour);
    // The arc has to be drawn just before lastArc, which reports the latest one. The pen keeps
    // arcColour afterwards, so callers set their own colour before the next stroke.
    s.arcs(centre.x, centre.y, a, a + LOCATING_ARC_DEG, radius, radius);
    const plat::ArcCoords arc = s.lastArc();
    return {arc.xStart, arc.yStart};
}

}  // namespace ziru
