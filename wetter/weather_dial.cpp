// The Weather dial in drawing order: the light blue screen, the Sun and Moon markers, the ring
// with its texts, the distance gauge, the zodiac sectors, the legend, the frame.
#include "wetter/weather_dial.h"

#include <cctype>
#include <string>

#include "platform/surface.h"
#include "wetter/distance_gauge.h"
#include "wetter/weather_legend.h"
#include "wetter/weather_ring.h"
#include "wetter/weather_rules.h"

namespace ziru {

namespace {

constexpr int BACKGROUND = 9, FRAME = 5;

constexpr FooterText WEATHER_FOOTER[] = {
    {{"[s] <- ASTROLOGIE -> [s]", "[s] <- ASTROLOGIE -> [s]"},
     82, 12, 4, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE, 15, true},
    {{nullptr, nullptr}, 82, 32, 5, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE, 11, true},   // the mode title
};

// The sector codes in lower case while the sector's middle is below the horizon.
std::string lowerCaseBelowHorizon(std::string_view code, int16_t altitude) {
    std::string text(code);
    if (altitude < 0) {
        for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return text;
}

}  // namespace

const WheelStyle WEATHER_WHEEL = {
    .elementColours = {FIRE_COLOUR, EARTH_COLOUR, AIR_COLOUR, WATER_WHEEL_COLOUR},
    .sunMarkerColour = 14,
    .moonMarkerColour = 15,
    .overRing = nullptr,
    .handInnerRadius = 208,
    .handInnerArcColour = 7,
    .innerDiscPattern = plat::FillPattern::Solid,
    .innerDiscFill = 0,
    .innerDiscOutline = 8,
    .numeralCentreDy = -2,
    .numeralSize = 6,
    .numeralVertical = plat::JUSTIFY_CENTRE,
    .footer = WEATHER_FOOTER,
    .shadow = ShadowSide::AboveLeft,
    .beforeEdge = nullptr,
    .afterEdge = nullptr,
    // Sign mode: one degree counterclockwise of the sector start, from the ring's inner edge.
    .edges = {{.drawn = true, .angleShift = 1, .outerRadius = 210, .outerArcColour = 9, .innerArcColour = 9},
              {.drawn = true, .angleShift = 0, .outerRadius = 206, .outerArcColour = 9, .innerArcColour = 0}},
    .labelColouring = LabelColouring::SectorColour,
    .labelRadius = 96,
    .labelDy = -2,
    .labelFont = plat::FONT_STROKED,
    .labelSize = 4,
    .labelText = lowerCaseBelowHorizon,
};

void drawWeatherDial(plat::Surface& s, const ClockState& st, const ModuleProfile&,
                     const WheelBodies& bodies, int16_t yearRegion) {
    fillScreen(s, st, BACKGROUND);
    drawBodyMarkers(s, st, WEATHER_WHEEL, bodies);
    drawWeatherRing(s, st, WEATHER_WHEEL, bodies.sunAngle, yearRegion);
    drawDistanceGauge(s, {st.dialCentreX, st.dialCentreY},
                      distanceCycle(mjdFromDate(st.displayDate, st.localMeanTime), bodies.moonAngle - bodies.sunAngle));
    drawZodiacWheel(s, st, WEATHER_WHEEL, bodies);
    drawWeatherLegend(s);
    frameScreen(s, st, FRAME);
}

}  // namespace ziru
