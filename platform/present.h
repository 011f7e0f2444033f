// Converting the surface's palette indices into a window's pixels: one table lookup per source
// pixel, each converted row widened to the scale and copied down for the scale's extra rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace plat {

// A window's pixel format as the converter needs it: bytes per pixel (1 to 4) and the pixel
// value of each palette colour, stored in the machine's byte order.
struct PixelTable {
    int bytesPerPixel;
    std::array<uint32_t, COLOUR_COUNT> pixelOf;
};

// A window's pixel memory: the picture's window area of width x height pixels, pitch bytes from
// one row to the next. Its first byte is the pixel (originX, originY) of that area: memory for a
// part of the area only (a small present's own buffer) starts at the part's corner.
struct PixelTarget {
    uint8_t* pixels;
    int pitch, width, height;
    int originX = 0, originY = 0;
};

// Where the picture stands in a window of windowWidth x windowHeight pixels: the largest whole
// factor at which the 640x480 frame fits (at least 1), the frame centred on the window, and a
// shorter surface (the 400 lines of text mode) centred in the frame, so that the window keeps
// its size from mode to mode. A window smaller than the frame shows its top-left part.
struct Placement {
    int scale;
    int left, top;  // the surface's top-left corner in the window, in window pixels
};
Placement placePicture(int windowWidth, int windowHeight, int surfaceHeight);

// The target's area that the surface's area r (inclusive) covers at an integer scale, clipped to
// width x height; empty (right < left) when none.
Rect scaledArea(const Rect& r, int scale, int width, int height);

// Converts the area r (inclusive, inside the surface) at an integer scale into the target and
// returns the target's area that was written (scaledArea; empty: right < left).
Rect convertScaled(const Surface& s, const Rect& r, int scale, const PixelTable& table,
                   const PixelTarget& target);

// The surface's pixels as the window last showed them, so that only the pixels that really
// changed are presented: the seconds repaint a whole disc each second, but only the digits of
// the figure differ.
class ShownPicture {
public:
    // The smallest area inside r (inclusive, inside the surface) whose pixels differ from what
    // was shown, now taken as shown; empty (right < left) when nothing in r changed. All of r
    // counts after forget() and after the surface changed its size.
    Rect changedWithin(const Surface& s, const Rect& r);
    void forget() { width_ = 0; }  // the window lost its content (exposed, resized)

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace plat
