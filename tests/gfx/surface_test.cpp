// Pixels of the surface primitives: arcs and their read-back points, lines, fills, 3-D bars,
// ellipses, pie slices, flood fill and the changed-area tracking.
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/ink.h"
#include "platform/surface.h"

using plat::FillPattern;
using plat::Surface;

namespace {

// Each test draws on fresh surfaces and reads the result back through single pixels, colour counts
// in a box with inclusive corners, or the bounding box of everything that is not colour 0. Colour,
// fill style and line thickness are state of the surface, so they are set before the primitive
// that uses them. Angles are in degrees, counterclockwise from the right, while y grows downward.
// Where two primitives must agree, both are drawn and compared pixel by pixel.
struct ArcCase {
    int start, end, radius;
    int xStart, yStart, xEnd, yEnd;
};

class ArcPoints : public ::testing::TestWithParam<ArcCase> {};

// The dials take the start of a one-degree arc as their point on the dial.
TEST_P(ArcPoints, StartAndEndAreReadBack) {
    const ArcCase c = GetParam();
    Surface s;
    s.arc(400, 282, c.start, c.end, c.radius);
    // The end points come from the surface's record of its last arc, not from lit pixels.
    const plat::ArcCoords a = s.lastArc();
    EXPECT_EQ(a.x, 400);
    EXPECT_EQ(a.y, 282);
    EXPECT_EQ(a.xStart, c.xStart);
    EXPECT_EQ(a.yStart, c.yStart);
    EXPECT_EQ(a.xEnd, c.xEnd);
    EXPECT_EQ(a.yEnd, c.yEnd);
}

// Expected points are the exact positions with the fraction dropped: at 45 degrees x is 400 +
// 70.71, giving 470, and y is 282 - 70.71 = 211.29, giving 211. Angles outside one turn count as
// their equivalent, so 450 gives the point of 90 and -90 that of 270.
INSTANTIATE_TEST_SUITE_P(Angles, ArcPoints,
                         ::testing::Values(ArcCase{90, 91, 100, 400, 182, 398, 182},
                                           ArcCase{0, 1, 100, 500, 282, 499, 280},
                                           ArcCase{180, 181, 100, 300, 282, 300, 283},
                                           ArcCase{270, 271, 100, 400, 382, 401, 381},
                                           ArcCase{45, 46, 100, 470, 211, 469, 210},
                                           ArcCase{450, 451, 100, 400, 182, 398, 182},
                                           ArcCase{-90, -89, 100, 400, 382, 401, 381},
                                           ArcCase{350, 10, 50, 449, 290, 449, 273},
                                           ArcCase{0, 360, 50, 450, 282, 450, 282}));

// All lit pixels of an arc lie on its sweep, and the sweep's ends are lit.
TEST(Arc, DrawsOnlyItsSweepCounterclockwise) {
    Surface s;
    s.setColour(14);
    s.arc(200, 200, 0, 90, 50);
    const gfxtest::Ink ink = gfxtest::inkOf(s);
    // From 0 to 90 degrees the arc stays right of and above the centre, and above means a smaller
    // y.
    EXPECT_GE(ink.left, 200);
    EXPECT_LE(ink.bottom, 200);
    EXPECT_EQ(s.pixel(250, 200), 14);
    EXPECT_EQ(s.pixel(200, 150), 14);

    Surface wrap;
    wrap.setColour(14);
    wrap.arc(200, 200, 350, 10, 50);  // wraps through 0
    const gfxtest::Ink w = gfxtest::inkOf(wrap);
    EXPECT_EQ(wrap.pixel(250, 200), 14);
    // Ten degrees either side of 0 keeps x near 200 + 50 * cos 10 = 249 and spans about 17 rows.
    // Going the long way round would reach x 150.
    EXPECT_GE(w.left, 240);
    EXPECT_LE(w.bottom - w.top, 20);
}

TEST(Arc, WholeTurnIsTheCircle) {
    Surface circle, arc, noArc;
    circle.circle(300, 240, 100);
    arc.arc(300, 240, 30, 390, 100);
    // 30 to 390 is a full turn, but 30 to 30 is an empty sweep, for which at most two pixels may
    // be lit.
    noArc.arc(300, 240, 30, 30, 100);
    for (int y = 0; y < circle.height(); ++y) {
        for (int x = 0; x < circle.width(); ++x) ASSERT_EQ(circle.pixel(x, y), arc.pixel(x, y)) << x << "," << y;
    }
    EXPECT_LE(gfxtest::inkOf(noArc).count, 2);
}

// Thick arcs as the dial sectors use them: a band of arcs one radius apart has no holes.
TEST(Arc, ThickBandOfArcsIsSolid) {
    Surface s;
    s.setColour(9);
    s.setLineThickness(plat::THICK_WIDTH);
    for (int r = 45; r <= 169; ++r) s.arc(400, 282, 20, 160, r);
    // The samples stay one radius and five degrees inside the band, so each has drawn arcs on both
    // sides.
    for (int r = 46; r <= 168; ++r) {
        for (int deg = 25; deg <= 155; deg += 5) {
            const double rad = deg * M_PI / 180;
            const int x = 400 + static_cast<int>(std::lround(r * std::cos(rad)));
            const int y = 282 - static_cast<int>(std::lround(r * std::sin(rad)));
            ASSERT_EQ(s.pixel(x, y), 9) << "radius " << r << " angle " << deg;
        }
    }
    gfxtest::savePicture(s, "thick_band");
}

struct LineCase {
    int x1, y1, x2, y2;
    int thickness;
    bool alongX;  // the line's width is then measured in y
    int expectedWidth;
};

class LineWidth : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineWidth, CrossSection) {
    const LineCase c = GetParam();
    Surface s;
    s.setColour(7);
    s.setLineThickness(c.thickness);
    s.line(c.x1, c.y1, c.x2, c.y2);
    // The count runs through the line's midpoint across the whole surface: for 10,10 to 300,100 it
    // takes column 155 from top to bottom. The width is thus measured along an axis, not at right
    // angles to a slanted line.
    const int mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
    const int width = c.alongX ? gfxtest::countColour(s, 7, mx, 0, mx, s.maxY()) : gfxtest::countColour(s, 7, 0, my, s.maxX(), my);
    EXPECT_EQ(width, c.expectedWidth);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineWidth,
                         ::testing::Values(LineCase{10, 50, 300, 50, 1, true, 1}, LineCase{10, 50, 300, 50, 3, true, 3},
                                           LineCase{100, 10, 100, 400, 3, false, 3},
                                           LineCase{10, 10, 300, 100, 3, true, 3},
                                           LineCase{10, 10, 100, 300, 3, false, 3}));

