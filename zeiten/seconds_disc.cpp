// The seconds disc painted step by step, and kept and copied back while it still stands.
#include "zeiten/seconds_disc.h"

#include <algorithm>
#include <cstring>

#include "platform/surface.h"

namespace ziru {

namespace {

// The segment below a line 5 px under the centre, flood-filled from a seed 43 px under it,
// and the dark window of 25 x 18 px around a point 20 px under it.
constexpr int SEGMENT_LINE_DY = 5, FLOOD_SEED_DY = 43;
constexpr int SEGMENT_BORDER = 0, SEGMENT_FILL = 9, WINDOW_COLOUR = 8;
constexpr int WINDOW_DY = SECONDS_WINDOW_DY, WINDOW_RX = 25, WINDOW_RY = 18;

constexpr int R = SECONDS_DISC_RADIUS;
constexpr int BOX = 2 * R + 1;

const uint8_t* boxRow(const plat::Surface& s, DialPoint c, int row) {
    return s.data() + static_cast<size_t>(c.y - R + row) * static_cast<size_t>(s.width()) +
           static_cast<size_t>(c.x - R);
}

}  // namespace

void paintSecondsDisc(plat::Surface& s, DialPoint c) {
    s.setColour(SEGMENT_BORDER);
    s.circle(c.x, c.y, R);
    s.line(c.x - R, c.y + SEGMENT_LINE_DY, c.x + R, c.y + SEGMENT_LINE_DY);
    s.setFillStyle(plat::FillPattern::Solid, SEGMENT_FILL);
    s.floodFill(c.x, c.y + FLOOD_SEED_DY, SEGMENT_BORDER);
    s.setColour(WINDOW_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, WINDOW_COLOUR);
    s.fillEllipse(c.x, c.y + WINDOW_DY, WINDOW_RX, WINDOW_RY);
}

bool SecondsDisc::boxOnScreen(const plat::Surface& s, DialPoint c) const {
    return c.x - R >= 0 && c.y - R >= 0 && c.x + R <= s.maxX() && c.y + R <= s.maxY();
}

// The window as the ellipse fill paints it, found by painting it on an empty box.
void SecondsDisc::measureWindow() {
    plat::Surface box(BOX, BOX);
    box.setColour(WINDOW_COLOUR);
    box.setFillStyle(plat::FillPattern::Solid, WINDOW_COLOUR);
    box.fillEllipse(R, R + WINDOW_DY, WINDOW_RX, WINDOW_RY);
    window_.assign(BOX, Span{0, -1});
    for (int y = 0; y < BOX; ++y) {
        for (int x = 0; x < BOX; ++x) {
            if (box.pixel(x, y) == 0) continue;
            Span& w = window_[static_cast<size_t>(y)];
            if (w.right < w.left) w.left = x;
            w.right = x;
        }
    }
}

bool SecondsDisc::keptStillStands(const plat::Surface& s, DialPoint c) const {
    if (kept_.empty() || c.x != keptCentre_.x || c.y != keptCentre_.y) return false;
    if (s.lineThickness() != plat::NORMAL_WIDTH || !boxOnScreen(s, c)) return false;
    return keptOutsideWindow(s, c);
}

bool SecondsDisc::keptOutsideWindow(const plat::Surface& s, DialPoint c) const {
    for (int y = 0; y < BOX; ++y) {
        const uint8_t* now = boxRow(s, c, y);
        const uint8_t* kept = &kept_[static_cast<size_t>(y) * BOX];
        const Span w = window_[static_cast<size_t>(y)];
        if (w.right < w.left) {
            if (std::memcmp(now, kept, BOX) != 0) return false;
            continue;
        }
        if (std::memcmp(now, kept, static_cast<size_t>(w.left)) != 0) return false;
        if (std::memcmp(now + w.right + 1, kept + w.right + 1, static_cast<size_t>(BOX - 1 - w.right)) != 0) {
            return false;
        }
    }
    return true;
}

// Keeps the disc just painted if painting it once more would change nothing outside the
// window; the painting is the same wherever the box stands, so it is tried on a copy of it.
void SecondsDisc::keep(const plat::Surface& s, DialPoint c) {
    kept_.clear();
    if (s.lineThickness() != plat::NORMAL_WIDTH || !boxOnScreen(s, c)) return;
    if (window_.empty()) measureWindow();
    std::vector<uint8_t> painted(static_cast<size_t>(BOX) * BOX);
    plat::Surface again(BOX, BOX);
    for (int y = 0; y < BOX; ++y) {
        std::memcpy(&painted[static_cast<size_t>(y) * BOX], boxRow(s, c, y), BOX);
        again.putRow(0, y, &painted[static_cast<size_t>(y) * BOX], BOX);
    }
    paintSecondsDisc(again, {R, R});
    kept_ = std::move(painted);
    keptCentre_ = c;
    if (!keptOutsideWindow(again, {R, R})) kept_.clear();
}

bool SecondsDisc::insideWindow(const plat::Rect& area, DialPoint c) const {
    if (area.right < area.left) return true;
    const int left = area.left - (c.x - R), right = area.right - (c.x - R);
    const int top = area.top - (c.y - R), bottom = area.bottom - (c.y - R);
    if (top < 0 || bottom >= BOX || window_.empty()) return false;
    for (int y = top; y <= bottom; ++y) {
        const Span w = window_[static_cast<size_t>(y)];
        if (left < w.left || right > w.right) return false;  // also where the row has no window
    }
    return true;
}

void SecondsDisc::paint(plat::Surface& s, DialPoint c) {
    const bool onlyWindowDrawn = keptAtMark_ && c.x == keptCentre_.x && c.y == keptCentre_.y &&
                                 s.lineThickness() == plat::NORMAL_WIDTH && boxOnScreen(s, c) &&
                                 insideWindow(s.writtenSinceMark(), c);
    if (onlyWindowDrawn) {
        // Outside the window the box is still the kept disc.
        for (int y = 0; y < BOX; ++y) {
            const Span w = window_[static_cast<size_t>(y)];
            if (w.right < w.left) continue;
            s.putRow(c.x - R + w.left, c.y - R + y, &kept_[static_cast<size_t>(y) * BOX + static_cast<size_t>(w.left)],
                     w.right - w.left + 1);
        }
    } else if (keptStillStands(s, c)) {
        for (int y = 0; y < BOX; ++y) s.putRow(c.x - R, c.y - R + y, &kept_[static_cast<size_t>(y) * BOX], BOX);
    } else {
        paintSecondsDisc(s, c);
        keep(s, c);
    }
    s.setColour(WINDOW_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, WINDOW_COLOUR);
    keptAtMark_ = !kept_.empty();
    s.markWritten();
}

}  // namespace ziru
