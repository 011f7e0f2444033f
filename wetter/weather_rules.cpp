// The weather, colour, garden and distance tables, and the distance cycle arithmetic.
#include "wetter/weather_rules.h"

#include <cmath>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"

namespace ziru {

namespace {

constexpr double ANOMALISTIC_MONTH = 27.55455;   // days
// The sum counts days from a perigee, so position is 0 wherever it is a whole multiple of the
// month.
constexpr double PERIGEE_EPOCH = 2400021.2;      // days added to the MJD
constexpr double SWING = 100.0;

constexpr int FIRE = FIRE_COLOUR, EARTH = EARTH_COLOUR, AIR = AIR_COLOUR;
constexpr int WATER_WHEEL = WATER_WHEEL_COLOUR, WATER_LEGEND = WATER_LEGEND_COLOUR;

}  // namespace

// The row index is the region, and the colour groups repeat every four rows. The legend picks rows
// by legendColour but places them by index, so reordering moves them on screen.
const std::array<WeatherRow, 12> WEATHER_TABLE{{
    {"ARI", FIRE, FIRE, "= warm,windig"},
    {"TAU", EARTH, EARTH, "= ruhig,feucht"},
    {"GEM", AIR, AIR, "= wechselhaft"},
    {"CNC", WATER_WHEEL, WATER_LEGEND, "= Regen,kühl"},
    {"LEO", FIRE, FIRE, "= warm,sonnig"},
    {"VIR ", EARTH, EARTH, "= Wind, kühl"},
    {"LIB", AIR, AIR, "= kühl,windig"},
    {"SCO", WATER_WHEEL, WATER_LEGEND, "= Wind,Nässe"},
    {"SGT", FIRE, FIRE, "= warm,ruhig"},
    {"CAP", EARTH, EARTH, "= Regen,Schnee"},
    {"AQR", AIR, AIR, "= kalt,trocken"},
    {"PSC", WATER_WHEEL, WATER_LEGEND, "= Regen,kühl"},
}};

const std::array<LegendLine, 3> COLOUR_KEY{{
    {12, "rot", "= eher wärmer"},
    {2, "grün", "= eher feuchter"},
    {9, "blau", "= eher kühl"},
}};

const std::array<LegendLine, 4> GARDEN_KEY{{
    {9, "Wurzel", "= Wurzelgemüse"},
    {2, "Blatt", "= Salat,Kohl"},
    {11, "Blüte", "= Blumen,Bienen"},
    {12, "Frucht", "= Obst,Getreide"},
}};

const std::array<LegendLine, 2> DISTANCE_KEY{{
    {3, "Apogäum", "= Schlingwuchs"},
    {3, "Perigäum", "= Zwergwuchs"},
}};

// The order matches the legend's disc and text rows, and the symbols are those sapSymbol returns.
const std::array<LegendLine, 2> SAP_KEY{{
    {3, ")", "= Säfte steigen"},
    {3, "(", "= Laubschnitt..."},
}};

// For mjd 60000 the sum is 2460021.2, about 89278.221 months, so position is about 0.221, swing
// 55.8 and depth 55.
double anomalisticPosition(double mjd) { return frac((mjd + PERIGEE_EPOCH) / ANOMALISTIC_MONTH); }

float distanceSwing(double position) { return static_cast<float>(SWING - 2.0 * SWING * position); }

// Depth is the same on both sides of apogee: positions 0.25 and 0.75 give swings 50 and -50, and
// both sink 50 px.
float distanceDepth(float swing) { return std::fabs(std::trunc(swing)); }

// The sign is taken before truncation, so a swing of -0.4 already gives "(" while the depth is
// still 0.
const char* sapSymbol(float swing) { return swing >= 0.0f ? ")" : "("; }

double phaseOffset(double elongationDeg) {
    // A fraction of 0.25 gives 34 px, where the scale's second "|" stands.
    return PHASE_SCALE_LENGTH * lunationFraction(elongationDeg);
}

DistanceCycle distanceCycle(double mjd, double elongationDeg) {
    DistanceCycle c;
    c.position = anomalisticPosition(mjd);
    c.swing = distanceSwing(c.position);
    c.depth = distanceDepth(c.swing);
    c.sapSymbol = sapSymbol(c.swing);
    c.phaseOffset = phaseOffset(elongationDeg);
    return c;
}

}  // namespace ziru
