// The shared dial routines: geometry on the dial, discs, bands, hand, arc, labels, hour ring,
// digital clock, element colours and the Chinese year.
#include "core/dial_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

#include "core/clock_state.h"
#include "core/sun_moon.h"
#include "core/time_angle.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int DISC_RADIUS = 16;

// sectorBand: up to this step the thick arcs overlap. How far the 3-pixel pen reaches beyond
// an arc's radius (more along the diagonals) and beyond its end points.
constexpr int CLOSED_BAND_STEP = 2;
constexpr double BAND_PEN_REACH = 1.7;
constexpr double BAND_EDGE_REACH = 1.2;
constexpr int FULL_TURN = 360;

constexpr int HAND_COLOUR = 4;
constexpr int HAND_FAN_LINES = 20;
constexpr int HAND_FAN_START = 170;   // degrees from the hand's direction to the first line

constexpr int MOON_ARC_COLOUR = 3;
constexpr int MOON_LETTER_COLOUR = 11;
constexpr int MOON_LETTER_SIZE = 4;

// labelAt: how far above the body the name stands, and the box the name stays in.
constexpr float LABEL_RISE = 27.0f;
constexpr float LABEL_TOP = 36.0f, LABEL_BOTTOM = 463.0f;
constexpr float LABEL_LEFT = 194.0f, LABEL_RIGHT = 607.0f;
constexpr int LABEL_SIZE = 5;
constexpr int SHADOW_COLOUR = 0;
constexpr int SUN_NAME_COLOUR = 14, MOON_NAME_COLOUR = 11, SHARED_NAME_COLOUR = 15;

constexpr int CLOCK_SIZE = 9;
constexpr int CLOCK_COLOUR = 14;

constexpr int RING_RADIUS = 171, NUMERAL_RADIUS = 172;
constexpr int RING_COLOUR = 1, NUMERAL_COLOUR = 11;
constexpr int NUMERAL_SIZE = 4;
constexpr double RING_BASE_DEG = 616.0;   // numeral n at 616 - 15 lmtShift - (15 n - 14)
constexpr int HOURS = 24, DEG_PER_HOUR = 15;

constexpr int ELEMENT_COLOURS[4] = {12, 6, 11, 2};   // fire, earth, air, water

// The twelve-year and ten-year cycles; for years before 1 AD the added constants make the
// remainders non-negative and bridge the missing year 0 (1 BC continues 1 AD backwards).
constexpr int ANIMALS = 12, ELEMENTS = 10;
constexpr int ANIMAL_BRIDGE = 5005;    // = 1 (mod 12)
constexpr int ELEMENT_BRIDGE = 5011;   // = 1 (mod 10)
constexpr int16_t NEW_YEAR_EARLIEST_DAY = 20;   // 21 January
constexpr int16_t NEW_YEAR_LATEST_DAY = 50;     // 20 February
constexpr double HALF_SYNODIC_MONTH_DAYS = 14.7653;

// The sines of whole degrees are not exact in binary (sin 30° is a hair below 0.5); a nudge
// far below a pixel keeps such exact values from truncating one pixel short.
constexpr double TRUNCATION_NUDGE = 1e-9;

int truncateCoordinate(double v) {
    return static_cast<int>(v + (v >= 0.0 ? TRUNCATION_NUDGE : -TRUNCATION_NUDGE));
}

int positiveRemainder(int a, int m) {
    const int r = a % m;
    return r < 0 ? r + m : r;
}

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

// Degrees from start counterclockwise to end, as the surface's arcs take them: ends equal
// modulo 360 give a full turn when they differ, nothing when they are the same number.
int arcSweep(int start, int end) {
    if (end == start) return 0;
    const int sweep = positiveRemainder(end - start, FULL_TURN);
    return sweep == 0 ? FULL_TURN : sweep;
}

}  // namespace

const char* const CHINESE_ANIMALS[12] = {"Ratte", "Büffel", "Tiger", "Hase",  "Drache", "Schlange",
                                         "Pferd", "Schaf",  "Affe",  "Hahn", "Hund",   "Eber"};
const char* const CHINESE_ELEMENTS[10] = {"M+", "M-", "W+", "W-", "H+",
                                          "H-", "F+", "F-", "E+", "E-"};

void useStrokedFont(plat::Surface& s, int size, int horizontal, int vertical) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    s.setTextJustify(horizontal, vertical);
}

int useFittingSize(plat::Surface& s, std::string_view text, int size, int maxWidth) {
    // Blanks that pad a name to its field show nothing and take no room.
    const size_t end = text.find_last_not_of(' ');
    text = end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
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
    const double theta = truncate(angleDeg);
    return {truncateCoordinate(centre.x + radius * cosDeg(theta)),
            truncateCoordinate(centre.y - radius * sinDeg(theta))};
}

void disc(plat::Surface& s, DialPoint at, int fillColour, int outlineColour) {
    s.setColour(outlineColour);
    s.setFillStyle(plat::FillPattern::Solid, fillColour);
    s.fillEllipse(at.x, at.y, DISC_RADIUS, DISC_RADIUS);
}

