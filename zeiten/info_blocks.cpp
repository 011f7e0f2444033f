// Moon block, date header, frame and bottom line, sign and Chinese-year block of the Times dial.
#include "zeiten/info_blocks.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr int SMALL = 4;   // the stroked font's natural size

// Moon block. D (the perigee offset) moves everything below the altitude line down.
constexpr int CONE_X = 80, CONE_TOP = 348, CONE_STEP = 3, CONE_CIRCLES = 31, CONE_COLOUR = 1;
constexpr int MOON_TEXT_COLOUR = 3, DIVIDER_COLOUR = 8, SCALE_COLOUR = 8;
constexpr int PHASE_SCALE_LENGTH = 136;   // pixels from new moon to new moon
constexpr int PHASE_SCALE_X = 12;
constexpr int MARKER_SHIFT = 8, MARKER_SIZE = 6, MARKER_COLOUR = 11;
constexpr int LIT_OUTLINE = 3, LIT_FILL = 7, DARK = 0, NEW_MOON_COLOUR = 8, FULL_MOON_COLOUR = 7;
constexpr int CRESCENT_RADIUS = 9, NEW_MOON_RADIUS = 8, FULL_MOON_RADIUS = 11;
constexpr int DISTANCE_COLOUR = 1, DISTANCE_RING_RADIUS = 12;
constexpr const char* PHASE_SCALE = "|......|......|......|.......";
constexpr int PHASE_SCALE_CELLS = 28;     // one cell per character up to the last one

// Date header.
constexpr int DATE_COLOUR = 14, WEEKDAY_SIZE = 7, DATE_SIZE = 6;

// Frame and bottom line.
constexpr int FRAME_COLOUR = 5, MENU_COLOUR = 13, CAPTION_COLOUR = 7, VALUE_COLOUR = 14;
constexpr int BOTTOM_Y = 476;
constexpr double FULL_TURN_RAD = 6.283185307179586;
// The comma stands right against the hundredths; ours has its ink up to the right edge of its
// box, so it ends one pixel further left than the layout's 508 to stay clear of the digits.
constexpr int HUNDREDTHS_LEFT = 507, COMMA_RIGHT = HUNDREDTHS_LEFT;

// Sign block.
constexpr int LABEL_COLOUR = 7, MOON_COLOUR = 3, SUN_COLOUR = 14, YEAR_COLOUR = 13;
constexpr int ELEMENT_CODE_COLOUR = 5, YEAR_BAR_COLOUR = 7;

// Room (pixels) before the right edges of the two altitudes: a minus sign and two digits are
// wider than that in our font, so such a value is drawn a size smaller.
constexpr int ALTITUDE_ROOM = 19, NOON_ALTITUDE_ROOM = 17;
constexpr int DEGREE_DX = 7;

std::string digits(int v) { return std::to_string(v); }

// An altitude right-justified at x with its degree sign after it.
void altitudeField(plat::Surface& s, int x, int room, const std::string& value) {
    useFittingSize(s, value, SMALL, room);
    textInColour(s, x, BOTTOM_Y, value, VALUE_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, SMALL);
    s.text(x + DEGREE_DX, BOTTOM_Y, "°");
}

}  // namespace

double phasePosition(double moonLag) {
    return lunationFraction(moonLag) * PHASE_SCALE_LENGTH;
}

ShadowFactor shadowFactor(int16_t sunAltitude) {
    const double f = 1.0 / std::tan(sunAltitude * FULL_TURN_RAD / 360.0);
    return {static_cast<int>(std::floor(f)), static_cast<int>(frac(f) * 100.0)};
}

