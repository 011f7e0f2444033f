// The Times dial's own routines: hand, Moon arc, names at the bodies, digital clock, hour ring.
#include "zeiten/dial_routines.h"

#include <string>

#include "core/astro/day_events.h"
#include "core/astro/sun_moon.h"
#include "core/dial/geometry.h"
#include "core/dial/shadow_text.h"
#include "platform/angles.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// Draws the parts of a 24-hour dial straight onto the surface and keeps nothing between calls.
// Ring, hand and Moon arc place their points with pointOnDial from an angle and a radius; the
// names start from given points and the clock from fixed offsets. Colour and font are state of the
// surface: the routines set what they need and do not put the old values back, so a caller sets
// its own again afterwards.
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

// The numerals are centred one pixel outside the line, so they sit across the ring and have to be
// drawn after it.
constexpr int RING_RADIUS = 171, NUMERAL_RADIUS = 172;
constexpr int RING_COLOUR = 1, NUMERAL_COLOUR = 11;
constexpr int NUMERAL_SIZE = 4;
constexpr double RING_BASE_DEG = 616.0;   // numeral n at 616 - 15 lmtShift - (15 n - 14)
constexpr int HOURS = 24;

}  // namespace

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
    if (!crossingFound(flag)) return;
    s.setColour(MOON_ARC_COLOUR);
    s.arc(centre.x, centre.y, plat::wholeDegrees(setDeg), plat::wholeDegrees(riseDeg), radius);
    const DialPoint m = pointOnDial(centre, culminationDeg, radius);
    useStrokedFont(s, MOON_LETTER_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(MOON_LETTER_COLOUR);
    s.text(m.x, m.y, "M");
}

void labelAt(plat::Surface& s, std::string_view text, FloatPoint at, int colour) {
    float x = at.x;
    float y = at.y - LABEL_RISE;
    // The limits act after the rise and hold the middle of the name, not its edges: a body at y 50
    // gives 23 and is held at 36, one at y 500 gives 473 and is held at 463.
    if (y < LABEL_TOP) y = LABEL_TOP;
    if (y > LABEL_BOTTOM) y = LABEL_BOTTOM;
    if (x <= LABEL_LEFT) x = LABEL_LEFT;
    if (x > LABEL_RIGHT) x = LABEL_RIGHT;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    useStrokedFont(s, LABEL_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    drawShadowText(s, ShadowSide::BelowRight, colour, ix + 1, iy, text);
}

// Both region numbers index ZODIAC_NAMES directly, so they must be valid positions in it.
void zodiacNamesAtBodies(plat::Surface& s, int16_t sunRegion, int16_t moonRegion,
                         FloatPoint sunLabelPoint, FloatPoint moonLabelPoint) {
    if (sunRegion != moonRegion) {
        labelAt(s, ZODIAC_NAMES[sunRegion], sunLabelPoint, SUN_NAME_COLOUR);
        labelAt(s, ZODIAC_NAMES[moonRegion], moonLabelPoint, MOON_NAME_COLOUR);
    } else {
        // The halfway point is taken before labelAt lifts and limits it: (300, 200) and (400, 100)
        // give (350, 150), and the name stands at y 123.
        const FloatPoint mid{(sunLabelPoint.x + moonLabelPoint.x) / 2.0f,
                             (sunLabelPoint.y + moonLabelPoint.y) / 2.0f};
        labelAt(s, ZODIAC_NAMES[sunRegion], mid, SHARED_NAME_COLOUR);
    }
}

void digitalClock(plat::Surface& s, int x, int y, int16_t hour, int16_t minute) {
    useStrokedFont(s, CLOCK_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    const std::string h = std::to_string(hour), m = std::to_string(minute);
    // The whole shadow is drawn first, so that none of it covers a coloured digit.
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass;   // the coloured pass one pixel right of and below the shadow
        s.setColour(pass == 0 ? SHADOW_COLOUR : CLOCK_COLOUR);
        s.text(x - 5 + d, y + 9 + d, h);
        // to_string gives no leading zero, so one is added 18 px to the left and the last digit
        // keeps its place; minutes do the same.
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
    // The shift's product in float, as the numerals have always stood.
    const double base = RING_BASE_DEG - static_cast<float>(DEG_PER_HOUR) * lmtShift;
    for (int n = 1; n <= HOURS; ++n) {
        // With no shift, n = 12 gives 616 - 166 = 450 degrees, the top, and n = 24 gives 270, the
        // bottom. Angles above 360 are passed on unreduced.
        const int k = static_cast<int>(DEG_PER_HOUR) * (n - 1) + 1;
        const DialPoint p = pointOnDial(centre, base - k, NUMERAL_RADIUS);
        drawShadowText(s, ShadowSide::AboveLeft, NUMERAL_COLOUR, p.x + 1, p.y, std::to_string(n));
    }
}

}  // namespace ziru
