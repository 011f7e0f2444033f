// The fixed catalogue of the sky map: the twelve zodiac constellations of the zodiac view and
// the bright stars and constellation names of the star view, each drawn in table order.
#pragma once

#include <array>
#include <cstdint>

namespace ziru {

// One object of the sky map. Right ascension in hours and minutes, declination in degrees and
// minutes of arc (equinox of the catalogue; the precession offset is added when drawn); the
// minutes add to the signed degrees, so -2 degrees 5 minutes is -2 + 5/60.
struct SkyEntry {
    const char* marker;   // drawn at the object's place: "*" for a star, or a name; may be ""
    const char* name;     // drawn below the marker in the star view; may be ""
    int16_t colour;       // palette index of the marker
    int16_t size;         // character size of the marker in the star view (4 to 9)
    float raHours, raMinutes;
    float decDegrees, decMinutes;
};

constexpr int ZODIAC_ENTRY_COUNT = 12;
constexpr int STAR_ENTRY_COUNT = 74;

extern const std::array<SkyEntry, ZODIAC_ENTRY_COUNT> ZODIAC_ENTRIES;
extern const std::array<SkyEntry, STAR_ENTRY_COUNT> STAR_ENTRIES;

}  // namespace ziru
