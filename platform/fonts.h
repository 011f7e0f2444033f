// The fonts built into the programs: the stroked font (font 2, Hershey simplex, scalable), the
// 8x8 bitmap font (font 0) and the 8x16 console font, all indexed by CP437 code. The tables are
// generated at build time from Debian font packages (tools/fontgen.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace plat {

constexpr int STROKED_MIN_SIZE = 1, STROKED_MAX_SIZE = 10, STROKED_NATURAL_SIZE = 4;

// Stroked glyph coordinates are font units, x right, y down, baseline at y = 0.
struct StrokePoint {
    int8_t x, y;
};
constexpr int STROKE_CAP = 21;     // cap height: capitals and digits reach y = -STROKE_CAP
constexpr int STROKE_DESCENT = 7;  // descenders reach y = +STROKE_DESCENT

// One stroked glyph: polylines drawn pen down, lifted between them. The advance is
// right - left; a blank only advances. Codes above ASCII that the font lacks show as '?'.
struct StrokeGlyph {
    int left = 0, right = 0;
    std::span<const uint16_t> strokeEnds;  // index into points one past each polyline's end
    std::span<const StrokePoint> points;
};

StrokeGlyph strokedGlyph(uint8_t cp437);

// Pixels per font unit at a character size: strokedScaleNum(size) / STROKE_SCALE_DEN, sizes
// clamped to 1..10; size 4 is the font's natural size, larger sizes are strictly larger.
constexpr int STROKE_SCALE_DEN = 40;
int strokedScaleNum(int size);

// Bitmap fonts: one byte per row, most significant bit leftmost.
constexpr int BITMAP_SMALL_HEIGHT = 8, BITMAP_CONSOLE_HEIGHT = 16, BITMAP_WIDTH = 8;
const std::array<uint8_t, BITMAP_SMALL_HEIGHT>& bitmap8x8(uint8_t cp437);
const std::array<uint8_t, BITMAP_CONSOLE_HEIGHT>& bitmap8x16(uint8_t cp437);

}  // namespace plat