void sectorBand(plat::Surface& s, DialPoint centre, int16_t flag, double startDeg, double endDeg,
                int firstRadius, int lastRadius, int colour, int step) {
    if (flag <= 1) return;
    const int start = static_cast<int>(startDeg);
    const int end = static_cast<int>(endDeg);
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
    const int sweep = arcSweep(start, end);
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
        if (sweep >= FULL_TURN) {
            angular.add(EVERYWHERE);
        } else if (sweep <= FULL_TURN / 2) {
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

void wedgeHand(plat::Surface& s, DialPoint centre, double angleDeg, int length) {
    const DialPoint tip = pointOnDial(centre, angleDeg, length);
    s.setColour(HAND_COLOUR);
    for (int i = 1; i <= HAND_FAN_LINES; ++i) {
        const DialPoint back = pointOnDial(tip, angleDeg + HAND_FAN_START + i, length);
        s.line(tip.x, tip.y, back.x, back.y);
    }
}

void moonArc(plat::Surface& s, DialPoint centre, int16_t flag, double culminationDeg,
             double setDeg, double riseDeg, int radius) {
    if (flag <= 1) return;
    s.setColour(MOON_ARC_COLOUR);
    s.arc(centre.x, centre.y, static_cast<int>(setDeg), static_cast<int>(riseDeg), radius);
    const DialPoint m = pointOnDial(centre, culminationDeg, radius);
    useStrokedFont(s, MOON_LETTER_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(MOON_LETTER_COLOUR);
    s.text(m.x, m.y, "M");
}

void labelAt(plat::Surface& s, std::string_view text, FloatPoint at, int colour) {
    float x = at.x;
    float y = at.y - LABEL_RISE;
    if (y < LABEL_TOP) y = LABEL_TOP;
    if (y > LABEL_BOTTOM) y = LABEL_BOTTOM;
    if (x <= LABEL_LEFT) x = LABEL_LEFT;
    if (x > LABEL_RIGHT) x = LABEL_RIGHT;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    useStrokedFont(s, LABEL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(SHADOW_COLOUR);
    s.text(ix + 1, iy, text);
    s.setColour(colour);
    s.text(ix, iy - 1, text);
}

void zodiacNamesAtBodies(plat::Surface& s, int16_t sunRegion, int16_t moonRegion,
                         FloatPoint sunLabelPoint, FloatPoint moonLabelPoint) {
    if (sunRegion != moonRegion) {
        labelAt(s, ZODIAC_NAMES[sunRegion], sunLabelPoint, SUN_NAME_COLOUR);
        labelAt(s, ZODIAC_NAMES[moonRegion], moonLabelPoint, MOON_NAME_COLOUR);
    } else {
        const FloatPoint mid{(sunLabelPoint.x + moonLabelPoint.x) / 2.0f,
                             (sunLabelPoint.y + moonLabelPoint.y) / 2.0f};
        labelAt(s, ZODIAC_NAMES[sunRegion], mid, SHARED_NAME_COLOUR);
    }
}

void digitalClock(plat::Surface& s, int x, int y, int16_t hour, int16_t minute) {
    useStrokedFont(s, CLOCK_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    const std::string h = std::to_string(hour), m = std::to_string(minute);
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass;   // the coloured pass one pixel right of and below the shadow
        s.setColour(pass == 0 ? SHADOW_COLOUR : CLOCK_COLOUR);
        s.text(x - 5 + d, y + 9 + d, h);
        if (hour < 10) s.text(x - 23 + d, y + 9 + d, "0");
        s.text(x + 14 + d, y + 7 + d, ":");
        s.text(x + 46 + d, y + 9 + d, m);
        if (minute < 10) s.text(x + 28 + d, y + 9 + d, "0");
    }
}

void hourRing(plat::Surface& s, DialPoint centre, float lmtShift) {
    useStrokedFont(s, NUMERAL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(RING_COLOUR);
    s.circle(centre.x, centre.y, RING_RADIUS);
    const double base = RING_BASE_DEG - DEG_PER_HOUR * lmtShift;
    for (int n = 1; n <= HOURS; ++n) {
        const int k = DEG_PER_HOUR * (n - 1) + 1;
        const DialPoint p = pointOnDial(centre, base - k, NUMERAL_RADIUS);
        const std::string numeral = std::to_string(n);
        s.setColour(SHADOW_COLOUR);
        s.text(p.x, p.y - 1, numeral);
        s.setColour(NUMERAL_COLOUR);
        s.text(p.x + 1, p.y, numeral);
    }
}

int elementColour(int16_t region) { return ELEMENT_COLOURS[positiveRemainder(region, 4)]; }

ChineseYear chineseYear(float moonPhase, int16_t dayOfYear, int16_t year, int16_t animalOffset) {
    int animal, element;
    if (year < 1) {
        animal = positiveRemainder(year + ANIMAL_BRIDGE + animalOffset, ANIMALS);
        element = positiveRemainder(year + ELEMENT_BRIDGE, ELEMENTS);
    } else {
        animal = year % ANIMALS + animalOffset;
        element = year % ELEMENTS;
    }
    if (animal > ANIMALS - 1) animal -= ANIMALS;
    const double moonAgeDays = moonPhase * HALF_SYNODIC_MONTH_DAYS;
    const bool beforeNewYear =
        dayOfYear < NEW_YEAR_EARLIEST_DAY ||
        (dayOfYear <= NEW_YEAR_LATEST_DAY && (dayOfYear - NEW_YEAR_EARLIEST_DAY) - moonAgeDays < 0.0);
    if (beforeNewYear) {
        animal = animal == 0 ? ANIMALS - 1 : animal - 1;
        element = element == 0 ? ELEMENTS - 1 : element - 1;
    }
    return {static_cast<int16_t>(animal), static_cast<int16_t>(element)};
}

}  // namespace ziru
