// The Earth disc: outer disc, compass letters by hemisphere, inner disc, clock band, the
// clock with its leading zeros as separate glyphs, the date and the place name.
#include "sterne/earth_disc.h"

#include <string>
#include <string_view>

#include "core/astro/time_angle.h"
#include "core/dial/dial_kit.h"
#include "platform/surface.h"
#include "sterne/stars_labels.h"

namespace ziru {

namespace {

constexpr int EARTH_OUTLINE = 4, EARTH_FILL = 0;
constexpr int INNER_RADIUS = 97;
constexpr int BAND_FILL = 4, BAND_OUTLINE = 0;
constexpr float CLOCK_DX = -11.0f, CLOCK_DY = -3.0f;

constexpr int COMPASS_COLOUR = 15, COMPASS_SIZE = 6;
constexpr float COMPASS_SIDE = 110.0f, COMPASS_SIDE_DY = -2.0f;
constexpr float COMPASS_DX = 1.0f, COMPASS_TOP = -110.0f, COMPASS_BOTTOM = 106.0f;

constexpr int CLOCK_SIZE = 7, SHADOW = 0;

constexpr int DATE_COLOUR = 7, WEEKDAY_COLOUR = 14;
constexpr int YEAR_SIZE = 5, DAY_SIZE = 4, DOT_SIZE = 3, MONTH_SIZE = 4, WEEKDAY_SIZE = 6;

constexpr int PLACE_COLOUR = 13, PLACE_SIZE = 6;
constexpr float PLACE_X = 99.0f, PLACE_Y = 12.0f;
// The name is centred on PLACE_X: it keeps clear of the left screen edge.
constexpr int PLACE_MAX_WIDTH = 2 * static_cast<int>(PLACE_X) - 2;

FloatPoint centreOf(const ClockState& st) { return {st.dialCentreX, st.dialCentreY}; }

// South at the top in the northern hemisphere, where the Sun culminates in the south.
void drawCompass(plat::Surface& s, FloatPoint c, float latitude) {
    const bool north = latitude >= 0.0f;
    drawShadowLabel(s, "O", c.x - COMPASS_SIDE, c.y + COMPASS_SIDE_DY, COMPASS_COLOUR, COMPASS_SIZE);
    drawShadowLabel(s, "W", c.x + COMPASS_SIDE, c.y + COMPASS_SIDE_DY, COMPASS_COLOUR, COMPASS_SIZE);
    drawShadowLabel(s, north ? "S" : "N", c.x + COMPASS_DX, c.y + COMPASS_TOP, COMPASS_COLOUR, COMPASS_SIZE);
    drawShadowLabel(s, north ? "N" : "S", c.x + COMPASS_DX, c.y + COMPASS_BOTTOM, COMPASS_COLOUR, COMPASS_SIZE);
}

void drawClockBand(plat::Surface& s, FloatPoint c, ClockAnchor a) {
    s.setFillStyle(plat::FillPattern::Solid, BAND_FILL);
    s.setColour(BAND_OUTLINE);
    s.bar3d(static_cast<int>(c.x - INNER_RADIUS), static_cast<int>(a.y - 7.0f),
            static_cast<int>(c.x + INNER_RADIUS), static_cast<int>(a.y + 13.0f), 1, true);
}

// Hours and minutes, each below 10 with a separate leading "0"; first black, then the clock
// colour one pixel right and down.
void drawClock(plat::Surface& s, ClockAnchor a, int16_t hour, int16_t minute) {
    useStrokedFont(s, CLOCK_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    const std::string h = std::to_string(hour), m = std::to_string(minute);
    for (int pass = 0; pass < 2; ++pass) {
        const float d = static_cast<float>(pass);
        s.setColour(pass == 0 ? SHADOW : CLOCK_COLOUR);
        textAt(s, a.x - 4.0f + d, a.y - 1.0f + d, h);
        if (hour < 10) textAt(s, a.x - 16.0f + d, a.y - 1.0f + d, "0");
        textAt(s, a.x + 8.0f + d, a.y - 2.0f + d, ":");
        textAt(s, a.x + 30.0f + d, a.y - 1.0f + d, m);
        if (minute < 10) textAt(s, a.x + 18.0f + d, a.y - 1.0f + d, "0");
    }
}

void drawDate(plat::Surface& s, FloatPoint c, const ClockState& st) {
    drawOffsetLabel(s, std::to_string(st.displayDate.year), c.x, c.y - 86.0f, CLOCK_COLOUR, YEAR_SIZE);
    drawOffsetLabel(s, std::to_string(st.displayDate.day), c.x - 2.0f, c.y - 72.0f, DATE_COLOUR, DAY_SIZE);
    drawOffsetLabel(s, ".", c.x + 6.0f, c.y - 71.0f, DATE_COLOUR, DOT_SIZE);
    drawOffsetLabel(s, MONTH_NAMES[st.monthIndex], c.x, c.y - 62.0f, DATE_COLOUR, MONTH_SIZE);
    drawOffsetLabel(s, WEEKDAY_LONG[st.weekdayIndex], c.x, c.y - 50.0f, WEEKDAY_COLOUR, WEEKDAY_SIZE);
}

// Centred by the name itself: a list place's name is padded with blanks to its field.
void drawPlaceName(plat::Surface& s, const std::string& name) {
    const std::string_view shown = withoutTrailingBlanks(name);
    const int size = useFittingSize(s, shown, PLACE_SIZE, PLACE_MAX_WIDTH);
    drawShadowLabel(s, shown, PLACE_X, PLACE_Y, PLACE_COLOUR, size);
}

}  // namespace

ClockAnchor clockAnchor(const ClockState& st) {
    return {st.dialCentreX + CLOCK_DX, st.dialCentreY + CLOCK_DY};
}

void drawEarthDisc(plat::Surface& s, const ClockState& st) {
    const FloatPoint c = centreOf(st);
    const ClockAnchor a = clockAnchor(st);
    const DialPoint centre = dialCentre(st);
    disc(s, centre, EARTH_RADIUS, EARTH_FILL, EARTH_OUTLINE);
    drawCompass(s, c, st.place.latitude);
    disc(s, centre, INNER_RADIUS, EARTH_FILL, EARTH_OUTLINE);
    drawClockBand(s, c, a);
    drawClock(s, a, st.currentHour, st.currentMinute);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    drawDate(s, c, st);
    drawPlaceName(s, st.place.name);
}

}  // namespace ziru