TEST(Line, ThickHorizontalLineCoversTheRowsAboveAndBelow) {
    Surface s;
    s.setColour(7);
    s.setLineThickness(plat::THICK_WIDTH);
    s.line(10, 50, 300, 50);
    for (int y : {49, 50, 51}) EXPECT_EQ(s.pixel(150, y), 7);
    EXPECT_EQ(s.pixel(150, 48), 0);
    EXPECT_EQ(s.pixel(150, 52), 0);
}

// Close dot: every second column of every second row; wide dot: a quarter of those.
TEST(Fill, DottedPatterns) {
    Surface s;
    s.setFillStyle(FillPattern::CloseDot, 8);
    s.bar(0, 0, 63, 63);
    s.setFillStyle(FillPattern::WideDot, 9);
    s.bar(64, 0, 127, 63);
    EXPECT_EQ(gfxtest::countColour(s, 8, 0, 0, 63, 63), 64 * 64 / 4);
    EXPECT_EQ(gfxtest::countColour(s, 9, 64, 0, 127, 63), 64 * 64 / 16);
    // Dots, not lines: no two dots touch side by side.
    for (int y = 0; y < 63; ++y) {
        // Stopping at 126 and 62 keeps the right and lower neighbours inside the painted area. The
        // seam between the two patterns at columns 63 and 64 is checked too.
        for (int x = 0; x < 127; ++x) {
            if (s.pixel(x, y) == 0) continue;
            EXPECT_EQ(s.pixel(x + 1, y), 0) << x << "," << y;
            EXPECT_EQ(s.pixel(x, y + 1), 0) << x << "," << y;
        }
    }
    // Between the dots the pattern paints the background over what was there.
    s.setFillStyle(FillPattern::Solid, 15);
    s.bar(0, 100, 63, 163);
    s.setFillStyle(FillPattern::CloseDot, 8);
    s.bar(0, 100, 63, 163);
    EXPECT_EQ(gfxtest::countColour(s, 15, 0, 100, 63, 163), 0);
    gfxtest::savePicture(s, "dotted_fills");
}

