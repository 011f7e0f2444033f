// Helpers for the graphics tests: where a surface has ink, and pictures for people to look at.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/png.h"
#include "platform/surface.h"
#include "support/pixels.h"

namespace gfxtest {

struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
    bool empty() const { return count == 0; }
};

// Bounding box and number of the pixels that are not colour 0.
inline Ink inkOf(const plat::Surface& s) {
    Ink ink;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.count;
        }
    }
    return ink;
}

using testsupport::countColour;

// Writes the surface under the build's test-output folder, so a person can look at it.
inline void savePicture(const plat::Surface& s, const std::string& name) {
    std::filesystem::create_directories(ZIRU_TEST_OUTPUT_DIR);
    plat::writePng(s, std::string(ZIRU_TEST_OUTPUT_DIR) + "/" + name + ".png");
}

}  // namespace gfxtest
