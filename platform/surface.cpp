// The surface's drawing primitives. Curves are built from the first-quadrant points of a
// midpoint circle or ellipse, so circles, arcs, filled ellipses and pie slices of the same
// radius share their pixels. Patterned fills are aligned to the screen, and pattern pixels
// without a dot are painted in the background colour 0.
#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "platform/angles.h"
#include "platform/cp437.h"
#include "platform/fonts.h"

namespace plat {

namespace {

constexpr int FULL_TURN = FULL_TURN_DEG, HALF_TURN = 180, QUARTER_TURN = 90;
constexpr int BACKGROUND = 0;
constexpr double ANGLE_EPSILON = 1e-9;  // degrees; keeps a pixel exactly on an end angle in

int clampColour(int c) {
    return c & (COLOUR_COUNT - 1);
}

// True when a direction (degrees, any sign) lies on the sweep from startDeg.
bool onSweep(double deg, int startDeg, int sweepDeg) {
    if (sweepDeg >= FULL_TURN) return true;
    double rel = std::fmod(deg - floorMod(startDeg, FULL_TURN), FULL_TURN);
    if (rel < 0) rel += FULL_TURN;
    return rel <= sweepDeg + ANGLE_EPSILON || rel >= FULL_TURN - ANGLE_EPSILON;
}

// A box around the centre (y up) that holds every curve point whose direction lies on a sweep:
// the points of other directions need no angle. The ellipse's piece of the sweep lies within
// the box of its end points and the axis points it passes; the raster points stay within a
// pixel of it.
struct SweepBox {
    double left, bottom, right, top;
    static SweepBox everything() { return {-HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL}; }
    bool holds(Point p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    void take(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};
constexpr double SWEEP_BOX_MARGIN = 2.0;   // pixels

SweepBox sweepBox(int rx, int ry, int startDeg, int sweepDeg) {
    if (rx == 0 || ry == 0) return SweepBox::everything();
    // The ellipse's point in the direction of an angle.
    const auto at = [rx, ry](int deg, double& x, double& y) {
        const double c = std::cos(deg * DEG_TO_RAD), s = std::sin(deg * DEG_TO_RAD);
        const double t = 1.0 / std::sqrt(c * c / (1.0 * rx * rx) + s * s / (1.0 * ry * ry));
        x = t * c;
        y = t * s;
    };
    double x = 0, y = 0;
    at(startDeg, x, y);
    SweepBox b{x, y, x, y};
    at(startDeg + sweepDeg, x, y);
    b.take(x, y);
    const int first = (floorMod(startDeg, FULL_TURN) / QUARTER_TURN + 1) * QUARTER_TURN;
    for (int axis = first; axis < floorMod(startDeg, FULL_TURN) + sweepDeg; axis += QUARTER_TURN) {
        at(axis, x, y);
        b.take(x, y);
    }
    return {b.left - SWEEP_BOX_MARGIN, b.bottom - SWEEP_BOX_MARGIN, b.right + SWEEP_BOX_MARGIN,
            b.top + SWEEP_BOX_MARGIN};
}

// First-quadrant points (x >= 0, y >= 0, y up) of a midpoint circle (rx == ry) or ellipse.
std::vector<Point> quadrantPoints(int rx, int ry) {
    std::vector<Point> pts;
    pts.reserve(static_cast<size_t>(2 * (rx + ry) + 4));
    if (rx <= 0 || ry <= 0) {
        for (int i = 0; i <= std::max(rx, ry); ++i) pts.push_back(rx > 0 ? Point{i, 0} : Point{0, i});
        return pts;
    }
    if (rx == ry) {
        int a = rx, b = 0, err = 1 - rx;
        while (a >= b) {
            pts.push_back({a, b});
            pts.push_back({b, a});
            ++b;
            if (err < 0) {
                err += 2 * b + 1;
            } else {
                --a;
                err += 2 * (b - a) + 1;
            }
        }
        return pts;
    }
    // Decision values scaled by 4 to stay in integers.
    const long long rx2 = 1LL * rx * rx, ry2 = 1LL * ry * ry;
    long long x = 0, y = ry, px = 0, py = 2 * rx2 * y;
    long long p = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (px < py) {
        pts.push_back({static_cast<int>(x), static_cast<int>(y)});
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += 4 * (ry2 + px);
        } else {
            --y;
            py -= 2 * rx2;
            p += 4 * (ry2 + px - py);
        }
    }
    p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    while (y >= 0) {
        pts.push_back({static_cast<int>(x), static_cast<int>(y)});
        --y;
        py -= 2 * rx2;
        if (p > 0) {
            p += 4 * (rx2 - py);
        } else {
            ++x;
            px += 2 * ry2;
            p += 4 * (rx2 - py + px);
        }
    }
    return pts;
}

// A first-quadrant point mirrored into the four quadrants (y up), and the directions in degrees
// the arcs test them by: from the point's own direction, computed once for all four.
std::array<Point, 4> mirroredPoints(Point p) {
    return {Point{p.x, p.y}, Point{-p.x, p.y}, Point{-p.x, -p.y}, Point{p.x, -p.y}};
}
double quadrantDegrees(Point p) {
    return (p.x == 0 && p.y == 0) ? 0.0 : std::atan2(p.y, p.x) * HALF_TURN / std::numbers::pi;
}
std::array<double, 4> mirroredDegrees(double theta) {
    return {theta, HALF_TURN - theta, HALF_TURN + theta, FULL_TURN - theta};
}

// A circle's point (y up) with the direction its arcs test it by.
struct RingPoint {
    double deg;
    int x, y;
};

// Radii up to this have their circle's points kept; arcs of larger ones take the plain way.
constexpr int KEPT_RING_RADII = 1024;

// The midpoint circle's points of a radius up to KEPT_RING_RADII, each mirror image with its
// direction, in the order of the directions (0..360): built at the first arc of the radius,
// then kept for the thread (about 90 r bytes).
const std::vector<RingPoint>& ringByDirection(int r) {
    thread_local std::vector<std::vector<RingPoint>> rings(KEPT_RING_RADII + 1);
    std::vector<RingPoint>& ring = rings[static_cast<size_t>(r)];
    if (!ring.empty()) return ring;
    for (const Point& p : quadrantPoints(r, r)) {
        const std::array<Point, 4> mirrored = mirroredPoints(p);
        const std::array<double, 4> degrees = mirroredDegrees(quadrantDegrees(p));
        for (size_t i = 0; i < mirrored.size(); ++i) ring.push_back({degrees[i], mirrored[i].x, mirrored[i].y});
    }
    std::sort(ring.begin(), ring.end(), [](const RingPoint& a, const RingPoint& b) { return a.deg < b.deg; });
    return ring;
}

// Degrees, far above onSweep's tolerance and the rounding of a direction shifted by a turn:
// a point this far inside a sweep's ends is on it, one this far outside is not, and only those
// within it of an end need onSweep.
constexpr double SURE_MARGIN = 1e-6;

// The pixels of a thin line from (x1, y1) to (x2, y2), both ends included, to a plotter.
template <typename Plot>
void bresenham(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1);
        if (x1 == x2 && y1 == y2) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// The ring's points whose directions lie on a sweep, to a plotter: those well inside it
// straight away, those near its ends by onSweep. The sweep's directions from the start taken
// into 0..360 reach up to 720; the ring's, 0..360, are looked up shifted by a turn either way.
template <typename Dot>
void forEachOnSweep(const std::vector<RingPoint>& ring, int startDeg, int sweepDeg, Dot dot) {
    if (sweepDeg >= FULL_TURN) {
        for (const RingPoint& p : ring) dot(p);
        return;
    }
    const double from = floorMod(startDeg, FULL_TURN), to = from + sweepDeg;
    const auto below = [](const RingPoint& p, double deg) { return p.deg < deg; };
    const auto above = [](double deg, const RingPoint& p) { return deg < p.deg; };
    const auto tested = [&](auto first, auto last) {
        for (auto p = first; p != last; ++p) {
            if (onSweep(p->deg, startDeg, sweepDeg)) dot(*p);
        }
    };
    for (const double shift : {-FULL_TURN, 0, FULL_TURN}) {
        if (to + SURE_MARGIN - shift < 0.0 || from - SURE_MARGIN - shift > FULL_TURN) continue;
        const auto first = std::lower_bound(ring.begin(), ring.end(), from - SURE_MARGIN - shift, below);
        const auto last = std::upper_bound(first, ring.end(), to + SURE_MARGIN - shift, above);
        const auto sureFirst = std::lower_bound(first, last, from + SURE_MARGIN - shift, below);
        const auto sureLast = std::upper_bound(sureFirst, last, to - SURE_MARGIN - shift, above);
        tested(first, sureFirst);
        for (auto p = sureFirst; p != sureLast; ++p) dot(*p);
        tested(sureLast, last);
    }
}

// Half width of the outline in each row 0..ry above (and below) the centre.
std::vector<int> rowHalfWidths(const std::vector<Point>& quadrant, int ry) {
    std::vector<int> w(static_cast<size_t>(std::max(ry, 0)) + 1, 0);
    for (const Point& p : quadrant) {
        if (p.y <= ry) w[static_cast<size_t>(p.y)] = std::max(w[static_cast<size_t>(p.y)], p.x);
    }
    return w;
}

// Pattern dot at a screen position. Close dot: every second column of every second row;
// wide dot: every eighth column of every second row, shifted by four on alternate dotted rows.
constexpr int CLOSE_DOT_STEP = 2, WIDE_DOT_STEP = 8, WIDE_DOT_ROWS = 2;
bool patternDot(FillPattern p, int x, int y) {
    switch (p) {
    case FillPattern::Empty: return false;
    case FillPattern::Solid: return true;
    case FillPattern::CloseDot: return floorMod(x, CLOSE_DOT_STEP) == 0 && floorMod(y, CLOSE_DOT_STEP) == 0;
    case FillPattern::WideDot: {
        if (floorMod(y, WIDE_DOT_ROWS) != 0) return false;
        const int shift = floorMod(y / WIDE_DOT_ROWS, 2) * (WIDE_DOT_STEP / 2);
        return floorMod(x - shift, WIDE_DOT_STEP) == 0;
    }
    }
    return false;
}

// The fill style's colours along row y, one period of PATTERN_PERIOD columns from column 0:
// every pattern repeats after eight columns, so column x takes entry x mod 8.
constexpr int PATTERN_PERIOD = 8;
using PatternRow = std::array<uint8_t, PATTERN_PERIOD>;
PatternRow patternRow(FillPattern p, int colour, int y) {
    PatternRow row{};
    for (int x = 0; x < PATTERN_PERIOD; ++x) {
        row[static_cast<size_t>(x)] = static_cast<uint8_t>(patternDot(p, x, y) ? colour : BACKGROUND);
    }
    return row;
}

// Font units to pixels at a scale numerator, rounding half away from zero.
int scaled(int units, int num) {
    const int t = units * num;
    return t >= 0 ? (t + STROKE_SCALE_DEN / 2) / STROKE_SCALE_DEN : -((-t + STROKE_SCALE_DEN / 2) / STROKE_SCALE_DEN);
}

int strokedAdvanceUnits(const std::string& cp437) {
    int units = 0;
    for (char c : cp437) {
        const StrokeGlyph g = strokedGlyph(static_cast<uint8_t>(c));
        units += g.right - g.left;
    }
    return units;
}

// Offset of a text box's start from the reference point for a justification 0, 1 or 2.
int justifyOffset(int justification, int extent) {
    return justification == JUSTIFY_CENTRE ? extent / 2 : justification == JUSTIFY_RIGHT ? extent : 0;
}

}  // namespace

Point arcPoint(int cx, int cy, int angleDeg, int r) {
    const double rad = angleDeg * DEG_TO_RAD;
    return {truncateCoordinate(cx + r * std::cos(rad)), truncateCoordinate(cy - r * std::sin(rad))};
}

Surface::Surface(int width, int height) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), BACKGROUND);
    lastArc_ = {};
    dirty_ = {0, 0, width_ - 1, height_ - 1};
    written_ = dirty_;
}

