// The zodiac wheel in drawing order: the body markers, the ring with its day arcs, hand, inner
// disc, numerals and footer, and the sectors with their edges and labels, with the module's own
// parts where the style names them.
#include "core/dial/zodiac_wheel.h"

#include <array>
#include <cmath>
#include <string>

#include "core/astro/altitude.h"
#include "core/astro/time_angle.h"
#include "core/dial/geometry.h"
#include "platform/angles.h"
#include "platform/surface.h"

namespace ziru {

namespace {

// Draws the zodiac wheel through separate entry points for the body markers, the ring and the
// sectors. wheelBodies prepares what they share: the markers and the hand use its angles, the
// sectors its sidereal time and regions. The zodiac mode selects the sector table, the edge style
// and the footer text. Points come from polarPoint, which draws a short arc and changes the pen
// colour, so the colour is set again before each stroke or text that follows.
constexpr double FULL_TURN = 360.0;
constexpr float HALF_DEGREES_TO_HALF_WIDTH = 0.25f;   // half the width in degrees

constexpr int MARKER_OUTLINE = 1;
constexpr int SUN_MARKER_RADIUS = 176, MOON_MARKER_RADIUS = 142;

// The ring: thick circles from 210 to 230, the day arcs 208 to 212.
constexpr int RING_COLOUR = 7, RING_INNER = 210, RING_OUTER = 230;
constexpr int ARC_INNER = 208, ARC_OUTER = 212;
constexpr int TWILIGHT_COLOUR = 12, DAY_COLOUR = 14, NIGHT_COLOUR = 1;
constexpr int HAND_OUTER = 230, HAND_COLOUR = 4, HAND_OUTER_ARC_COLOUR = 7;
constexpr int INNER_DISC_RADIUS = 106;
constexpr int NUMERAL_RADIUS = 220, NUMERAL_ARC_COLOUR = 7, NUMERAL_COLOUR = 0, HOURS = 24;

// The sectors.
constexpr int EDGE_COLOUR = 7, EDGE_INNER = 106;
constexpr int LABEL_ARC_COLOUR = 0;
constexpr int HIGHLIGHT_COLOUR = 9, HIGHLIGHT_RX = 16, HIGHLIGHT_RY = 14;
constexpr int LABEL_GREY = 7, MOON_LABEL = 11, SUN_LABEL = 14;

// Both ends are truncated to whole degrees, so neighbouring bands that share an end angle meet at
// the same degree.
void arcBand(plat::Surface& s, DialPoint c, int colour, double fromDeg, double toDeg) {
    s.setColour(colour);
    s.arcs(c.x, c.y, plat::wholeDegrees(fromDeg), plat::wholeDegrees(toDeg), ARC_INNER, ARC_OUTER);
}

// Twilights light red, the day yellow across the top, the night blue across the bottom. A
// threshold the Sun does not cross that day leaves no ends for its arcs (the times are
// NO_EVENT): the whole ring is then what holds all day, with the arc of the other threshold
// over it where that one is crossed.
void drawDayArcs(plat::Surface& s, DialPoint c, const ClockState& st) {
    const float lmt = st.civil.lmtShift;
    const DayEvents& ev = st.events;
    // Dial angles fall as time grows, so a band running counterclockwise starts at its later time.
    // With no shift, sunset at 18 h gives 360 and sunrise at 6 h gives 540: from set to rise the
    // arc passes 450, the top.
    const double dawn = dialAngle(ev.twilightBegin, lmt), rise = dialAngle(ev.sunRise, lmt);
    const double set = dialAngle(ev.sunSet, lmt), dusk = dialAngle(ev.twilightEnd, lmt);
    // The angles above are computed even from NO_EVENT times; the branches below use a pair only
    // when its flag is EVENTS_FOUND.
    const bool sunCrosses = ev.sunFlag == EVENTS_FOUND, twilightCrosses = ev.twilightFlag == EVENTS_FOUND;
    if (sunCrosses && twilightCrosses) {
        arcBand(s, c, TWILIGHT_COLOUR, rise, dawn);
        arcBand(s, c, TWILIGHT_COLOUR, dusk, set);
        arcBand(s, c, DAY_COLOUR, set, rise);
        arcBand(s, c, NIGHT_COLOUR, dawn, dusk);
        return;
    }
    if (sunCrosses) {   // the twilight lasts all night
        arcBand(s, c, TWILIGHT_COLOUR, 0.0, FULL_TURN);
        arcBand(s, c, DAY_COLOUR, set, rise);
        return;
    }
    if (ev.sunFlag == ABOVE_ALL_DAY) {
        arcBand(s, c, DAY_COLOUR, 0.0, FULL_TURN);
        return;
    }
    if (twilightCrosses) {   // the Sun stays down, only its twilight comes
        arcBand(s, c, NIGHT_COLOUR, 0.0, FULL_TURN);
        // With no day arc to part them, morning and evening twilight form one band from dusk over
        // the top to dawn. It has to follow the full night ring, which would cover it.
        arcBand(s, c, TWILIGHT_COLOUR, dusk, dawn);
        return;
    }
    arcBand(s, c, ev.twilightFlag == ABOVE_ALL_DAY ? TWILIGHT_COLOUR : NIGHT_COLOUR, 0.0, FULL_TURN);
}

void drawSunHand(plat::Surface& s, DialPoint c, const WheelStyle& style, double a) {
    const DialPoint inner = polarPoint(s, c, style.handInnerRadius, a, style.handInnerArcColour);
    // This locating arc has the ring's colour 7 and lies on its outer radius 230, so it merges
    // with the ring.
    const DialPoint outer = polarPoint(s, c, HAND_OUTER, a, HAND_OUTER_ARC_COLOUR);
    s.setColour(HAND_COLOUR);
    s.line(outer.x, outer.y, inner.x, inner.y);
}

void drawInnerDisc(plat::Surface& s, DialPoint c, const WheelStyle& style) {
    s.setFillStyle(style.innerDiscPattern, style.innerDiscFill);
    s.setColour(style.innerDiscOutline);
    // Drawn after the hand, so the fill paints over any part of the hand that reaches inside 106
    // pixels.
    s.fillEllipse(c.x, c.y, INNER_DISC_RADIUS, INNER_DISC_RADIUS);
}

// Numeral k at the dial angle of the civil time k h.
void drawHourNumerals(plat::Surface& s, DialPoint c, const WheelStyle& style, float lmtShift) {
    useStrokedFont(s, style.numeralSize, plat::JUSTIFY_CENTRE, style.numeralVertical);
    // The shift moves the circle the numerals stand on, not the ring; a positive value moves them
    // down.
    const DialPoint around{c.x, c.y + style.numeralCentreDy};
    // Counting runs from 1 to 24, so midnight is labelled 24: with no shift it stands at 630 - 360
    // = 270, the bottom, and 12 at 450, the top.
    for (int k = 1; k <= HOURS; ++k) {
        const DialPoint p = polarPoint(s, around, NUMERAL_RADIUS, dialAngle(static_cast<float>(k), lmtShift),
                                       NUMERAL_ARC_COLOUR);
        s.setColour(NUMERAL_COLOUR);
        s.text(p.x, p.y, std::to_string(k));
    }
}

void drawFooter(plat::Surface& s, const ClockState& st, const WheelStyle& style) {
    const int mode = zodiacModeIndex(st.zodiacMode);
    for (const FooterText& f : style.footer) {
        // A null text for the current mode stands for the state's zodiac label. The pointer into
        // that string is used only within this pass, while st is unchanged.
        const char* text = f.text[mode] != nullptr ? f.text[mode] : st.zodiacLabel.c_str();
        const int y = static_cast<int>(st.screenMaxY) - f.aboveBottom;
        useStrokedFont(s, f.size, f.horizontal, f.vertical);
        if (f.shadow) {
            drawShadowText(s, style.shadow, f.colour, f.x, y, text);
        } else {
            textInColour(s, f.x, y, text, f.colour);
        }
    }
}

void drawEdge(plat::Surface& s, DialPoint c, const SectorEdge& edge, int16_t start) {
    if (!edge.drawn) return;
    // The shift turns only the drawn line; the sector's start, from which the label is placed,
    // stays as it is.
    const double a = start + edge.angleShift;
    const DialPoint outer = polarPoint(s, c, edge.outerRadius, a, edge.outerArcColour);
    const DialPoint inner = polarPoint(s, c, EDGE_INNER, a, edge.innerArcColour);
    s.setColour(EDGE_COLOUR);
    s.line(outer.x, outer.y, inner.x, inner.y);
}

int labelColour(const ClockState& st, const WheelStyle& style, const WheelBodies& bodies,
                const ZodiacSector& sector, int16_t altitude) {
    const int sectorColour = style.elementColours[sector.index % 4];
    if (style.labelColouring == LabelColouring::SectorColour) return sectorColour;
    // Later assignments win: the Sun's region over the Moon's, and both over the sector colour.
    // With both bodies in region 3 its label gets 14. Outside the constellation mode the altitude
    // has no effect here, so a sector without a body stays grey.
    int colour = LABEL_GREY;
    if (altitude >= 0 && st.zodiacMode == ZodiacMode::Constellations) colour = sectorColour;
    if (sector.index == bodies.moonRegion) colour = MOON_LABEL;
    if (sector.index == bodies.sunRegion) colour = SUN_LABEL;
    return colour;
}

void drawLabel(plat::Surface& s, DialPoint c, const ClockState& st, const WheelStyle& style,
               const WheelBodies& bodies, const ZodiacSector& sector, const SectorPlace& place) {
    // The label sits at the sector's middle, truncated to a whole degree: start 100 and half width
    // 18.75 give 118.
    const DialPoint at = polarPoint(s, c, style.labelRadius, static_cast<int>(place.start + place.half),
                                    LABEL_ARC_COLOUR);
    // The highlight has to be filled before the text, which stands on it. labelDy below moves the
    // text alone, not this ellipse.
    const bool bodyHere = sector.index == bodies.moonRegion || sector.index == bodies.sunRegion;
    if (style.labelColouring == LabelColouring::BySky && bodyHere) {
        s.setFillStyle(plat::FillPattern::Solid, HIGHLIGHT_COLOUR);
        s.setColour(HIGHLIGHT_COLOUR);
        s.fillEllipse(at.x, at.y, HIGHLIGHT_RX, HIGHLIGHT_RY);
    }
    const std::string code = style.labelText ? style.labelText(sector.code, place.altitude) : std::string(sector.code);
    s.setTextStyle(style.labelFont, plat::TextDir::Horizontal, style.labelSize);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, at.x, at.y + style.labelDy, code, labelColour(st, style, bodies, sector, place.altitude));
}

}  // namespace

