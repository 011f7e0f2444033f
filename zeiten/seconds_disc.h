// The seconds disc of the Times dial: the lower segment of the centre disc with the dark window
// the seconds figure stands in, repainted every second. Painting it step by step costs a flood
// fill; a disc painted once is kept and later seconds copy it back row by row, as long as the
// screen around the window is still what that painting left.
#pragma once

#include <cstdint>
#include <vector>

#include "core/dial/dial_kit.h"

namespace plat {
class Surface;
struct Rect;
}

namespace ziru {

// The disc's circle radius, pixels; the disc's box is 2 r + 1 square around the centre.
constexpr int SECONDS_DISC_RADIUS = 48;
// The window's centre below the disc's, pixels.
constexpr int SECONDS_WINDOW_DY = 20;

// The disc painted step by step: the circle and the segment line 5 px under the centre in
// black, the segment flood-filled from below, the window over it. Leaves the colour and the
// fill style at the window's.
void paintSecondsDisc(plat::Surface& s, DialPoint c);

// paintSecondsDisc with the same pixels and drawing state, from a kept copy where it can; its
// changed area covers every pixel it changed and lies inside the painting's. The kept disc K is
// one that a painting left and that a further painting would leave as it is outside the window.
// Then for any screen that equals K outside the window the painting gives K: the window is
// repainted whole, and whatever stands in it can only block the flood fill, which outside the
// window finds nothing but pixels it already has. While nothing has been drawn outside the
// window since the box was K (the seconds figure stands in it), only the window is copied back.
class SecondsDisc {
public:
    void paint(plat::Surface& s, DialPoint c);

private:
    struct Span {
        int left, right;  // columns of the disc's box, inclusive; right < left: none
    };
    bool boxOnScreen(const plat::Surface& s, DialPoint c) const;
    bool keptStillStands(const plat::Surface& s, DialPoint c) const;
    bool keptOutsideWindow(const plat::Surface& s, DialPoint c) const;  // the box inside the screen
    bool insideWindow(const plat::Rect& area, DialPoint c) const;  // every pixel of the area
    void keep(const plat::Surface& s, DialPoint c);
    void measureWindow();

    std::vector<Span> window_;     // per row of the box: the window's span (convex: one per row)
    std::vector<uint8_t> kept_;    // the box, row by row; empty: nothing kept
    DialPoint keptCentre_{};
    // The box was the kept disc when the surface was last marked (Surface::markWritten): while
    // nothing but the window has been drawn on since, the box still is the kept disc outside it.
    bool keptAtMark_ = false;
};

}  // namespace ziru