uint8_t Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return BACKGROUND;
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Surface::touch(int l, int t, int r, int b) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, width_ - 1);
    b = std::min(b, height_ - 1);
    if (r < l || b < t) return;
    addDirty(l, t, r, b);
}

namespace {

void unite(Rect& area, int l, int t, int r, int b) {
    if (area.right < area.left) {
        area = {l, t, r, b};
        return;
    }
    area.left = std::min(area.left, l);
    area.top = std::min(area.top, t);
    area.right = std::max(area.right, r);
    area.bottom = std::max(area.bottom, b);
}

}  // namespace

void Surface::addDirty(int l, int t, int r, int b) {
    unite(dirty_, l, t, r, b);
    if (markedWrites_) unite(written_, l, t, r, b);
}

void Surface::markWritten() {
    markedWrites_ = true;
    written_ = {0, 0, -1, -1};
}

Rect Surface::writtenSinceMark() const {
    return markedWrites_ ? written_ : Rect{0, 0, width_ - 1, height_ - 1};
}

Rect Surface::takeDirty() {
    const Rect r = dirty_;
    dirty_ = {0, 0, -1, -1};
    return r;
}

void Surface::plot(int x, int y, int colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = static_cast<uint8_t>(colour);
    addDirty(x, y, x, y);
}