// Outline and fill have different colours, so a pixel's value tells which part painted it.
Surface bar3dPicture(int depth, bool top) {
    Surface s;
    s.setColour(5);
    s.setFillStyle(FillPattern::Solid, 8);
    s.bar3d(100, 100, 200, 150, depth, top);
    return s;
}

// With depth 5 the front face spans 100,100 to 200,150 and the rear edges lie at y 95 and x 205.
// The corner diagonal runs from 200,100 to 205,95 and so passes through 203,97.
TEST(Bar3d, FrontFilledOutlinedWithDepthUpRight) {
    const Surface s = bar3dPicture(5, true);
    EXPECT_EQ(s.pixel(150, 125), 8);  // front face
    EXPECT_EQ(s.pixel(100, 125), 5);  // outline left
    EXPECT_EQ(s.pixel(150, 100), 5);  // outline top
    EXPECT_EQ(s.pixel(150, 150), 5);  // outline bottom
    EXPECT_EQ(s.pixel(150, 95), 5);   // top face edge
    EXPECT_EQ(s.pixel(205, 125), 5);  // side edge
    EXPECT_EQ(s.pixel(203, 97), 5);   // corner diagonal
    EXPECT_EQ(s.pixel(150, 97), 0);   // depth faces are not filled

    // Without the top, the upper rear edge is missing but the side edge stays.
    const Surface open = bar3dPicture(5, false);
    EXPECT_EQ(open.pixel(150, 95), 0);
    EXPECT_EQ(open.pixel(205, 125), 5);

    // At depth 0 the rear edges must add nothing outside the front face.
    const gfxtest::Ink flat = gfxtest::inkOf(bar3dPicture(0, true));
    EXPECT_EQ(flat.left, 100);
    EXPECT_EQ(flat.top, 100);
    EXPECT_EQ(flat.right, 200);
    EXPECT_EQ(flat.bottom, 150);
}

TEST(Bar, FillsWithoutOutline) {
    Surface s;
    s.setColour(5);
    s.setFillStyle(FillPattern::Solid, 1);
    s.bar(150, 40, 10, 20);  // corners in any order
    // Both corners are included: 150 - 10 + 1 = 141 columns and 40 - 20 + 1 = 21 rows. The total
    // ink below is the same number, so the drawing colour 5 appears nowhere.
    EXPECT_EQ(gfxtest::countColour(s, 1, 10, 20, 150, 40), 141 * 21);
    EXPECT_EQ(gfxtest::inkOf(s).count, 141 * 21);
}

