// The fonts built into the programs: the stroked font (font 2, Hershey simplex, scalable), the
// 8x8 bitmap font (font 0) and the 8x16 console font. Characters are CP437 codes; text in
// UTF-8 is mapped to them with toCp437 (unknown characters become '?').
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat {

constexpr int STROKED_MIN_SIZE = 1, STROKED_MAX_SIZE = 10, STROKED_NATURAL_SIZE = 4;

// One stroked glyph in font units (y down, baseline 0, cap height about -21): pen-up separated
// polylines. left/right are the glyph's advance bounds.
struct StrokePoint {
    int8_t x, y;
};
struct StrokeGlyph {
    int left = 0, right = 0;
    std::span<const int16_t> strokeEnds;    // index one past each polyline's last point
    std::span<const StrokePoint> points;
};

// Glyph for a CP437 code; a blank advance-only glyph where none exists.
StrokeGlyph strokedGlyph(uint8_t cp437);

// Scale of the stroked font at a size (1..10, others clamped): numerator over STROKE_SCALE_DEN.
constexpr int STROKE_SCALE_DEN = 4;
int strokedScaleNum(int size);

// Stroked metrics in font units: cap top above the baseline and descender below it.
constexpr int STROKE_CAP = 21, STROKE_DESCENT = 7;

// Bitmap fonts: rows of 8 pixels, most significant bit leftmost.
const std::array<uint8_t, 8>& bitmap8x8(uint8_t cp437);
const std::array<uint8_t, 16>& bitmap8x16(uint8_t cp437);

// UTF-8 to CP437 and back (the characters of the code page; others become '?').
std::string toCp437(std::string_view utf8);
std::string fromCp437(std::string_view cp437);
std::string cp437CharToUtf8(uint8_t c);

}  // namespace plat
