// The Weather module's rules as data: the weather tendency and colour group of each zodiac
// region, the colour and garden keys of the legend, and the Moon's distance cycle with its
// sap rule and phase position.
#pragma once

#include <array>
#include <cstdint>

namespace ziru {

// The colour groups: fire, earth, air and water (region index % 4). The legend draws the water
// group darker than the wheel.
constexpr int FIRE_COLOUR = 12, EARTH_COLOUR = 9, AIR_COLOUR = 11;
constexpr int WATER_WHEEL_COLOUR = 10, WATER_LEGEND_COLOUR = 2;

// One zodiac region's weather tendency (index 0 Widder ... 11 Fische).
struct WeatherRow {
    const char* legendCode;   // as the legend writes it ("VIR " with a trailing blank)
    int wheelColour;          // the region's label on the wheel
    int legendColour;         // the legend row (the water group is darker there)
    const char* tendency;
};
extern const std::array<WeatherRow, 12> WEATHER_TABLE;

// A legend line: a word at the left column and its meaning at the right, in one colour.
struct LegendLine {
    int colour;
    const char* word;
    const char* meaning;
};
extern const std::array<LegendLine, 3> COLOUR_KEY;    // warmer, wetter, cooler
extern const std::array<LegendLine, 4> GARDEN_KEY;    // roots, leaves, flowers, fruit
extern const std::array<LegendLine, 2> DISTANCE_KEY;  // apogee, perigee
extern const std::array<LegendLine, 2> SAP_KEY;       // ")" rising, "(" falling

// Pixels of the phase scale from new Moon to new Moon.
constexpr double PHASE_SCALE_LENGTH = 136.0;

// Where the Moon stands in its distance cycle and its phase, for one instant.
struct DistanceCycle {
    double position;        // p, 0 at perigee, 0.5 at apogee (anomalistic month)
    float swing;            // v = 100 - 200 p
    float depth;            // d, pixels the gauge's group sinks below its top, 0..100
    const char* sapSymbol;  // ")" while v >= 0, "(" after apogee
    double phaseOffset;     // pixels along the phase scale, 0+ after new Moon ... 136 at new Moon
};

// p for an MJD (days): frac((mjd + 2400021.2) / 27.55455).
double anomalisticPosition(double mjd);
// v for p: +100 at perigee through 0 at apogee to -100.
float distanceSwing(double position);
// d for v: |integer part of v toward zero|.
float distanceDepth(float swing);
// The sap rule's symbol for v.
const char* sapSymbol(float swing);
// The phase pointer for the elongation e = 15 (RA Moon - RA Sun), degrees, any sign:
// 136 (1 - frac((360 - e) / 360)).
double phaseOffset(double elongationDeg);

// All of the above for an MJD of the drawn instant and the elongation there.
DistanceCycle distanceCycle(double mjd, double elongationDeg);

}  // namespace ziru