void Surface::putPixel(int x, int y, int colour) {
    plot(x, y, clampColour(colour));
}

void Surface::setColour(int c) {
    colour_ = clampColour(c);
}

void Surface::setFillStyle(FillPattern p, int colour) {
    fillPattern_ = p;
    fillColour_ = clampColour(colour);
}

void Surface::setLineThickness(int t) {
    thickness_ = t >= THICK_WIDTH ? THICK_WIDTH : NORMAL_WIDTH;
}

void Surface::setTextStyle(int font, TextDir dir, int size) {
    font_ = font;
    dir_ = dir;
    size_ = std::clamp(size, STROKED_MIN_SIZE, STROKED_MAX_SIZE);
}

void Surface::setTextJustify(int horizontal, int vertical) {
    justH_ = std::clamp(horizontal, JUSTIFY_LEFT, JUSTIFY_RIGHT);
    justV_ = std::clamp(vertical, JUSTIFY_BOTTOM, JUSTIFY_TOP);
}

void Surface::clear() {
    std::fill(pixels_.begin(), pixels_.end(), BACKGROUND);
    touch(0, 0, width_ - 1, height_ - 1);
}

void Surface::scrollUp(const Rect& area, int rows, int colour) {
    const int l = std::max(area.left, 0), r = std::min(area.right, width_ - 1);
    const int t = std::max(area.top, 0), b = std::min(area.bottom, height_ - 1);
    if (r < l || b < t || rows <= 0) return;
    const auto at = [this](int x, int y) { return pixels_.begin() + static_cast<long>(y) * width_ + x; };
    for (int y = t; y <= b; ++y) {
        if (y + rows <= b) {
            std::copy(at(l, y + rows), at(r + 1, y + rows), at(l, y));
        } else {
            std::fill(at(l, y), at(r + 1, y), static_cast<uint8_t>(clampColour(colour)));
        }
    }
    touch(l, t, r, b);
}

