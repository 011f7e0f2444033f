// The row fills, lines, circles and the present conversion against plain per-pixel forms of the
// same rules, on random shapes, fill styles and clip cases: the fast paths may not move a single
// pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "platform/present.h"
#include "platform/surface.h"

using plat::FillPattern;
using plat::Rect;
using plat::Surface;

namespace {

constexpr FillPattern PATTERNS[] = {FillPattern::Empty, FillPattern::Solid, FillPattern::CloseDot,
                                    FillPattern::WideDot};

// The fill patterns as the surface documents them, pixel by pixel (on the screen: x, y >= 0).
bool referenceDot(FillPattern p, int x, int y) {
    switch (p) {
    case FillPattern::Empty: return false;
    case FillPattern::Solid: return true;
    case FillPattern::CloseDot: return x % 2 == 0 && y % 2 == 0;
    case FillPattern::WideDot: return y % 2 == 0 && x % 8 == (y / 2 % 2 == 0 ? 0 : 4);
    }
    return false;
}

// Every pixel in a random colour from `colours`.
void noise(Surface& s, std::mt19937& rng, const std::vector<int>& colours) {
    std::uniform_int_distribution<size_t> pick(0, colours.size() - 1);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.putPixel(x, y, colours[pick(rng)]);
    s.takeDirty();
}

std::vector<int> allColours() {
    std::vector<int> c;
    for (int i = 0; i < plat::COLOUR_COUNT; ++i) c.push_back(i);
    return c;
}

void expectSamePixels(const Surface& a, const Surface& b, const char* what, int trial) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << what << " trial " << trial << " at " << x << "," << y;
}

void expectSameRect(const Rect& a, const Rect& b, int trial) {
    EXPECT_EQ(a.left, b.left) << "trial " << trial;
    EXPECT_EQ(a.top, b.top) << "trial " << trial;
    EXPECT_EQ(a.right, b.right) << "trial " << trial;
    EXPECT_EQ(a.bottom, b.bottom) << "trial " << trial;
}

// Bars anywhere (off the screen, swapped corners, single rows and columns) in every pattern,
// against the pattern pixel by pixel; the dirty rectangle is the bar's visible part.
TEST(FastPaths, BarsMatchThePatternPixelByPixel) {
    std::mt19937 rng(15);
    std::uniform_int_distribution<int> xs(-60, 700), ys(-60, 540), colour(0, 15), pattern(0, 3), thin(0, 5);
    Surface fast, plain;
    noise(fast, rng, allColours());
    for (int trial = 0; trial < 300; ++trial) {
        int l = xs(rng), t = ys(rng), r = xs(rng), b = ys(rng);
        if (thin(rng) == 0) r = l;
        if (thin(rng) == 0) b = t;
        const FillPattern p = PATTERNS[pattern(rng)];
        const int c = colour(rng);
        plain = fast;
        fast.setFillStyle(p, c);
        fast.bar(l, t, r, b);
        for (int y = std::min(t, b); y <= std::max(t, b); ++y)
            for (int x = std::min(l, r); x <= std::max(l, r); ++x) plain.putPixel(x, y, referenceDot(p, x, y) ? c : 0);
        expectSamePixels(fast, plain, "bar", trial);
        expectSameRect(fast.takeDirty(), plain.takeDirty(), trial);
        if (::testing::Test::HasFailure()) return;
    }
}

