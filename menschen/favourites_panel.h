// The left-hand panel of the People dial: the time and date box, and "Favoriten der Sterne",
// which names for the Moon's, the Sun's and the year's region the region and its neighbours
// three places away, as zodiac signs and as year animals.
#pragma once

#include <cstdint>

#include "core/clock_state.h"
#include "core/dial/zodiac_wheel.h"

namespace ziru {

// The year animal of a region index: 0 "Drache" (with "Widder") ... 11 "Hase" (with "Fische").
const char* regionAnimal(int region);

// The regions the panel's table names, row by row (upper, middle, lower) and column.
struct FavouriteRows {
    int16_t sign[3][3];     // [box: Moon, Sun, year][row]
    int16_t animal[3][3];
};
FavouriteRows favouriteRows(int16_t moonRegion, int16_t sunRegion, int16_t yearRegion);

// The time box and the panel; also the ">" pointer beside the ascendant (in both modes).
void drawFavouritesPanel(plat::Surface& s, const ClockState& st, const WheelStyle& style,
                         const WheelBodies& bodies, int16_t yearRegion);

}  // namespace ziru
