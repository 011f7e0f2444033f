// The Stars dial in drawing order: positions, sky and notes, discs, sky map, Earth disc, moon
// bar, event times, frame and bottom line.
#include "sterne/stars_dial.h"

#include "core/dial/chinese_year.h"
#include "platform/surface.h"
#include "sterne/sky_bodies.h"
#include "sterne/earth_disc.h"
#include "sterne/event_times.h"
#include "sterne/sky_map.h"
#include "sterne/stars_panels.h"

namespace ziru {

namespace {

constexpr int SUN_FILL = 14, MOON_FILL = 11;
constexpr int HIGH_OUTLINE = 15, LOW_SUN_OUTLINE = 12, LOW_MOON_OUTLINE = 9;
// Altitude indices above which the outline turns white: the Sun from 4 degrees, the Moon from 1.
constexpr int16_t SUN_HIGH_ABOVE = 3, MOON_HIGH_ABOVE = 0;

// Both discs are drawn below the horizon too: the Earth disc covers them there.
void drawBodies(plat::Surface& s, const SkyBodies& b, SkyMapView mapView) {
    const int radius = mapView == SkyMapView::Zodiac ? ZODIAC_VIEW_DISC : STAR_VIEW_DISC;
    disc(s, b.sunPoint, radius, SUN_FILL,
         b.now.sunAltitude.altitude > SUN_HIGH_ABOVE ? HIGH_OUTLINE : LOW_SUN_OUTLINE);
    disc(s, b.moonPoint, radius, MOON_FILL,
         b.now.moonAltitude.altitude > MOON_HIGH_ABOVE ? HIGH_OUTLINE : LOW_MOON_OUTLINE);
}

}  // namespace

void drawStarsDial(plat::Surface& s, const ClockState& st, const ModuleProfile& prof) {
    const SkyBodies b = skyBodiesOf(st, prof);
    const int16_t yearAnimal =
        chineseYear(st.derived.moonPhase, st.dayOfYear, st.displayDate.year, prof.dial.chineseOffset).animal;

    drawPolarNotes(s, st.events.sunFlag, st.events.twilightFlag, st.events.moonFlag);
    drawBodies(s, b, skyMapView(st));
    drawSkyMap(s, st, b.now.siderealTime, prof.dial.gauge);
    drawEarthDisc(s, st);
    drawMoonBar(s, st, b.moonElongation);
    drawEventTimes(s, st, b.now.sunAltitude.altitude);
    drawFrameAndBottomLine(s, st, yearAnimal, b.now.sunRegion, b.now.moonRegion);
}

void StarsDial::draw(const ClockState& st, plat::Surface& s) {
    drawStarsDial(s, st, profile());
    hintShown_ = HINT_NOT_SHOWN;
}

void StarsDial::secondsFigure(const ClockState& st, plat::Surface& s, int16_t second) {
    if (second == st.shownSecond) return;
    drawSeconds(s, st, second);
    // Nothing but a full redraw paints over the hint, and drawn again it would set the same
    // pixels: once after each redraw is enough, so a second touches the seconds field alone.
    // What follows may draw in the style the hint leaves, so that is set either way.
    const int hint = memoryHintColour(st);
    if (hint == hintShown_) {
        useMemoryHintStyle(s, st);
        return;
    }
    drawMemoryHint(s, st);
    hintShown_ = hint;
}

}  // namespace ziru