// Fields are code, right ascension in hours and minutes, width in half degrees, declination in
// degrees and minutes, and region index. A width of 60 is 30 degrees or 2 h, so the twelve signs
// close the circle. The index, not the place in the table, is compared with the bodies' regions
// and picks the element colour: PSC comes first but has index 11.
const ZodiacSector SIGN_SECTORS[12] = {
    {"PSC", 22, 0, 60, -6, 0, 11},  {"AQR", 20, 0, 60, -16, 0, 10}, {"CAP", 18, 0, 60, -22, 0, 9},
    {"SGT", 16, 0, 60, -22, 0, 8},  {"SCO", 14, 0, 60, -16, 0, 7},  {"LIB", 12, 0, 60, -5, 0, 6},
    {"VIR", 10, 0, 60, 8, 0, 5},    {"LEO", 8, 0, 60, 19, 0, 4},    {"CNC", 6, 0, 60, 24, 0, 3},
    {"GEM", 4, 0, 60, 24, 0, 2},    {"TAU", 2, 0, 60, 18, 0, 1},    {"ARI", 0, 0, 60, 7, 0, 0},
};

// The widths add up to 719 half degrees.
const ZodiacSector CONSTELLATION_SECTORS[12] = {
    {"PSC", 23, 11, 75, 5, 0, 11},  {"ARI", 1, 41, 51, 13, 0, 0},   {"TAU", 3, 23, 77, 23, 0, 1},
    {"GEM", 5, 56, 56, 24, 0, 2},   {"CNC", 7, 48, 43, 20, 0, 3},   {"LEO", 9, 14, 71, 11, 0, 4},
    {"VIR", 11, 36, 87, -5, 0, 5},  {"LIB", 14, 31, 46, -15, 0, 6}, {"SCO", 16, 2, 48, -21, 0, 7},
    {"SGT", 17, 39, 66, -23, 0, 8}, {"CAP", 19, 51, 54, -18, 0, 9}, {"AQR", 21, 40, 45, -10, 0, 10},
};

