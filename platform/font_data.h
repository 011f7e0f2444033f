// The raw font tables that tools/fontgen writes at build time; fonts.cpp is their only reader.
#pragma once

#include <array>
#include <cstdint>

#include "platform/fonts.h"

namespace plat::fontdata {

struct StrokeGlyphEntry {
    int8_t left, right;
    uint16_t firstEnd, endCount;  // into STROKE_ENDS
    uint16_t firstPoint;          // into STROKE_POINTS; the glyph's ends count from here
};

constexpr int GLYPH_COUNT = 256;

extern const std::array<StrokeGlyphEntry, GLYPH_COUNT> STROKE_GLYPHS;
extern const StrokePoint STROKE_POINTS[];
extern const uint16_t STROKE_ENDS[];
extern const std::array<std::array<uint8_t, BITMAP_SMALL_HEIGHT>, GLYPH_COUNT> BITMAP_8X8;
extern const std::array<std::array<uint8_t, BITMAP_CONSOLE_HEIGHT>, GLYPH_COUNT> BITMAP_8X16;

}  // namespace plat::fontdata
