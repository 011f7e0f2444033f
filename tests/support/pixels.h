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

}  // namespace testsupport
