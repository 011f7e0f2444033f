// The per-module data of the Stars module.
#include "sterne/stars_profile.h"

namespace ziru {

// The Stars module classifies by constellations only, whatever the view.
const ZodiacBoundaries STARS_ZODIAC = zodiacBoundaries(14.193, 22.137, false);

// Gathers the settings that make the shared clock code behave as the Stars module; drawStarsDial
// takes the altitude gauge and the Chinese year offset from here. The designated initialisers must
// keep the member order of the structs they fill. STARS_ZODIAC stands above because objects in one
// file are initialised in order of definition, and .zodiac reads it. The start mode,
// Constellations, is the one zodiacModeFor pairs with the star view, where the Sun and Moon discs
// have radius 8 instead of 14. Longitudes are entered with east negative, as the prompt tells the
// user.
const ModuleProfile STARS_PROFILE = {
    .frame = {.startZodiacMode = ZodiacMode::Constellations,
              .memoryViewedKey = false,
              .toolboxClosesGraphics = false,
              .ownDateToggle = false,
              .minuteFromClockTime = false,
              .firstRunStartsAnew = false,
              .seconds = SecondsKind::Display},
    .dialogs = {.plusPrompt = {3, 31, 170, 48, 9, 43, 23, 3},
                .minusPrompt = {3, 31, 176, 48, 9, 43, 24, 3},
                .longitudePrompt = "\n\tBeobachtungsort:  Länge ( östlich negativ, z.B. -6.72 ) ... ",
                .latitudePrompt = "\n\t                  Breite( südlich negativ, z.B. -33.9 ) ... ",
                .dateZoneNote = false,
                .periodExtras = false,
                .firstRunLines = {"Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.",
                                  "Weiter mit beliebiger Taste."}},
    .tables = {.options = {"           [d] Ausgabe  1Jahr.txt     ( 365 Tage )\n",
                           "           [c] Ausgabe 14Tage.txt     (  14 Tage )\n",
                           "           [b] Ausgabe LPT1-Druck     (  14 Tage )\n",
                           "           [a] Ausgabe Bildschirm     (  14 Tage )\n"},
               .signs = false},
    .timer = {.shadowPass = false, .fontSize = 5, .colour = 15, .statusXInset = 3, .countTwice = false},
    .dial = {.centre = {.xFactor = 0.5f, .xOffset = 0.0f, .yFactor = 0.65f, .yOffset = 0.0f},
             .zodiac = STARS_ZODIAC,
             .zodiacLabels = {"STERNZEICHEN   [s] -> Sterne", "STERNE    [s] -> Sternzeichen"},
             .twilightLabels = std::nullopt,
             .gauge = {.base = 120.0, .factor = 187.0, .cap = std::nullopt},
             .chineseOffset = 8},
};

}  // namespace ziru