void Surface::penDot(int x, int y) {
    if (thickness_ == NORMAL_WIDTH) {
        plot(x, y, colour_);
        return;
    }
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) plot(x + dx, y + dy, colour_);
    }
}

uint8_t* Surface::row(int y) {
    return &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
}

void Surface::putRow(int x, int y, const uint8_t* colours, int count) {
    if (y < 0 || y >= height_) return;
    const int xl = std::max(x, 0), xr = std::min(x + count - 1, width_ - 1);
    if (xr < xl) return;
    std::memcpy(row(y) + xl, colours + (xl - x), static_cast<size_t>(xr - xl + 1));
    touch(xl, y, xr, y);
}

// A row of a fill, already clipped: one memset where the pattern's row is a single colour.
void Surface::paintSpan(int xl, int xr, int y) {
    const PatternRow colours = patternRow(fillPattern_, fillColour_, y);
    uint8_t* out = row(y);
    if (std::all_of(colours.begin(), colours.end(), [&](uint8_t c) { return c == colours[0]; })) {
        std::memset(out + xl, colours[0], static_cast<size_t>(xr - xl + 1));
        return;
    }
    for (int x = xl; x <= xr; ++x) out[x] = colours[static_cast<size_t>(x % PATTERN_PERIOD)];
}

void Surface::fillSpan(int xl, int xr, int y) {
    if (y < 0 || y >= height_) return;
    xl = std::max(xl, 0);
    xr = std::min(xr, width_ - 1);
    if (xr < xl) return;
    paintSpan(xl, xr, y);
    touch(xl, y, xr, y);
}

