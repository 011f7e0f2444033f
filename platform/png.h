// PNG files: the surface as a palette-indexed 16-colour picture (snapshots, test pictures), and
// true-colour pictures with transparency (the program icon).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// Writes the whole surface with PALETTE_RGB as its palette, 4 bits per pixel. False on any failure.
bool writePng(const Surface& s, const std::string& path);

// A picture of 8-bit R, G, B, A samples, row by row from the top, not premultiplied.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // 4 * width * height
};

// Writes the picture as an 8-bit RGBA PNG. False on any failure.
bool writeRgbaPng(const RgbaImage& image, const std::string& path);

// Decodes PNG bytes of any colour type into RGBA; an empty picture (width 0) when they are no PNG.
RgbaImage readRgbaPng(std::span<const uint8_t> bytes);

}  // namespace plat
