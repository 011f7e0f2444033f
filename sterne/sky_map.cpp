// The sky map: base angle, projection of a catalogue entry and its labels in the two views.
#include "sterne/sky_map.h"

#include <cstdint>

#include "core/dial/geometry.h"
#include "core/dial/shadow_text.h"
#include "core/dial/zodiac_wheel.h"
#include "platform/surface.h"

namespace ziru {

namespace {

constexpr float MINUTES_PER_UNIT = 60.0f;

constexpr int SKY_BLUE = 1;
constexpr int NAME_COLOUR = 7, NAME_SIZE = 4, NAME_DY = 12;
// Used for all zodiac names in place of the entry's own size.
constexpr int ZODIAC_SIZE = 5;

// The marker stands 2 px right of and 3 px above its anchor. Star view: the shadow one pixel
// left of and above the marker; zodiac view: left and below.
constexpr int MARKER_DX = 2, MARKER_DY = -3;
constexpr ShadowSide STAR_MARKER = ShadowSide::AboveLeft;
constexpr ShadowSide ZODIAC_MARKER = ShadowSide::BelowLeft;

void drawMarker(plat::Surface& s, const SkyEntry& e, DialPoint at, int size, ShadowSide side) {
    useStrokedFont(s, size, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    drawShadowText(s, side, e.colour, at.x + MARKER_DX, at.y + MARKER_DY, e.marker);
}

}  // namespace

SkyMapView skyMapView(const ClockState& st) {
    // Any mode other than the zodiac's value shows the stars, so an unexpected value still gives a
    // map.
    return st.zodiacMode == zodiacModeFor(SkyMapView::Zodiac) ? SkyMapView::Zodiac : SkyMapView::Stars;
}

// Gathers what is the same for every entry at one instant, so that it is worked out once per map
// and not once per star.
SkyView skyViewOf(const ClockState& st, double siderealTime, const GaugeFormula& gauge) {
    return {dialCentre(st),
            st.sinPhi,
            st.cosPhi,
            st.precessionOffset,
            siderealTime,
            wheelOffset(st.dayOfYear, st.localMeanTime),
            gauge};
}

SkyPlacement placeSkyEntry(const SkyEntry& e, const SkyView& v) {
    SkyPlacement p{};
    const float raHours = e.raHours + e.raMinutes / MINUTES_PER_UNIT;
    // The precession offset is in hours and so must be added before the conversion to degrees.
    // With no offset, 6 h 30 min is 6.5 h and becomes 97.5 degrees.
    p.rightAscension = DEG_PER_HOUR * (raHours + v.precessionOffset);
    p.declination = e.decDegrees + e.decMinutes / MINUTES_PER_UNIT;
    // Not reduced to one turn. At sidereal time 8 h the example above stands at 120 - 97.5 = 22.5
    // degrees.
    const double hourAngle = DEG_PER_HOUR * v.siderealTime - p.rightAscension;
    p.altitude = gaugedAltitude(altitudeFromHourAngle(hourAngle, p.declination, v.sinPhi, v.cosPhi), v.gauge);
    // Whole degrees, cut toward zero, as the arc call takes them. The anchor is computed from this
    // same cut angle, and from the gauge cut the same way, so that marker and dot belong to one
    // place.
    p.theta = static_cast<int>(v.baseAngle + p.rightAscension);
    p.anchor = pointOnDial(v.centre, p.theta, static_cast<int>(p.altitude.gauge));
    return p;
}

void drawSkyEntry(plat::Surface& s, const SkyEntry& e, const SkyView& v, SkyMapView mapView) {
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    const SkyPlacement p = placeSkyEntry(e, v);
    s.setColour(SKY_BLUE);
    // A one-degree arc serves as the dot: at radius 100 it is under 2 px long. It comes before the
    // altitude test, so objects below the horizon keep their dot.
    s.arc(v.centre.x, v.centre.y, p.theta, p.theta + 1, static_cast<int>(p.altitude.gauge));
    // Below the horizon there is no text; an altitude of exactly 0 counts as up.
    if (p.altitude.altitude < 0) return;
    if (mapView == SkyMapView::Stars) {
        drawMarker(s, e, p.anchor, e.size, STAR_MARKER);
        // drawMarker has left the marker's size selected, so the font is set again for the name.
        useStrokedFont(s, NAME_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
        textInColour(s, p.anchor.x, p.anchor.y + NAME_DY, e.name, NAME_COLOUR);
    } else {
        // The zodiac view draws no e.name; its text is the marker alone.
        drawMarker(s, e, p.anchor, ZODIAC_SIZE, ZODIAC_MARKER);
    }
}

void drawSkyMap(plat::Surface& s, const ClockState& st, double siderealTime, const GaugeFormula& gauge) {
    // Built once and shared by all entries; where labels overlap, the later table entry lies on
    // top.
    const SkyView v = skyViewOf(st, siderealTime, gauge);
    const SkyMapView mapView = skyMapView(st);
    if (mapView == SkyMapView::Zodiac) {
        for (const SkyEntry& e : ZODIAC_ENTRIES) drawSkyEntry(s, e, v, mapView);
    } else {
        for (const SkyEntry& e : STAR_ENTRIES) drawSkyEntry(s, e, v, mapView);
    }
}

}  // namespace ziru