void drawMoonBlock(plat::Surface& s, const TimesNow& now, const TimesDay& day) {
    const int d = day.perigeeOffset;
    const double p = phasePosition(now.moonLag);

    s.setColour(CONE_COLOUR);
    for (int i = 0; i < CONE_CIRCLES; ++i) s.circle(CONE_X, CONE_TOP + CONE_STEP * i, i);

    useStrokedFont(s, SMALL, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    textInColour(s, 153, 322, digits(now.moonAltitude), MOON_TEXT_COLOUR);
    s.text(160, 322, "°");
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.setColour(DIVIDER_COLOUR);
    s.line(2, 311, 159, 311);
    textInColour(s, 4, 322, "AKTUELLE MONDHÖHE", MOON_TEXT_COLOUR);

    s.setColour(SCALE_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 3);
    s.text(55, 477, "E r d n ä h e");
    // The scale's characters stand at even steps, so that its bars mark the quarters of the
    // phase scale whatever the font's widths of "|" and ".".
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 5);
    const std::string_view scale = PHASE_SCALE;
    for (size_t k = 0; k < scale.size(); ++k) {
        const int x = PHASE_SCALE_X + static_cast<int>(k) * PHASE_SCALE_LENGTH / PHASE_SCALE_CELLS;
        s.text(x, d + 355, scale.substr(k, 1));
    }
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, SMALL);
    textInColour(s, 12, d + 352, "zunehmend     abnehmend", MOON_TEXT_COLOUR);

    // Waning crescent (lit on the left) and waxing crescent, each a lit disc covered by a
    // black one; new moon at both ends of the scale, full moon in the middle.
    const auto crescent = [&](int litX, int darkX) {
        s.setColour(LIT_OUTLINE);
        s.setFillStyle(plat::FillPattern::Solid, LIT_FILL);
        s.fillEllipse(litX, d + 335, CRESCENT_RADIUS, CRESCENT_RADIUS);
        s.setColour(DARK);
        s.setFillStyle(plat::FillPattern::Solid, DARK);
        s.fillEllipse(darkX, d + 335, CRESCENT_RADIUS, CRESCENT_RADIUS);
    };
    crescent(122, 127);
    crescent(40, 35);
    s.setColour(NEW_MOON_COLOUR);
    s.circle(12, d + 334, NEW_MOON_RADIUS);
    s.circle(148, d + 334, NEW_MOON_RADIUS);
    s.setColour(FULL_MOON_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, FULL_MOON_COLOUR);
    s.pieSlice(80, d + 336, 0, 360, FULL_MOON_RADIUS);

    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Vertical, MARKER_SIZE);
    textInColour(s, static_cast<int>(p + MARKER_SHIFT), d + 358, ">", MARKER_COLOUR);

    textInColour(s, 76, d + 338, day.distanceGlyph, DISTANCE_COLOUR);
    s.circle(80, d + 336, DISTANCE_RING_RADIUS);
}

void drawDateHeader(plat::Surface& s, const ClockState& st) {
    useStrokedFont(s, WEEKDAY_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, 80, 12, WEEKDAY_LONG[st.weekdayIndex], DATE_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, DATE_SIZE);
    s.text(14, 33, digits(st.displayDate.day));
    s.text(27, 33, ".");
    s.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    s.text(160, 40, digits(st.displayDate.year));
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.text(32, 40, MONTH_NAMES[st.monthIndex]);
}

void drawFrameAndBottomLine(plat::Surface& s, const ClockState& st, const TimesNow& now) {
    s.setColour(FRAME_COLOUR);
    s.rectangle(0, 0, 639, 479);
    s.setFillStyle(plat::FillPattern::Solid, DARK);
    s.bar3d(160, 465, 639, 479, 1, true);

    useStrokedFont(s, SMALL, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    textInColour(s, 639, BOTTOM_Y, "MENÜ=> [h],[i]", MENU_COLOUR);
    textInColour(s, 275, BOTTOM_Y, "Aktuelle Sonnenhöhe", CAPTION_COLOUR);
    altitudeField(s, 295, ALTITUDE_ROOM, digits(now.sunAltitude));
    textInColour(s, 352, BOTTOM_Y, "von max.", CAPTION_COLOUR);
    altitudeField(s, 370, NOON_ALTITUDE_ROOM, digits(st.noonSunAltitude));

    if (now.sunAltitude >= 1) {
        const ShadowFactor f = shadowFactor(now.sunAltitude);
        char hundredths[8];
        std::snprintf(hundredths, sizeof hundredths, "%02d", f.hundredths);
        textInColour(s, COMMA_RIGHT, BOTTOM_Y, ",", CAPTION_COLOUR);
        s.text(502, BOTTOM_Y, digits(f.whole));
        s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
        s.text(HUNDREDTHS_LEFT, BOTTOM_Y, hundredths);
        s.text(410, BOTTOM_Y, "Schattenfaktor");
    }
}

void drawSignBlock(plat::Surface& s, const ClockState& st, const TimesNow& now, const TimesDay& day) {
    s.setFillStyle(plat::FillPattern::Solid, elementColour(now.moonRegion));
    s.bar(5, 274, 16, 282);
    s.setFillStyle(plat::FillPattern::Solid, elementColour(now.sunRegion));
    s.bar(5, 285, 16, 293);
    s.setFillStyle(plat::FillPattern::Solid, YEAR_BAR_COLOUR);
    s.bar(5, 296, 16, 304);

    useStrokedFont(s, SMALL, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    textInColour(s, 150, 264, st.zodiacLabel, LABEL_COLOUR);
    textInColour(s, 156, 277, ZODIAC_NAMES[now.moonRegion], MOON_COLOUR);
    textInColour(s, 156, 288, ZODIAC_NAMES[now.sunRegion], SUN_COLOUR);
    textInColour(s, 156, 299, yearAnimalName(day.chinese.animal, AnimalNames::SheepBoar), YEAR_COLOUR);

    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_CENTRE);
    textInColour(s, 25, 277, "Mond in", MOON_COLOUR);
    textInColour(s, 25, 288, "Sonne in", SUN_COLOUR);
    textInColour(s, 6, 299, CHINESE_ELEMENTS[day.chinese.element], ELEMENT_CODE_COLOUR);
    textInColour(s, 25, 299, "Chines.Jahr", YEAR_COLOUR);
}

}  // namespace ziru
