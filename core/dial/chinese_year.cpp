// The Chinese year's cycles and the animals' names.
#include "core/dial/chinese_year.h"

#include "platform/angles.h"

namespace ziru {

namespace {

// The twelve-year and ten-year cycles; for years before 1 AD the added constants make the
// remainders non-negative and bridge the missing year 0 (1 BC continues 1 AD backwards).
constexpr int ANIMALS = YEAR_ANIMAL_COUNT, ELEMENTS = 10;
constexpr int ANIMAL_BRIDGE = 5005;    // = 1 (mod 12)
constexpr int ELEMENT_BRIDGE = 5011;   // = 1 (mod 10)
constexpr int16_t NEW_YEAR_EARLIEST_DAY = 20;   // 21 January
constexpr int16_t NEW_YEAR_LATEST_DAY = 50;     // 20 February
constexpr double HALF_SYNODIC_MONTH_DAYS = 14.7653;

// By AnimalNames: SheepBoar, GoatPig.
constexpr const char* ANIMAL_NAMES[ANIMALS][2] = {
    {"Ratte", "Ratte"},   {"Büffel", "Büffel"},     {"Tiger", "Tiger"}, {"Hase", "Hase"},
    {"Drache", "Drache"}, {"Schlange", "Schlange"}, {"Pferd", "Pferd"}, {"Schaf", "Ziege"},
    {"Affe", "Affe"},     {"Hahn", "Hahn"},         {"Hund", "Hund"},   {"Eber", "Schwein"},
};

}  // namespace

const char* const CHINESE_ELEMENTS[10] = {"M+", "M-", "W+", "W-", "H+", "H-", "F+", "F-", "E+", "E-"};

const char* yearAnimalName(int animal, AnimalNames names) {
    return ANIMAL_NAMES[plat::floorMod(animal, ANIMALS)][static_cast<int>(names)];
}

ChineseYear chineseYear(float moonPhase, int16_t dayOfYear, int16_t year, int16_t animalOffset) {
    int animal, element;
    if (year < 1) {
        animal = plat::floorMod(year + ANIMAL_BRIDGE + animalOffset, ANIMALS);
        element = plat::floorMod(year + ELEMENT_BRIDGE, ELEMENTS);
    } else {
        animal = year % ANIMALS + animalOffset;
        element = year % ELEMENTS;
    }
    if (animal > ANIMALS - 1) animal -= ANIMALS;
    const double moonAgeDays = moonPhase * HALF_SYNODIC_MONTH_DAYS;
    const bool beforeNewYear =
        dayOfYear < NEW_YEAR_EARLIEST_DAY ||
        (dayOfYear <= NEW_YEAR_LATEST_DAY && (dayOfYear - NEW_YEAR_EARLIEST_DAY) - moonAgeDays < 0.0);
    if (beforeNewYear) {
        animal = animal == 0 ? ANIMALS - 1 : animal - 1;
        element = element == 0 ? ELEMENTS - 1 : element - 1;
    }
    return {static_cast<int16_t>(animal), static_cast<int16_t>(element)};
}

}  // namespace ziru