// Ellipses, pie slices and flood fills in a pattern are the same shapes filled solid, with
// the pattern's gaps in colour 0; shapes reach over every edge of the screen.
TEST(FastPaths, PatternedShapesAreTheSolidShapesThroughThePattern) {
    constexpr int FILL = 14, OUTLINE = 15;
    std::mt19937 rng(1515);
    std::uniform_int_distribution<int> xs(-100, 740), ys(-100, 580), radius(0, 180), angle(-400, 400), kind(0, 2),
        pattern(0, 3);
    Surface background;
    noise(background, rng, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    for (int trial = 0; trial < 120; ++trial) {
        const int x = xs(rng), y = ys(rng), rx = radius(rng), ry = radius(rng), a0 = angle(rng), a1 = angle(rng);
        const int shape = kind(rng);
        const FillPattern p = PATTERNS[pattern(rng)];
        auto draw = [&](Surface& s, FillPattern fill) {
            s.setColour(OUTLINE);
            s.setFillStyle(fill, FILL);
            if (shape == 0) s.fillEllipse(x, y, rx, ry);
            if (shape == 1) s.pieSlice(x, y, a0, a1, rx);
            if (shape == 2) {
                s.circle(x, y, rx);
                s.floodFill(std::clamp(x, 0, s.maxX()), std::clamp(y, 0, s.maxY()), OUTLINE);
            }
        };
        Surface solid = background, patterned = background;
        draw(solid, FillPattern::Solid);
        draw(patterned, p);
        for (int py = 0; py < solid.height(); ++py) {
            for (int px = 0; px < solid.width(); ++px) {
                const int s = solid.pixel(px, py);
                const int expected = s != FILL ? s : referenceDot(p, px, py) ? FILL : 0;
                ASSERT_EQ(patterned.pixel(px, py), expected) << "shape " << shape << " trial " << trial << " at " << px
                                                             << "," << py;
            }
        }
        expectSameRect(solid.takeDirty(), patterned.takeDirty(), trial);
    }
}

// The midpoint line pixel by pixel: from the first end, a step along x and/or y by the error
// term until the second end.
void referenceLine(Surface& s, int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    for (int err = dx + dy;;) {
        s.putPixel(x1, y1, s.colour());
        if (x1 == x2 && y1 == y2) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// Thin lines against the plain line pixel by pixel, and runs of circles against circle() one
// by one with both pens; on the surface (where they are written straight into the rows) and
// reaching over its edges.
TEST(FastPaths, LinesAndCirclesAsThePlainOnes) {
    std::mt19937 rng(2323);
    std::uniform_int_distribution<int> xs(-80, 720), ys(-80, 560), onX(0, 639), onY(0, 479), near(-3, 3),
        radius(0, 240), count(1, 30), thick(0, 3), colour(1, 15);
    Surface background;
    noise(background, rng, allColours());
    for (int trial = 0; trial < 200; ++trial) {
        Surface plain = background, fast = background;
        const int c = colour(rng), pen = thick(rng) == 0 ? plat::THICK_WIDTH : plat::NORMAL_WIDTH;
        for (Surface* s : {&plain, &fast}) s->setColour(c);
        // Mostly on the surface, as the dials' fans and rings are.
        const bool inside = trial % 4 != 0;
        const plat::Point from = inside ? plat::Point{320 + 10 * near(rng), 240 + 10 * near(rng)} : plat::Point{xs(rng), ys(rng)};
        for (int i = count(rng); i > 0; --i) {
            const plat::Point to = inside ? plat::Point{onX(rng), onY(rng)} : plat::Point{xs(rng), ys(rng)};
            referenceLine(plain, from.x, from.y, to.x, to.y);
            fast.line(from.x, from.y, to.x, to.y);
        }
        expectSamePixels(fast, plain, "lines", trial);
        expectSameRect(fast.takeDirty(), plain.takeDirty(), trial);

        for (Surface* s : {&plain, &fast}) s->setLineThickness(pen);
        const int r0 = radius(rng), r1 = std::max(r0 + near(rng), 0);
        for (int r = r0;; r += r0 <= r1 ? 1 : -1) {
            plain.circle(from.x, from.y, r);
            if (r == r1) break;
        }
        fast.circles(from.x, from.y, r0, r1);
        expectSamePixels(fast, plain, "circles", trial);
        expectSameRect(fast.takeDirty(), plain.takeDirty(), trial);
        if (::testing::Test::HasFailure()) return;
    }
}

// The conversion as a plain loop: a division per target pixel for the scale.
void referenceConvert(const Surface& s, const Rect& r, int scale, const plat::PixelTable& table,
                      const plat::PixelTarget& t) {
    const int right = std::min((r.right + 1) * scale, t.width) - 1;
    const int bottom = std::min((r.bottom + 1) * scale, t.height) - 1;
    for (int y = r.top * scale; y <= bottom; ++y) {
        for (int x = r.left * scale; x <= right; ++x) {
            const uint32_t p = table.pixelOf[s.pixel(x / scale, y / scale) & 0x0F];
            std::memcpy(t.pixels + static_cast<size_t>(y) * static_cast<size_t>(t.pitch) +
                            static_cast<size_t>(x) * static_cast<size_t>(table.bytesPerPixel),
                        &p, static_cast<size_t>(table.bytesPerPixel));
        }
    }
}

// Random areas at scales 1 to 4 and pixel sizes 1 to 4 bytes, into targets that are as large as
// the scaled screen or cut it off at the right and the bottom; the bytes around stay untouched.
TEST(FastPaths, PresentConversionMatchesThePlainLoop) {
    std::mt19937 rng(4242);
    Surface s;
    noise(s, rng, allColours());
    std::uniform_int_distribution<int> xs(0, s.maxX()), ys(0, s.maxY()), scales(1, 4), bytes(1, 4), cut(0, 2);
    std::uniform_int_distribution<uint32_t> value;
    for (int trial = 0; trial < 60; ++trial) {
        const int scale = scales(rng);
        plat::PixelTable table{bytes(rng), {}};
        for (uint32_t& v : table.pixelOf) v = value(rng);
        int w = s.width() * scale, h = s.height() * scale;
        if (cut(rng) == 0) w -= scale * 50 + 1;
        if (cut(rng) == 0) h -= scale * 40 + 1;
        const int pitch = w * table.bytesPerPixel + 3;
        std::vector<uint8_t> fastPixels(static_cast<size_t>(pitch) * static_cast<size_t>(h), 0xA5);
        std::vector<uint8_t> plainPixels = fastPixels;
        int x0 = xs(rng), x1 = xs(rng), y0 = ys(rng), y1 = ys(rng);
        const Rect r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
        const Rect out = plat::convertScaled(s, r, scale, table, {fastPixels.data(), pitch, w, h});
        referenceConvert(s, r, scale, table, {plainPixels.data(), pitch, w, h});
        ASSERT_EQ(fastPixels, plainPixels) << "trial " << trial << " scale " << scale << " bytes "
                                           << table.bytesPerPixel;
        const bool visible = r.left * scale < w && r.top * scale < h;
        if (visible) {
            expectSameRect(out, {r.left * scale, r.top * scale, std::min((r.right + 1) * scale, w) - 1,
                                 std::min((r.bottom + 1) * scale, h) - 1},
                           trial);
            // Into memory of the area's own (a small present's buffer): the same rows, nothing
            // written before or after it.
            const size_t bpp = static_cast<size_t>(table.bytesPerPixel);
            const int areaW = out.right - out.left + 1, areaH = out.bottom - out.top + 1;
            const int areaPitch = areaW * table.bytesPerPixel + 5;
            constexpr size_t GUARD = 16;
            std::vector<uint8_t> own(GUARD + static_cast<size_t>(areaPitch) * static_cast<size_t>(areaH) + GUARD, 0x5A);
            const Rect ownOut = plat::convertScaled(s, r, scale, table,
                                                    {own.data() + GUARD, areaPitch, w, h, out.left, out.top});
            expectSameRect(ownOut, out, trial);
            for (int y = 0; y < areaH; ++y) {
                const uint8_t* want = plainPixels.data() + static_cast<size_t>(out.top + y) * static_cast<size_t>(pitch) +
                                      static_cast<size_t>(out.left) * bpp;
                const uint8_t* got = own.data() + GUARD + static_cast<size_t>(y) * static_cast<size_t>(areaPitch);
                ASSERT_EQ(std::memcmp(got, want, static_cast<size_t>(areaW) * bpp), 0) << "trial " << trial << " row " << y;
            }
            for (size_t i = 0; i < GUARD; ++i) {
                ASSERT_EQ(own[i], 0x5A) << "trial " << trial;
                ASSERT_EQ(own[own.size() - 1 - i], 0x5A) << "trial " << trial;
            }
        } else {
            EXPECT_LT(out.right, out.left) << "trial " << trial;
        }
    }
}

}  // namespace
