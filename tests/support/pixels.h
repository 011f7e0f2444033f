// Counting pixels of a surface in tests.
#pragma once

#include "platform/surface.h"

namespace testsupport {

// How many pixels of the colour the area (inclusive) has.
inline int countColour(const plat::Surface& s, int colour, int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) n += s.pixel(x, y) == colour;
    return n;
}

// Share of the pixels of colour ink in ref (a text or figure drawn alone) that have the colour
// in s; 0 when ref has none.
inline double inkShare(const plat::Surface& ref, int ink, const plat::Surface& s, int colour) {
    int inked = 0, hit = 0;
    for (int y = 0; y < ref.height(); ++y) {
        for (int x = 0; x < ref.width(); ++x) {
            if (ref.pixel(x, y) != ink) continue;
            ++inked;
            hit += s.pixel(x, y) == colour;
        }
    }
    return inked == 0 ? 0.0 : static_cast<double>(hit) / inked;
}

}  // namespace testsupport