void Surface::bar(int l, int t, int r, int b) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, width_ - 1);
    b = std::min(b, height_ - 1);
    if (r < l || b < t) return;
    for (int y = t; y <= b; ++y) paintSpan(l, r, y);
    touch(l, t, r, b);
}

void Surface::bar3d(int l, int t, int r, int b, int depth, bool top) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    bar(l, t, r, b);
    rectangle(l, t, r, b);
    if (depth <= 0) return;
    if (top) {
        line(l, t, l + depth, t - depth);
        line(l + depth, t - depth, r + depth, t - depth);
    }
    line(r, t, r + depth, t - depth);
    line(r + depth, t - depth, r + depth, b - depth);
    line(r + depth, b - depth, r, b);
}

void Surface::rectangle(int l, int t, int r, int b) {
    line(l, t, r, t);
    line(r, t, r, b);
    line(r, b, l, b);
    line(l, b, l, t);
}

// A line's pixels lie within the box of its ends: a line with both ends on the surface is
// written straight into the rows, and its box is the changed area; others go pixel by pixel,
// clipped.
void Surface::thinLine(int x1, int y1, int x2, int y2) {
    const auto onSurface = [this](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
    if (!onSurface(x1, y1) || !onSurface(x2, y2)) {
        bresenham(x1, y1, x2, y2, [this](int x, int y) { plot(x, y, colour_); });
        return;
    }
    // Copies: a store of a pixel could otherwise change the surface's members, for all the
    // compiler knows, and they would be read again for every pixel.
    const auto colour = static_cast<uint8_t>(colour_);
    uint8_t* const pixels = pixels_.data();
    const long pitch = width_;
    bresenham(x1, y1, x2, y2, [=](int x, int y) { pixels[y * pitch + x] = colour; });
    addDirty(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}


// A thick line is three thin lines side by side across its major axis.
void Surface::line(int x1, int y1, int x2, int y2) {
    if (thickness_ == NORMAL_WIDTH) {
        thinLine(x1, y1, x2, y2);
        return;
    }
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    for (int k = -1; k <= 1; ++k) {
        const int ox = xMajor ? 0 : k, oy = xMajor ? k : 0;
        thinLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy);
    }
}

void Surface::curve(int cx, int cy, int rx, int ry, int startDeg, int sweepDeg) {
    if (rx < 0 || ry < 0) return;
    const bool full = sweepDeg >= FULL_TURN;
    const SweepBox box = full ? SweepBox::everything() : sweepBox(rx, ry, startDeg, sweepDeg);
    for (const Point& p : quadrantPoints(rx, ry)) {
        const std::array<Point, 4> mirrored = mirroredPoints(p);
        if (full) {
            for (const Point& m : mirrored) penDot(cx + m.x, cy - m.y);
            continue;
        }
        double theta = -1.0;   // computed for the first mirrored point in the box
        for (size_t i = 0; i < mirrored.size(); ++i) {
            if (!box.holds(mirrored[i])) continue;
            if (theta < 0.0) theta = quadrantDegrees(p);
            if (onSweep(mirroredDegrees(theta)[i], startDeg, sweepDeg)) penDot(cx + mirrored[i].x, cy - mirrored[i].y);
        }
    }
}

// A circle that lies on the surface with its pen is written straight into the rows, and the
// box of its dots is the changed area; one that does not goes dot by dot, clipped.
void Surface::ringArc(int cx, int cy, int r, int startDeg, int sweepDeg) {
    if (r < 0) return;
    if (r > KEPT_RING_RADII) {
        curve(cx, cy, r, r, startDeg, sweepDeg);
        return;
    }
    const std::vector<RingPoint>& ring = ringByDirection(r);
    const int reach = thickness_ == THICK_WIDTH ? 1 : 0;
    if (cx - r - reach < 0 || cy - r - reach < 0 || cx + r + reach >= width_ || cy + r + reach >= height_) {
        forEachOnSweep(ring, startDeg, sweepDeg, [&](const RingPoint& p) { penDot(cx + p.x, cy - p.y); });
        return;
    }
    const auto colour = static_cast<uint8_t>(colour_);
    uint8_t* const centre = row(cy) + cx;
    const long pitch = width_;
    Point low{r + 1, r + 1}, high{-r - 1, -r - 1};   // the box of the dots around the centre, y up
    const auto grow = [&](const RingPoint& p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    if (reach == 0) {
        forEachOnSweep(ring, startDeg, sweepDeg, [&](const RingPoint& p) {
            centre[p.x - p.y * pitch] = colour;
            grow(p);
        });
    } else {
        forEachOnSweep(ring, startDeg, sweepDeg, [&](const RingPoint& p) {
            uint8_t* out = centre + (p.x - 1) - (p.y + 1) * pitch;   // the pen's top left
            for (int k = 0; k < THICK_WIDTH; ++k, out += pitch) out[0] = out[1] = out[2] = colour;
            grow(p);
        });
    }
    if (high.x >= low.x) addDirty(cx + low.x - reach, cy - high.y - reach, cx + high.x + reach, cy - low.y + reach);
}

void Surface::circles(int x, int y, int firstRadius, int lastRadius) {
    const int step = firstRadius <= lastRadius ? 1 : -1;
    for (int r = firstRadius;; r += step) {
        ringArc(x, y, r, 0, FULL_TURN);
        if (r == lastRadius) break;
    }
}

void Surface::arcs(int x, int y, int startDeg, int endDeg, int firstRadius, int lastRadius) {
    const int sweep = arcSweep(startDeg, endDeg);
    const int step = firstRadius <= lastRadius ? 1 : -1;
    for (int r = firstRadius;; r += step) {
        ringArc(x, y, r, startDeg, sweep);
        if (r == lastRadius) break;
    }
    const Point s = arcPoint(x, y, startDeg, lastRadius), e = arcPoint(x, y, startDeg + sweep, lastRadius);
    lastArc_ = {x, y, s.x, s.y, e.x, e.y};
}

void Surface::circle(int x, int y, int r) {
    curve(x, y, r, r, 0, FULL_TURN);
}

void Surface::arc(int x, int y, int startDeg, int endDeg, int r) {
    const int sweep = arcSweep(startDeg, endDeg);
    const Point s = arcPoint(x, y, startDeg, r), e = arcPoint(x, y, startDeg + sweep, r);
    lastArc_ = {x, y, s.x, s.y, e.x, e.y};
    curve(x, y, r, r, startDeg, sweep);
}

// The inside of an ellipse (or of the part on a sweep) up to its outline, with the fill style.
void Surface::filledShape(int cx, int cy, int rx, int ry, int startDeg, int sweepDeg) {
    const std::vector<int> half = rowHalfWidths(quadrantPoints(rx, ry), ry);
    for (int dy = -ry; dy <= ry; ++dy) {
        const int w = half[static_cast<size_t>(std::abs(dy))];
        if (sweepDeg >= FULL_TURN) {
            fillSpan(cx - w, cx + w, cy + dy);
            continue;
        }
        for (int dx = -w; dx <= w; ++dx) {
            const bool centre = dx == 0 && dy == 0;
            if (centre || onSweep(std::atan2(-dy, dx) * HALF_TURN / std::numbers::pi, startDeg, sweepDeg)) {
                fillSpan(cx + dx, cx + dx, cy + dy);
            }
        }
    }
}

void Surface::fillEllipse(int x, int y, int rx, int ry) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    filledShape(x, y, rx, ry, 0, FULL_TURN);
    curve(x, y, rx, ry, 0, FULL_TURN);
}

void Surface::pieSlice(int x, int y, int startDeg, int endDeg, int r) {
    r = std::abs(r);
    const int sweep = arcSweep(startDeg, endDeg);
    filledShape(x, y, r, r, startDeg, sweep);
    curve(x, y, r, r, startDeg, sweep);
    if (sweep < FULL_TURN) {
        const Point s = arcPoint(x, y, startDeg, r), e = arcPoint(x, y, startDeg + sweep, r);
        line(x, y, s.x, s.y);
        line(x, y, e.x, e.y);
    }
}

// Scanline fill with an explicit stack; a visited map keeps it finite whatever the fill colour.
// The map is kept between fills and only the filled spans are cleared again, so a small fill
// costs no pass over the whole screen.
void Surface::floodFill(int x, int y, int borderColour) {
    borderColour = clampColour(borderColour);
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == borderColour) return;
    if (floodVisited_.size() != pixels_.size()) floodVisited_.assign(pixels_.size(), 0);
    std::vector<uint8_t>& visited = floodVisited_;
    std::vector<FloodSpan>& filled = floodFilled_;
    std::vector<Point>& stack = floodStack_;
    filled.clear();
    stack.assign(1, Point{x, y});
    auto index = [this](int px, int py) { return static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px); };
    auto open = [&](int px, int py) { return !visited[index(px, py)] && pixels_[index(px, py)] != borderColour; };
    while (!stack.empty()) {
        const Point seed = stack.back();
        stack.pop_back();
        if (!open(seed.x, seed.y)) continue;
        int xl = seed.x, xr = seed.x;
        while (xl > 0 && open(xl - 1, seed.y)) --xl;
        while (xr < width_ - 1 && open(xr + 1, seed.y)) ++xr;
        std::memset(&visited[index(xl, seed.y)], 1, static_cast<size_t>(xr - xl + 1));
        filled.push_back({xl, xr, seed.y});
        fillSpan(xl, xr, seed.y);
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= height_) continue;
            bool inRun = false;
            for (int px = xl; px <= xr; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) stack.push_back({px, ny});
                inRun = o;
            }
        }
    }
    for (const FloodSpan& f : filled) std::memset(&visited[index(f.xl, f.y)], 0, static_cast<size_t>(f.xr - f.xl + 1));
}

