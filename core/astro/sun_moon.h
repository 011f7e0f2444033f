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

// The Moon's place in its cycle of phases for the elongation e = 15 (RA Moon - RA Sun), degrees,
// any sign: 1 - frac((360 - e) / 360), just above 0 after new Moon, 0.5 at full Moon, 1 at new Moon.
double lunationFraction(double elongationDeg);

// Region boundaries in hours of right ascension, index 0 (Widder) to 11 (Fische).
// constellation: the unequal constellations, compared after the precession shift;
// sign: the equal signs. signMode false: the module classifies by constellations only.
struct ZodiacBoundaries {
    double constellation[12];
    double sign[12];
    bool signMode;
};

// A module's boundary table: the constellations share all boundaries but the one into Skorpion
// (hours), the signs all but the one into Fische; signMode false classifies by constellations only.
constexpr ZodiacBoundaries zodiacBoundaries(double scorpio, double pisces, bool signMode) {
    return {{0.022856, 1.68, 4.333, 6.312, 7.675, 9.933, 12.64, scorpio, 16.003, 18.361, 20.261, 21.707},
            {0.0, 1.829, 3.823, 5.996, 8.131, 10.105, 11.999, 13.874, 15.876, 17.999, 20.114, pisces},
            signMode};
}

// Which twelve regions the zodiac is divided into; the values index the per-mode tables.
enum class ZodiacMode : int16_t {
    Signs = 0,
    Constellations = 1,
};

constexpr int zodiacModeIndex(ZodiacMode m) { return m == ZodiacMode::Constellations ? 1 : 0; }
constexpr ZodiacMode otherZodiacMode(ZodiacMode m) {
    return m == ZodiacMode::Constellations ? ZodiacMode::Signs : ZodiacMode::Constellations;
}

// Region 0..11 of a right ascension (hours): the signs, or the constellations (shifted by
// precessionOffset + 1.5 h); tables without signMode always use constellations.
int16_t zodiacRegion(float ra, ZodiacMode mode, double precessionOffset,
                     const ZodiacBoundaries& b);

extern const char* const ZODIAC_NAMES[12];   // "Widder" ... "Fische"

}  // namespace ziru