WheelBodies wheelBodies(const ClockState& st, const BodiesNow& now) {
    WheelBodies b{};
    b.siderealTime = now.siderealTime;
    b.sunAngle = handAngle(st.localMeanTime, 0.0f);
    // A right ascension 1 h greater than the Sun's puts the Moon 15 degrees further
    // counterclockwise, where the Sun's hand stood an hour earlier. The difference is not reduced:
    // 23 h adds 345 degrees.
    b.moonAngle = b.sunAngle + DEG_PER_HOUR * (now.moon.ra - now.sun.ra);
    b.sunRegion = now.sunRegion;
    b.moonRegion = now.moonRegion;
    return b;
}

void drawBodyMarker(plat::Surface& s, DialPoint centre, int colour, double angleDeg, int radius) {
    const DialPoint at = polarPoint(s, centre, radius, angleDeg, MARKER_OUTLINE);
    // The disc follows the locating arc and hides it: one degree at radius 176 is about 3 pixels,
    // well within the disc's 16.
    disc(s, at, colour, MARKER_OUTLINE);
}

void drawBodyMarkers(plat::Surface& s, const ClockState& st, const WheelStyle& style,
                     const WheelBodies& bodies) {
    const DialPoint c = dialCentre(st);
    // The marker radii differ by 34 pixels, more than two disc radii of 16, so the markers stay
    // apart even at equal angles.
    drawBodyMarker(s, c, style.sunMarkerColour, bodies.sunAngle, SUN_MARKER_RADIUS);
    drawBodyMarker(s, c, style.moonMarkerColour, bodies.moonAngle, MOON_MARKER_RADIUS);
}

