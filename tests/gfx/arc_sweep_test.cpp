// Arcs against their plain form: the pixels of the whole circle whose direction lies on the
// sweep. The surface looks at the directions only of points near the sweep; the picture must
// be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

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

// The arcs of a run of radii against arc() radius by radius, drawn over one another on two
// screens in changing colours: after each, the same changed area, the same pixels in it and
// the same lastArc(). Every start angle, with the numbers a turn and two below and above it.
struct RadiusRun {
    int first, last, thickness;
};

void expectArcsAsArcByArc(const std::vector<RadiusRun>& runs, const std::vector<int>& sweeps, int startStride) {
    Surface byArc, byArcs;
    int colour = 0;
    for (const RadiusRun& run : runs) {
        byArc.setLineThickness(run.thickness);
        byArcs.setLineThickness(run.thickness);
        for (int start = -720; start < 1080; ++start) {
            if ((start < 0 || start >= 360) && start % startStride != 0) continue;
            for (int sweep : sweeps) {
                colour = colour % 15 + 1;
                byArc.setColour(colour);
                byArcs.setColour(colour);
                // The end as the same number and a turn lower (0 and 360 differ as numbers).
                const int end = sweep % 2 ? start + sweep : start + sweep - 360;
                const int step = run.first <= run.last ? 1 : -1;
                for (int r = run.first;; r += step) {
                    byArc.arc(CX, CY, start, end, r);
                    if (r == run.last) break;
                }
                byArcs.arcs(CX, CY, start, end, run.first, run.last);
                const plat::Rect a = byArc.takeDirty(), b = byArcs.takeDirty();
                const auto what = [&] {
                    return ::testing::Message() << start << ".." << end << " r " << run.first << ".." << run.last
                                                << " pen " << run.thickness;
                };
                ASSERT_EQ(a.left, b.left) << what();
                ASSERT_EQ(a.top, b.top) << what();
                ASSERT_EQ(a.right, b.right) << what();
                ASSERT_EQ(a.bottom, b.bottom) << what();
                for (int y = a.top; y <= a.bottom; ++y) {
                    const size_t at = static_cast<size_t>(y * byArc.width() + a.left);
                    ASSERT_EQ(std::memcmp(byArc.data() + at, byArcs.data() + at, static_cast<size_t>(a.right - a.left + 1)), 0)
                        << what() << " row " << y;
                }
                const plat::ArcCoords la = byArc.lastArc(), lb = byArcs.lastArc();
                ASSERT_EQ(la.xStart, lb.xStart) << what();
                ASSERT_EQ(la.yStart, lb.yStart) << what();
                ASSERT_EQ(la.xEnd, lb.xEnd) << what();
                ASSERT_EQ(la.yEnd, lb.yEnd) << what();
            }
        }
    }
}

// The wheel dials' day arcs (radii 208 to 212, any ends) and the Sun band (229 down to 214,
// 12 degrees either side of a whole degree).
TEST(ArcSweep, BandsAsArcByArc) {
    expectArcsAsArcByArc({{208, 212, plat::NORMAL_WIDTH}},
                         {0, 1, 2, 11, 12, 13, 45, 89, 90, 91, 135, 179, 180, 181, 225, 269, 270, 271, 315, 358, 359, 360},
                         7);
    expectArcsAsArcByArc({{229, 214, plat::NORMAL_WIDTH}}, {11, 12, 13, 359, 360}, 7);
}

// The one-degree arcs that locate points: the sign fans (81 to 105), the inner disc's edge, the
// labels, the markers, the numerals and the hand; and a few radii with the thick pen.
TEST(ArcSweep, LocatingArcsAsArcByArc) {
    std::vector<RadiusRun> runs;
    for (int r : {0, 1, 2, 16, 81, 82, 83, 93, 104, 105, 106, 120, 142, 150, 176, 200, 220, 230})
        runs.push_back({r, r, plat::NORMAL_WIDTH});
    for (int r : {1, 48, 211}) runs.push_back({r, r, plat::THICK_WIDTH});
    expectArcsAsArcByArc(runs, {0, 1, 2, 359, 360}, 11);
}

}  // namespace
