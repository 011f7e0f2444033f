// Access to the generated font tables and the stroked font's size steps.
#include "platform/fonts.h"

#include <algorithm>

#include "platform/font_data.h"

namespace plat {

namespace {

// Pixels per font unit (over STROKE_SCALE_DEN) for sizes 1..10. Size 4 is the natural size
// (digits 6 px wide); the steps are chosen so that a digit is 7.5 px wide at size 5, 10 at 6,
// 12 at 7 and 18 at 9, the spacing the dials use for a leading "0".
constexpr std::array<int, STROKED_MAX_SIZE> SCALE_NUM{6, 8, 10, 12, 15, 20, 24, 30, 36, 48};

}  // namespace

StrokeGlyph strokedGlyph(uint8_t cp437) {
    const fontdata::StrokeGlyphEntry& e = fontdata::STROKE_GLYPHS[cp437];
    StrokeGlyph g;
    g.left = e.left;
    g.right = e.right;
    g.strokeEnds = std::span<const uint16_t>(fontdata::STROKE_ENDS + e.firstEnd, e.endCount);
    const size_t pointCount = e.endCount ? fontdata::STROKE_ENDS[e.firstEnd + e.endCount - 1] : 0;
    g.points = std::span<const StrokePoint>(fontdata::STROKE_POINTS + e.firstPoint, pointCount);
    return g;
}

int strokedScaleNum(int size) {
    return SCALE_NUM[static_cast<size_t>(std::clamp(size, STROKED_MIN_SIZE, STROKED_MAX_SIZE) - 1)];
}

const std::array<uint8_t, BITMAP_SMALL_HEIGHT>& bitmap8x8(uint8_t cp437) {
    return fontdata::BITMAP_8X8[cp437];
}

const std::array<uint8_t, BITMAP_CONSOLE_HEIGHT>& bitmap8x16(uint8_t cp437) {
    return fontdata::BITMAP_8X16[cp437];
}

}  // namespace plat