// The thick circles cover the band between their radii without a gap, so the band is written
// row by row in the ring colour and only its two edge circles are drawn with the pen: the same
// pixels at a small part of the cost.
void drawClockRing(plat::Surface& s, DialPoint c) {
    // One row of 2 * 230 + 1 = 461 pixels bounds the length of each run, so the same buffer serves
    // them all.
    std::array<uint8_t, 2 * RING_OUTER + 1> ringRow{};
    ringRow.fill(RING_COLOUR);
    const auto run = [&](int left, int right, int y) { s.putRow(left, y, ringRow.data(), right - left + 1); };
    const int inner2 = RING_INNER * RING_INNER, outer2 = RING_OUTER * RING_OUTER;
    for (int dy = -RING_OUTER; dy <= RING_OUTER; ++dy) {
        const int xOut = static_cast<int>(std::sqrt(static_cast<double>(outer2 - dy * dy)));
        // From 210 rows off the centre outward the inner circle no longer splits the row. At dy =
        // 210, xOut is 93 and a single run of 187 pixels is written; at dy = 0 there are two runs
        // of 21.
        if (dy * dy >= inner2) {
            run(c.x - xOut, c.x + xOut, c.y + dy);
            continue;
        }
        // Rounding up here and truncating xOut keeps both ends of a run inside the band.
        const int xIn = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(inner2 - dy * dy))));
        run(c.x - xOut, c.x - xIn, c.y + dy);
        run(c.x + xIn, c.x + xOut, c.y + dy);
    }
    s.setColour(RING_COLOUR);
    s.setLineThickness(plat::THICK_WIDTH);
    s.circles(c.x, c.y, RING_INNER, RING_INNER);
    s.circles(c.x, c.y, RING_OUTER, RING_OUTER);
    // The normal width has to return here, because the hand and the sector edges are drawn without
    // setting one.
    s.setLineThickness(plat::NORMAL_WIDTH);
}

