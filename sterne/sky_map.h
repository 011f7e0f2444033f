// The sky map of the Stars dial: the catalogue projected around the Earth disc, the radius
// growing with the altitude, the direction turning with the sidereal day (noon at the top).
#pragma once

#include <cstdint>

#include "core/clock_state.h"
#include "core/dial/altitude_gauge.h"
#include "core/dial/dial_kit.h"
#include "core/module_profile.h"
#include "sterne/sky_catalogue.h"

namespace plat {
class Surface;
}

namespace ziru {

// The sky map's two views; the state's zodiac mode, which the s key toggles, selects them in
// this module: the signs mode the zodiac, the constellations mode the stars.
enum class SkyMapView : int16_t {
    Zodiac = 0,
    Stars = 1,
};

SkyMapView skyMapView(const ClockState& st);

// The state's zodiac mode that shows the view.
constexpr ZodiacMode zodiacModeFor(SkyMapView v) {
    return v == SkyMapView::Zodiac ? ZodiacMode::Signs : ZodiacMode::Constellations;
}

// What the projection needs at one instant.
struct SkyView {
    DialPoint centre;           // the dial centre, truncated
    double sinPhi, cosPhi;      // of the place latitude
    double precessionOffset;    // hours, added to every right ascension
    double siderealTime;        // hours, local mean sidereal time of the instant
    double baseAngle;           // degrees, the dial angle of right ascension 0 (wheelOffset)
    GaugeFormula gauge;         // the dial radius of an altitude
};

// The view of the displayed instant (displayDate at localMeanTime) with its local sidereal time
// in hours.
SkyView skyViewOf(const ClockState& st, double siderealTime, const GaugeFormula& gauge);

// Where an entry stands: its altitude and dial radius, and the start point of the one-degree
// arc at its dial angle, the anchor of its labels.
struct SkyPlacement {
    GaugedAltitude altitude;    // altitude index (truncate(h + 0.5)) and radius in pixels
    double rightAscension;      // degrees, with the precession offset
    double declination;         // degrees
    int theta;                  // dial angle in degrees, truncated toward zero, any integer
    DialPoint anchor;
};

SkyPlacement placeSkyEntry(const SkyEntry& entry, const SkyView& view);

// Projects one entry (drawing its arc in the sky's blue) and, when it is at altitude index 0
// or more, labels it as the view asks: the star view with the marker at its size and the
// name below, the zodiac view with the marker at size 5.
void drawSkyEntry(plat::Surface& s, const SkyEntry& entry, const SkyView& view, SkyMapView mapView);

// The sky of the displayed instant in the state's view: the zodiac entries or the star
// entries, in table order.
void drawSkyMap(plat::Surface& s, const ClockState& st, double siderealTime, const GaugeFormula& gauge);

}  // namespace ziru