int Surface::textWidth(std::string_view utf8) const {
    const std::string text = cp437::fromUtf8(utf8);
    if (font_ == FONT_BITMAP) return static_cast<int>(text.size()) * BITMAP_WIDTH * size_;
    return scaled(strokedAdvanceUnits(text), strokedScaleNum(size_));
}

int Surface::textHeight(std::string_view) const {
    if (font_ == FONT_BITMAP) return BITMAP_SMALL_HEIGHT * size_;
    return scaled(STROKE_CAP + STROKE_DESCENT, strokedScaleNum(size_));
}

void Surface::text(int x, int y, std::string_view utf8) {
    const std::string text = cp437::fromUtf8(utf8);
    if (font_ == FONT_BITMAP) {
        bitmapText(x, y, text);
    } else {
        strokedText(x, y, text);
    }
}

// Stroked text: bottom justification puts the baseline on y, top the cap height. Vertical
// text is turned a quarter counterclockwise and reads upward; its cap side faces left.
void Surface::strokedText(int x, int y, const std::string& cp437) {
    const int num = strokedScaleNum(size_);
    const int length = scaled(strokedAdvanceUnits(cp437), num);
    const int cap = scaled(STROKE_CAP, num);
    const bool vertical = dir_ == TextDir::Vertical;
    // Where the text starts along its run and where its baseline lies across it.
    const int along0 = vertical ? y + justifyOffset(justV_, length) : x - justifyOffset(justH_, length);
    const int base = vertical ? x + cap - justifyOffset(justH_, cap) : y + justifyOffset(justV_, cap);
    auto toScreen = [&](int alongUnits, int acrossUnits) {
        const int a = scaled(alongUnits, num), c = scaled(acrossUnits, num);
        return vertical ? Point{base + c, along0 - a} : Point{along0 + a, base + c};
    };
    int pen = 0;
    for (char ch : cp437) {
        const StrokeGlyph g = strokedGlyph(static_cast<uint8_t>(ch));
        size_t begin = 0;
        for (const uint16_t end : g.strokeEnds) {
            Point prev = toScreen(pen - g.left + g.points[begin].x, g.points[begin].y);
            if (end - begin == 1) plot(prev.x, prev.y, colour_);
            for (size_t i = begin + 1; i < end; ++i) {
                const Point next = toScreen(pen - g.left + g.points[i].x, g.points[i].y);
                thinLine(prev.x, prev.y, next.x, next.y);
                prev = next;
            }
            begin = end;
        }
        pen += g.right - g.left;
    }
}