void drawDialRing(plat::Surface& s, const ClockState& st, const WheelStyle& style, double sunAngle) {
    const DialPoint c = dialCentre(st);
    drawClockRing(s, c);
    // The day arcs from 208 to 212 straddle the ring's inner edge at 210, so they have to follow
    // the ring, which would paint over them.
    drawDayArcs(s, c, st);
    if (style.overRing) style.overRing(s, c, sunAngle);
    drawSunHand(s, c, style, sunAngle);
    drawInnerDisc(s, c, style);
    drawHourNumerals(s, c, style, st.civil.lmtShift);
    drawFooter(s, st, style);
}

SectorPlace sectorPlace(const ClockState& st, double siderealTime, double offsetDeg, const ZodiacSector& sector) {
    SectorPlace p{};
    p.half = sector.width * HALF_DEGREES_TO_HALF_WIDTH;
    double ra0 = DEG_PER_HOUR * (sector.raHours + sector.raMinutes / 60.0);
    // Only the constellations are shifted by the precession offset, given in hours. It goes into
    // ra0 before both uses, so the altitude and the drawn place move together.
    if (st.zodiacMode == ZodiacMode::Constellations) ra0 += DEG_PER_HOUR * st.precessionOffset;
    // Subtracting the half width makes this the hour angle of the sector's middle, so the altitude
    // describes its centre and not its starting edge.
    const double hourAngle = DEG_PER_HOUR * siderealTime - ra0 - p.half;
    // The minutes are added with their own sign, so a southern declination with minutes needs both
    // fields negative. Both tables hold 0 minutes.
    const double dec = sector.decDegrees + sector.decMinutes / 60.0;
    p.altitude = altitudeFromHourAngle(hourAngle, dec, st.sinPhi, st.cosPhi).altitude;
    // Truncated and not reduced to one turn. At local mean noon on day 0 the offset is 707 - 180 =
    // 527, so the sign TAU at 2 h starts at 557.
    p.start = static_cast<int16_t>(offsetDeg + ra0);
    return p;
}

void drawZodiacSector(plat::Surface& s, const ClockState& st, const WheelStyle& style, const WheelBodies& bodies,
                      double offsetDeg, const ZodiacSector& sector, bool last) {
    const DialPoint c = dialCentre(st);
    // The module's hooks below are entered with centred text; drawLabel sets its own justification
    // again after them.
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    const SectorPlace place = sectorPlace(st, bodies.siderealTime, offsetDeg, sector);
    const int mode = zodiacModeIndex(st.zodiacMode);
    const int colour = style.elementColours[sector.index % 4];
    // What this hook paints lies under the edge line. The one after the edge can paint over the
    // line but stays under the label; last tells both that no further sector follows.
    if (style.beforeEdge) style.beforeEdge(s, st, c, colour, place, last);
    drawEdge(s, c, style.edges[mode], place.start);
    if (style.afterEdge) style.afterEdge(s, st, c, colour, place, last);
    drawLabel(s, c, st, style, bodies, sector, place);
}

void drawZodiacWheel(plat::Surface& s, const ClockState& st, const WheelStyle& style, const WheelBodies& bodies) {
    // Taken once, so all twelve sectors are placed by the same turn of the wheel.
    const double offset = wheelOffset(st.dayOfYear, st.localMeanTime);
    // The choice has to agree with sectorPlace, which adds the precession offset in the
    // constellation mode only.
    const ZodiacSector* table = st.zodiacMode == ZodiacMode::Constellations ? CONSTELLATION_SECTORS : SIGN_SECTORS;
    constexpr int SECTORS = 12;
    // Each sector is finished, label included, before the next begins, so where two overlap the
    // later table entry lies on top.
    for (int i = 0; i < SECTORS; ++i)
        drawZodiacSector(s, st, style, bodies, offset, table[i], i == SECTORS - 1);
}

}  // namespace ziru
