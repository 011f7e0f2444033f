// The shared dial routines: text, geometry on the dial, discs, sector bands and element colours.
#include "core/dial/dial_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/astro/time_angle.h"
#include "core/clock_state.h"
#include "platform/angles.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int DISC_RADIUS = 16;

// sectorBand: up to this step the thick arcs overlap. How far the 3-pixel pen reaches beyond
// an arc's radius (more along the diagonals) and beyond its end points.
constexpr int CLOSED_BAND_STEP = 2;
constexpr double BAND_PEN_REACH = 1.7;
constexpr double BAND_EDGE_REACH = 1.2;

constexpr int ELEMENT_COLOURS[4] = {12, 6, 11, 2};   // fire, earth, air, water

// Integer intervals of a row, first > last when empty.
struct Span {
    int first, last;
};
constexpr Span EVERYWHERE{-(1 << 20), 1 << 20};

Span intersect(Span a, Span b) { return {std::max(a.first, b.first), std::min(a.last, b.last)}; }

// The integers x with k x + c >= 0 (a nearly horizontal ray gives a bound far off the row).
Span halfLine(double k, double c) {
    const auto clamped = [](double x) {
        return static_cast<int>(std::clamp(x, double{EVERYWHERE.first}, double{EVERYWHERE.last}));
    };
    if (k > 0.0) return {clamped(std::ceil(-c / k)), EVERYWHERE.last};
    if (k < 0.0) return {EVERYWHERE.first, clamped(std::floor(-c / k))};
    return c >= 0.0 ? EVERYWHERE : Span{1, 0};
}

// Up to two spans of a row; overlapping ones may both be drawn, which paints the same pixels.
class Spans {
public:
    void add(Span s) {
        if (s.first <= s.last) items_[count_++] = s;
    }
    std::span<const Span> items() const { return {items_.data(), count_}; }

private:
    std::array<Span, 2> items_{};
    size_t count_ = 0;
};

}  // namespace

void useStrokedFont(plat::Surface& s, int size, int horizontal, int vertical) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    s.setTextJustify(horizontal, vertical);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

int useFittingSize(plat::Surface& s, std::string_view text, int size, int maxWidth) {
    text = withoutTrailingBlanks(text);
    for (; size > 1; --size) {
        s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
        if (s.textWidth(text) <= maxWidth) return size;
    }
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    return size;
}

void textInColour(plat::Surface& s, int x, int y, std::string_view text, int colour) {
    s.setColour(colour);
    s.text(x, y, text);
}

DialPoint dialCentre(const ClockState& st) {
    return {static_cast<int>(st.dialCentreX), static_cast<int>(st.dialCentreY)};
}

DialPoint pointOnDial(DialPoint centre, double angleDeg, int radius) {
    const plat::Point p = plat::arcPoint(centre.x, centre.y, plat::wholeDegrees(angleDeg), radius);
    return {p.x, p.y};
}

void disc(plat::Surface& s, DialPoint at, int fillColour, int outlineColour) {
    disc(s, at, DISC_RADIUS, fillColour, outlineColour);
}

void disc(plat::Surface& s, DialPoint at, int radius, int fillColour, int outlineColour) {
    s.setColour(outlineColour);
    s.setFillStyle(plat::FillPattern::Solid, fillColour);
    s.fillEllipse(at.x, at.y, radius, radius);
}

void sectorBand(plat::Surface& s, DialPoint centre, int16_t flag, double startDeg, double endDeg,
                int firstRadius, int lastRadius, int colour, int step) {
    if (!crossingFound(flag)) return;
    const int start = plat::wholeDegrees(startDeg);
    const int end = plat::wholeDegrees(endDeg);
    if (step > CLOSED_BAND_STEP) {
        s.setColour(colour);
        for (int r = firstRadius; r <= lastRadius; r += step) {
            s.setLineThickness(plat::THICK_WIDTH);
            s.arc(centre.x, centre.y, start, end, r);
            s.setLineThickness(plat::NORMAL_WIDTH);
        }
        return;
    }
    // Thick arcs this close together cover the ring sector between them without a gap: it is
    // filled row by row, which draws the same band at a fraction of the cost of 125 arcs.
    const int sweep = plat::arcSweep(start, end);
    if (sweep == 0) return;
    const double inner = firstRadius - BAND_PEN_REACH, outer = lastRadius + BAND_PEN_REACH;
    // A point is on the band's side of a bounding ray, or within the pen's reach beyond it:
    // for the start ray (cos, sin) of the start angle, cos*dy - sin*dx >= -reach; for the end
    // ray, dx*sin - dy*cos >= -reach (dy upward).
    const double ux = cosDeg(start), uy = sinDeg(start);
    const double vx = cosDeg(start + sweep), vy = sinDeg(start + sweep);
    const plat::FillPattern pattern = s.fillPattern();
    const int fill = s.fillColour();
    s.setColour(colour);
    s.setFillStyle(plat::FillPattern::Solid, colour);
    const int reach = static_cast<int>(outer);
    for (int row = -reach; row <= reach; ++row) {
        const double dy = -row;
        const int xOut = static_cast<int>(std::sqrt(std::max(0.0, outer * outer - dy * dy)));
        const int xIn = dy * dy < inner * inner
                            ? static_cast<int>(std::ceil(std::sqrt(inner * inner - dy * dy)))
                            : 0;
        Spans ring;
        if (xIn == 0) {
            ring.add({-xOut, xOut});
        } else {
            ring.add({-xOut, -xIn});
            ring.add({xIn, xOut});
        }
        Spans angular;
        const Span afterStart = halfLine(-uy, ux * dy + BAND_EDGE_REACH);
        const Span beforeEnd = halfLine(vy, -dy * vx + BAND_EDGE_REACH);
        if (sweep >= plat::FULL_TURN_DEG) {
            angular.add(EVERYWHERE);
        } else if (sweep <= plat::FULL_TURN_DEG / 2) {
            angular.add(intersect(afterStart, beforeEnd));
        } else {
            angular.add(afterStart);
            angular.add(beforeEnd);
        }
        for (const Span& a : ring.items()) {
            for (const Span& b : angular.items()) {
                const Span on = intersect(a, b);
                if (on.first <= on.last) {
                    s.bar(centre.x + on.first, centre.y + row, centre.x + on.last, centre.y + row);
                }
            }
        }
    }
    s.setFillStyle(pattern, fill);
}

int elementColour(int16_t region) { return ELEMENT_COLOURS[plat::floorMod(region, 4)]; }

}  // namespace ziru
