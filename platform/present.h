// Converting the surface's palette indices into a window's pixels: one table lookup per source
// pixel, each converted row widened to the scale and copied down for the scale's extra rows.
#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace plat {

// A window's pixel format as the converter needs it: bytes per pixel (1 to 4) and the pixel
// value of each palette colour, stored in the machine's byte order.
struct PixelTable {
    int bytesPerPixel;
    std::array<uint32_t, COLOUR_COUNT> pixelOf;
};

// A window's pixel memory: width x height pixels, pitch bytes from one row to the next.
struct PixelTarget {
    uint8_t* pixels;
    int pitch, width, height;
};

// Converts the area r (inclusive, inside the surface) at an integer scale into the target and
// returns the target's area that was written (empty: right < left), clipped to the target.
Rect convertScaled(const Surface& s, const Rect& r, int scale, const PixelTable& table,
                   const PixelTarget& target);

}  // namespace plat
