// Arcs against their plain form: the pixels of the whole circle whose direction lies on the
// sweep. The surface looks at the directions only of points near the sweep; the picture must
// be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/surface.h"

namespace {

using plat::Surface;

constexpr int CX = 320, CY = 240;

// Whether a direction (degrees) lies on the sweep, ends included to a hair.
bool onSweep(double deg, int start, int sweep) {
    double rel = std::fmod(deg - (((start % 360) + 360) % 360), 360.0);
    if (rel < 0) rel += 360.0;
    return rel <= sweep + 1e-9 || rel >= 360.0 - 1e-9;
}

int sweepOf(int start, int end) {
    if (end == start) return 0;
    const int s = ((end - start) % 360 + 360) % 360;
    return s == 0 ? 360 : s;
}

void expectPlainArc(int start, int end, int r, int thickness) {
    Surface circle, arc;
    circle.circle(CX, CY, r);
    arc.setLineThickness(thickness);
    arc.arc(CX, CY, start, end, r);
    // The plain arc: the circle's points on the sweep, each with the pen (1 or 3x3 pixels).
    Surface plain;
    const int sweep = sweepOf(start, end);
    const int pen = thickness == plat::THICK_WIDTH ? 1 : 0;
    const int l = CX - r - 2, t = CY - r - 2, rt = CX + r + 2, b = CY + r + 2;
    for (int y = t; y <= b; ++y) {
        for (int x = l; x <= rt; ++x) {
            if (circle.pixel(x, y) == 0) continue;
            const double deg = (x == CX && y == CY) ? 0.0 : std::atan2(CY - y, x - CX) * 180.0 / std::numbers::pi;
            if (sweep == 0 || !onSweep(deg, start, sweep)) continue;
            for (int dy = -pen; dy <= pen; ++dy)
                for (int dx = -pen; dx <= pen; ++dx) plain.putPixel(x + dx, y + dy, 15);
        }
    }
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= rt; ++x)
            ASSERT_EQ(arc.pixel(x, y), plain.pixel(x, y)) << start << ".." << end << " r " << r << " at " << x << "," << y;
}

TEST(ArcSweep, TheSameAsTheCirclesPointsOnTheSweep) {
    for (int r : {1, 2, 5, 16, 81, 105, 142, 176, 220}) {
        for (int start = -725; start <= 725; start += 97) {
            for (int sweep : {0, 1, 2, 12, 89, 90, 91, 180, 181, 359, 360}) {
                expectPlainArc(start, start + sweep, r, plat::NORMAL_WIDTH);
                if (HasFatalFailure()) return;
            }
        }
    }
}

TEST(ArcSweep, ThickArcsAndEndsOnTheAxes) {
    for (int r : {3, 50, 211}) {
        for (int start : {-90, 0, 89, 90, 180, 270, 359, 360, 450}) {
            for (int sweep : {1, 6, 90, 180}) {
                expectPlainArc(start, start + sweep, r, plat::THICK_WIDTH);
                expectPlainArc(start, start + sweep, r, plat::NORMAL_WIDTH);
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
