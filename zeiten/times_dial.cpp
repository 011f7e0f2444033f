// The Times dial in drawing order: background, the bodies by altitude, the dial disc, the day
// and night sectors, the Sun hand, the Moon arc, the hour ring, the left panel, the names at
// the bodies, the event panel and its blocks, the memory label; and the seconds disc.
#include "zeiten/times_dial.h"

#include <cmath>
#include <string>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"
#include "core/dial/bodies_now.h"
#include "core/dial/geometry.h"
#include "core/dial/zodiac_wheel.h"
#include "platform/surface.h"
#include "zeiten/dial_routines.h"
#include "zeiten/event_panel.h"
#include "zeiten/hotkey_screen.h"
#include "zeiten/info_blocks.h"

namespace ziru {

namespace {

constexpr int DIAL_RADIUS = TIMES_DIAL_RADIUS;
constexpr int SUN_LABEL_RADIUS = 106, MOON_LABEL_RADIUS = 97;
constexpr int MOON_GAUGE_INSET = 8;
constexpr int BAND_INNER = 45, BAND_OUTER = 169, BAND_STEP = 1;
constexpr int MOON_ARC_RADIUS = 144;

constexpr int BACKGROUND = 1, DIAL_FILL = 8, DIAL_OUTLINE = 1, DAY_COLOUR = 9, NIGHT_COLOUR = 0;
constexpr int SUN_FILL = 14, SUN_OUTLINE = 15, LOW_SUN = 12;
constexpr int MOON_FILL = 11, MOON_OUTLINE = 3, LOW_MOON_FILL = 3, LOW_MOON_OUTLINE = 1;

// Left panel base.
constexpr int PANEL_LINE = 5, PANEL_BLACK = 0, SIGN_PATTERN = 8, LIST_WHITE = 15;

// The memory label beside the digital time.
constexpr int MEMORY_DX = -7, MEMORY_DY = -36, MEMORY_SIZE = 5;
constexpr int MEMORY_NEW = 11, MEMORY_SEEN = 8;

// Perigee: the anomalistic month and the epoch shift (days) of the Moon block's swing.
constexpr double ANOMALISTIC_MONTH = 27.55455;
constexpr double PERIGEE_EPOCH = 2400021.2;
constexpr double PERIGEE_SWING = 120.0;

constexpr int FIGURE_SHADOW = 0, FIGURE_COLOUR = 10;
// The seconds figure, centred: across at the layout's anchor (centre x + 15 for the shadow, + 16
// for the colour), in the largest size at which every figure with its shadow stays inside the
// window; outside it the next second's flood fill would stop at the black shadow and keep it.
// Down, it stands in the window's middle row: our stroked text centres its capitals on y, so at
// the anchor's y (centre y + 1) it would cover the clock's minutes above the segment line,
// where nothing repaints it.
constexpr int FIGURE_SIZE = 5, FIGURE_DX = 15, FIGURE_DY = SECONDS_WINDOW_DY - 1;

FloatPoint asFloat(DialPoint p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

void drawBackground(plat::Surface& s) {
    s.setColour(BACKGROUND);
    s.setFillStyle(plat::FillPattern::Solid, BACKGROUND);
    s.bar3d(160, 0, 639, 479, 1, true);
}

// A body below the horizon is not drawn; one at 0 degrees is drawn in its low colours.
void drawBodies(plat::Surface& s, const TimesNow& now) {
    if (now.sunAltitude >= 0) {
        const bool up = now.sunAltitude > 0;
        disc(s, {static_cast<int>(now.sunPoint.x), static_cast<int>(now.sunPoint.y)},
             up ? SUN_FILL : LOW_SUN, up ? SUN_OUTLINE : LOW_SUN);
    }
    if (now.moonAltitude >= 0) {
        const bool up = now.moonAltitude > 0;
        disc(s, {static_cast<int>(now.moonPoint.x), static_cast<int>(now.moonPoint.y)},
             up ? MOON_FILL : LOW_MOON_FILL, up ? MOON_OUTLINE : LOW_MOON_OUTLINE);
    }
}

void drawLeftPanelBase(plat::Surface& s) {
    s.setColour(PANEL_LINE);
    s.setFillStyle(plat::FillPattern::Solid, PANEL_BLACK);
    s.bar(0, 0, 160, 479);
    s.setFillStyle(plat::FillPattern::CloseDot, SIGN_PATTERN);
    s.bar(3, 260, 156, 309);
    s.setFillStyle(plat::FillPattern::Solid, LIST_WHITE);
    s.bar3d(3, 54, 155, 257, 2, true);
    s.line(4, 70, 155, 70);
    s.line(160, 0, 160, 479);
}

void drawMemoryLabel(plat::Surface& s, const ClockState& st, DialPoint c) {
    if (st.anniversaryToday != 1) return;
    useStrokedFont(s, MEMORY_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_CENTRE);
    textInColour(s, c.x + MEMORY_DX, c.y + MEMORY_DY, "[m]",
                 st.memoryViewed == 0 ? MEMORY_NEW : MEMORY_SEEN);
}

}  // namespace

void drawDialDisc(plat::Surface& s, DialPoint c) {
    s.setColour(DIAL_OUTLINE);
    s.setFillStyle(plat::FillPattern::Solid, DIAL_FILL);
    s.fillEllipse(c.x, c.y, DIAL_RADIUS, DIAL_RADIUS);
}

void drawSectors(plat::Surface& s, DialPoint c, const DayEvents& ev, float lmt) {
    sectorBand(s, c, ev.sunFlag, dialAngle(ev.sunSet, lmt), dialAngle(ev.sunRise, lmt), BAND_INNER,
               BAND_OUTER, DAY_COLOUR, BAND_STEP);
    sectorBand(s, c, ev.twilightFlag, dialAngle(ev.twilightBegin, lmt),
               dialAngle(ev.twilightEnd, lmt), BAND_INNER, BAND_OUTER, NIGHT_COLOUR, BAND_STEP);
}

TimesDay timesDayValues(const ClockState& st, const ModuleProfile& prof) {
    TimesDay d;
    const double mjd = mjdFromDate(st.displayDate, st.localMeanTime);
    d.perigeeSwing = static_cast<float>(
        PERIGEE_SWING - 2.0 * PERIGEE_SWING * frac((mjd + PERIGEE_EPOCH) / ANOMALISTIC_MONTH));
    d.perigeeOffset = static_cast<int16_t>(std::abs(static_cast<int>(d.perigeeSwing)));
    d.distanceGlyph = d.perigeeSwing >= 0.0f ? ")" : "(";
    d.chinese = chineseYear(st.derived.moonPhase, st.dayOfYear, st.displayDate.year,
                            prof.dial.chineseOffset);
    return d;
}

TimesNow currentPositions(const ClockState& st, const ModuleProfile& prof) {
    const BodiesNow b = bodiesNow(st, prof);
    TimesNow n;
    n.sunAltitude = b.sunAltitude.altitude;
    n.sunGauge = b.sunAltitude.gauge;
    n.moonAltitude = b.moonAltitude.altitude;
    n.moonGauge = b.moonAltitude.gauge;
    n.moonLag = DEG_PER_HOUR * (b.moon.ra - b.sun.ra);
    n.sunRegion = b.sunRegion;
    n.moonRegion = b.moonRegion;
    n.sunHandAngle = handAngle(st.clockTime, st.civil.lmtShift);
    const DialPoint c = dialCentre(st);
    const double moonAngle = n.sunHandAngle + n.moonLag;
    n.sunPoint = asFloat(pointOnDial(c, n.sunHandAngle, static_cast<int>(n.sunGauge)));
    n.sunLabelPoint = asFloat(pointOnDial(c, n.sunHandAngle, SUN_LABEL_RADIUS));
    n.moonPoint = asFloat(pointOnDial(c, moonAngle, static_cast<int>(n.moonGauge - MOON_GAUGE_INSET)));
    n.moonLabelPoint = asFloat(pointOnDial(c, moonAngle, MOON_LABEL_RADIUS));
    return n;
}

void TimesDial::dayValues(const ClockState& st) { day_ = timesDayValues(st, profile()); }

void TimesDial::draw(const ClockState& st, plat::Surface& s) {
    const DialPoint c = dialCentre(st);
    const float lmt = st.civil.lmtShift;
    const TimesNow now = currentPositions(st, profile());

    drawBackground(s);
    drawBodies(s, now);
    drawDialDisc(s, c);
    drawSectors(s, c, st.events, lmt);
    wedgeHand(s, c, now.sunHandAngle, DIAL_RADIUS);
    moonArc(s, c, st.events.moonFlag, dialAngle(st.derived.moonCulmination, lmt),
            handAngle(st.events.moonSet, lmt), handAngle(st.events.moonRise, lmt), MOON_ARC_RADIUS);
    hourRing(s, c, lmt);
    drawLeftPanelBase(s);
    zodiacNamesAtBodies(s, now.sunRegion, now.moonRegion, now.sunLabelPoint, now.moonLabelPoint);

    PanelState panel;
    drawEventList(s, st, c, panel);
    drawMoonBlock(s, now, day_);
    drawDateHeader(s, st);
    drawFrameAndBottomLine(s, st, now);
    drawSignBlock(s, st, now, day_);
    drawMemoryLabel(s, st, c);
}

void TimesDial::secondsBackground(const ClockState& st, plat::Surface& s) { secondsDisc_.paint(s, dialCentre(st)); }

void TimesDial::secondsFigure(const ClockState& st, plat::Surface& s, int16_t second) {
    const DialPoint c = dialCentre(st);
    const std::string figure = std::to_string(second);
    useStrokedFont(s, FIGURE_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textInColour(s, c.x + FIGURE_DX, c.y + FIGURE_DY, figure, FIGURE_SHADOW);
    textInColour(s, c.x + FIGURE_DX + 1, c.y + FIGURE_DY + 1, figure, FIGURE_COLOUR);
}

void TimesDial::greeting(const ClockState& st, plat::Surface& s) { drawGreeting(s, dialCentre(st).y); }

void TimesDial::hotkeyScreen(plat::Surface& s) { drawHotkeyScreen(s); }

}  // namespace ziru