// The outline meets the fill in every row: no pixel between them keeps the old colour.
TEST(FillEllipse, OutlineInColourInsideInFillWithoutGaps) {
    for (const auto& [rx, ry] : std::vector<std::pair<int, int>>{{9, 9}, {48, 48}, {171, 171}, {25, 18}, {60, 7}, {3, 40}}) {
        Surface s;
        s.setColour(1);
        s.setFillStyle(FillPattern::Solid, 8);
        s.fillEllipse(320, 240, rx, ry);
        EXPECT_EQ(s.pixel(320, 240), 8);
        EXPECT_EQ(s.pixel(320 + rx, 240), 1);
        EXPECT_EQ(s.pixel(320, 240 - ry), 1);
        EXPECT_EQ(s.pixel(320 + rx + 1, 240), 0);
        for (int y = 240 - ry; y <= 240 + ry; ++y) {
            // The scan starts two columns outside the widest extent and moves inward to the first
            // ink. It relies on ink in every row, as the loops have no other stop.
            int l = 320 - rx - 2, r = 320 + rx + 2;
            while (s.pixel(l, y) == 0) ++l;
            while (s.pixel(r, y) == 0) --r;
            EXPECT_EQ(s.pixel(l, y), 1) << rx << "x" << ry << " row " << y;
            EXPECT_EQ(s.pixel(r, y), 1) << rx << "x" << ry << " row " << y;
            EXPECT_EQ(gfxtest::countColour(s, 0, l, y, r, y), 0) << rx << "x" << ry << " row " << y;
        }
        EXPECT_EQ(gfxtest::inkOf(s).right - 320, rx);
        EXPECT_EQ(gfxtest::inkOf(s).bottom - 240, ry);
    }
}

