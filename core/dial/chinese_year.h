// The Chinese year of the displayed day: its animal (twelve-year cycle) and element (ten-year
// cycle), and the animals' names once, in the two namings the dials show.
#pragma once

#include <cstdint>

namespace ziru {

constexpr int YEAR_ANIMAL_COUNT = 12;

struct ChineseYear {
    int16_t animal;    // 0 "Ratte" ... 11 "Eber"/"Schwein", shifted by the animal offset
    int16_t element;   // 0 "M+" ... 9 "E-"
};

// The Chinese year of a date: moonPhase 0..2 (0 and 2 new moon, 1 full moon), dayOfYear 0 on
// 1 January, year in historical numbering; animalOffset is added to year mod 12 (8 counts
// from the rat). Until the first new moon after 20 January (at the latest 19 February) the
// previous year applies.
ChineseYear chineseYear(float moonPhase, int16_t dayOfYear, int16_t year, int16_t animalOffset);

// The two namings of the cycle: "Schaf" and "Eber", or "Ziege" and "Schwein"; the other ten
// names are the same in both.
enum class AnimalNames : uint8_t {
    SheepBoar,
    GoatPig,
};

// The name of the animal, 0 "Ratte", taken modulo 12.
const char* yearAnimalName(int animal, AnimalNames names);

extern const char* const CHINESE_ELEMENTS[10];

}  // namespace ziru
