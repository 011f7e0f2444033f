// Low-precision series for the equatorial positions of the Sun and the Moon, and the
// classification of a right ascension into one of the twelve zodiac regions.
#pragma once

#include <cstdint>

namespace ziru {

// Right ascension in hours [0, 24), declination in degrees (equinox of date, geocentric).
struct Equatorial {
    double ra;
    double dec;
};

// Position of the Sun for T in Julian centuries since J2000.0 (UT).
Equatorial sunPosition(double T);
// Position of the Moon for T in Julian centuries since J2000.0 (UT).
Equatorial moonPosition(double T);

// Region boundaries in hours of right ascension, index 0 (Widder) to 11 (Fische).
// constellation: the unequal constellations, compared after the precession shift;
// sign: the equal signs. signMode false: the module classifies by constellations only.
struct ZodiacBoundaries {
    double constellation[12];
    double sign[12];
    bool signMode;
};

// The boundary tables of the four clock modules.
extern const ZodiacBoundaries TIMES_ZODIAC, STARS_ZODIAC, PEOPLE_ZODIAC, WEATHER_ZODIAC;

constexpr int16_t ZODIAC_SIGNS = 0;
constexpr int16_t ZODIAC_CONSTELLATIONS = 1;

// Region 0..11 of a right ascension (hours). zodiacMode 0: signs, 1: constellations
// (shifted by precessionOffset + 1.5 h); tables without signMode always use constellations.
int16_t zodiacRegion(float ra, int16_t zodiacMode, double precessionOffset,
                     const ZodiacBoundaries& b);

extern const char* const ZODIAC_NAMES[12];   // "Widder" ... "Fische"

}  // namespace ziru