// Bitmap text: cells of 8x8 pixels times the size; only the glyph's set pixels are drawn.
// Bottom justification puts the cell's last row on y.
void Surface::bitmapText(int x, int y, const std::string& cp437) {
    const int cell = BITMAP_WIDTH * size_;
    const int length = static_cast<int>(cp437.size()) * cell;
    const bool vertical = dir_ == TextDir::Vertical;
    const int hExtent = vertical ? cell : length, vExtent = vertical ? length : cell;
    const int left = x - (justH_ == JUSTIFY_RIGHT ? hExtent - 1 : justifyOffset(justH_, hExtent));
    const int top = y - (justV_ == JUSTIFY_BOTTOM ? vExtent - 1 : justV_ == JUSTIFY_CENTRE ? vExtent / 2 : 0);
    for (size_t i = 0; i < cp437.size(); ++i) {
        const auto& rows = bitmap8x8(static_cast<uint8_t>(cp437[i]));
        for (int r = 0; r < BITMAP_SMALL_HEIGHT; ++r) {
            for (int c = 0; c < BITMAP_WIDTH; ++c) {
                if (!(rows[static_cast<size_t>(r)] & (0x80 >> c))) continue;
                const int along = static_cast<int>(i) * cell + c * size_;
                // Vertical: the glyph's top row lies on the left, its first column at the bottom.
                const int px = vertical ? left + r * size_ : left + along;
                const int py = vertical ? top + length - size_ - along : top + r * size_;
                for (int dy = 0; dy < size_; ++dy) {
                    for (int dx = 0; dx < size_; ++dx) plot(px + dx, py + dy, colour_);
                }
            }
        }
    }
}

}  // namespace plat