TEST(PieSlice, FullTurnIsTheFilledDisc) {
    Surface pie, disc;
    for (Surface* s : {&pie, &disc}) {
        s->setColour(3);
        s->setFillStyle(FillPattern::Solid, 7);
    }
    // A full turn must draw no radius lines: the pixel at 85,336 lies on the 0 degree radius and
    // is still expected in the fill colour.
    pie.pieSlice(80, 336, 0, 360, 11);
    disc.fillEllipse(80, 336, 11, 11);
    for (int y = 320; y <= 350; ++y) {
        for (int x = 60; x <= 100; ++x) ASSERT_EQ(pie.pixel(x, y), disc.pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(pie.pixel(80 + 11, 336), 3);
    EXPECT_EQ(pie.pixel(85, 336), 7);
}

TEST(PieSlice, QuarterFillsOnlyItsQuarter) {
    Surface s;
    s.setColour(3);
    s.setFillStyle(FillPattern::Solid, 7);
    s.pieSlice(100, 100, 0, 90, 30);
    EXPECT_EQ(s.pixel(110, 90), 7);
    EXPECT_EQ(s.pixel(90, 110), 0);
    EXPECT_EQ(s.pixel(90, 90), 0);
    EXPECT_EQ(s.pixel(115, 100), 3);  // radius along 0 degrees
    EXPECT_EQ(s.pixel(100, 85), 3);   // radius along 90 degrees
    const gfxtest::Ink ink = gfxtest::inkOf(s);
    // The two radii are the outermost ink on the left and at the bottom, so nothing spills into
    // the other quarters.
    EXPECT_EQ(ink.left, 100);
    EXPECT_EQ(ink.bottom, 100);
}

// The seconds disc of the Times dial: a circle cut by a chord, the part below filled.
TEST(FloodFill, StopsAtTheBorderColour) {
    Surface s;
    s.setColour(1);
    s.setFillStyle(FillPattern::Solid, 8);
    s.fillEllipse(400, 282, 48, 48);
    s.setColour(0);
    s.circle(400, 282, 48);
    // Five rows below the centre the circle is sqrt(48 * 48 - 5 * 5) = 47.7 wide to each side, so
    // a chord reaching 48 meets the outline and leaves no gap for the fill to leak through.
    s.line(400 - 48, 282 + 5, 400 + 48, 282 + 5);
    s.setFillStyle(FillPattern::Solid, 9);
    // The start point, row 325, lies between the chord at 287 and the circle's lowest row, 330.
    // The border colour is 0, the colour of both lines just drawn.
    s.floodFill(400, 282 + 43, 0);
    EXPECT_EQ(s.pixel(400, 282 + 43), 9);
    EXPECT_EQ(s.pixel(400, 282 + 6), 9);
    EXPECT_EQ(s.pixel(360, 282 + 20), 9);
    EXPECT_EQ(s.pixel(400, 282 + 4), 8);  // above the chord
    EXPECT_EQ(s.pixel(400, 282 + 5), 0);  // the chord itself
    EXPECT_EQ(s.pixel(400, 282 + 50), 0); // outside the circle
    EXPECT_EQ(gfxtest::countColour(s, 9, 0, 0, s.maxX(), 282 + 4), 0);
    gfxtest::savePicture(s, "seconds_disc_fill");
}

TEST(FloodFill, WholeScreenAndFillInTheBorderColourEnd) {
    Surface s;
    s.setFillStyle(FillPattern::Solid, 6);
    // Colour 15 is nowhere on the surface, so only its edges bound the fill.
    s.floodFill(320, 240, 15);
    EXPECT_EQ(gfxtest::countColour(s, 6, 0, 0, s.maxX(), s.maxY()), 640 * 480);

    Surface same;
    same.setColour(4);
    same.rectangle(10, 10, 50, 50);
    same.setFillStyle(FillPattern::Solid, 4);
    // Filling in the border's own colour must still cover the inside, columns and rows 11 to 49,
    // which is 39 each way.
    same.floodFill(30, 30, 4);
    EXPECT_EQ(gfxtest::countColour(same, 4, 11, 11, 49, 49), 39 * 39);
    EXPECT_EQ(same.pixel(60, 60), 0);

    Surface dotted;
    dotted.setColour(4);
    dotted.rectangle(10, 10, 50, 50);
    dotted.setFillStyle(FillPattern::WideDot, 2);
    // A dotted fill leaves pixels of colour 0 behind, so a fill that told visited pixels by colour
    // alone could go over them without end.
    dotted.floodFill(30, 30, 4);
    dotted.floodFill(-5, 30, 4);  // outside: nothing
    EXPECT_GT(gfxtest::countColour(dotted, 2, 11, 11, 49, 49), 0);
    EXPECT_EQ(gfxtest::countColour(dotted, 2, 51, 0, dotted.maxX(), dotted.maxY()), 0);
}

TEST(Dirty, UnionOfChangesSinceLastTake) {
    Surface s;
    // Discards whatever a new surface already reports, so that the union below comes from this
    // test's drawing alone.
    s.takeDirty();
    EXPECT_FALSE(s.hasDirty());
    s.line(10, 30, 20, 10);
    s.putPixel(5, 40, 3);
    s.putPixel(700, 40, 3);  // outside
    ASSERT_TRUE(s.hasDirty());
    // The line gives columns 10 to 20 and rows 10 to 30, whatever the order of its ends; the pixel
    // at 5,40 widens that to 5,10 to 20,40. The pixel at x 700 must not stretch the right edge.
    const plat::Rect r = s.takeDirty();
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 40);
    EXPECT_FALSE(s.hasDirty());
    s.clear();
    // Clearing counts as a change of the whole surface.
    const plat::Rect all = s.takeDirty();
    EXPECT_EQ(all.right, 639);
    EXPECT_EQ(all.bottom, 479);
}

TEST(Surface, ClipsAndResizes) {
    Surface s;
    s.setColour(15);
    s.circle(0, 0, 100);
    s.line(-1000, -50, 5000, 3000);
    s.setFillStyle(FillPattern::Solid, 2);
    s.bar(-10, -10, 10000, 5);
    s.fillEllipse(639, 479, 300, 300);
    // Reading outside the surface gives 0, even next to drawn pixels.
    EXPECT_EQ(s.pixel(-1, 0), 0);
    EXPECT_EQ(s.pixel(640, 0), 0);
    // The bar was painted over the earlier shapes here, and the ellipse reaches up only to row 479
    // - 300 = 179.
    EXPECT_EQ(s.pixel(639, 0), 2);
    s.resize(640, 400);
    EXPECT_EQ(s.maxX(), 639);
    EXPECT_EQ(s.maxY(), 399);
    // Resizing also wipes the picture; nothing drawn before carries over.
    EXPECT_EQ(gfxtest::inkOf(s).count, 0);
}

}  // namespace
