// The per-module data of the People module.
#include "menschen/people_profile.h"

namespace ziru {

// Must stay above PEOPLE_PROFILE, whose initialiser reads it: globals of one source file are
// initialised in order of definition.
const ZodiacBoundaries PEOPLE_ZODIAC = zodiacBoundaries(14.17, 22.1384, true);

// The x factor of 0.63 moves the dial right of the middle to make room for the panel: on a screen
// about 640 pixels wide the centre lies near 403 and the disc's left edge near 193, clear of the
// boxes, which end at 165. Starting in sign mode means the houses and the fan show first, not the
// legend. An empty optional marks a part this module has no value for.
const ModuleProfile PEOPLE_PROFILE = {
    .frame = {.startZodiacMode = ZodiacMode::Signs,
              .memoryViewedKey = false,
              .toolboxClosesGraphics = false,
              .ownDateToggle = true,
              .minuteFromClockTime = false,
              .firstRunStartsAnew = false,
              .seconds = SecondsKind::None},
    .dialogs = {.plusPrompt = {3, 1, 170, 18, 9, 10, 23, 1},
                .minusPrompt = {3, 1, 176, 18, 9, 10, 24, 1},
                .longitudePrompt = "\n\tBeobachtungsort:  Länge ( östlich negativ z.B. -7.91) ... ",
                .latitudePrompt = "\n\t                  Breite( südlich negativ z.B. -33.1) ... ",
                .dateZoneNote = true,
                .periodExtras = true,
                .firstRunLines = {"Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.",
                                  "Weiter mit beliebiger Taste."}},
    .tables = {.options = {"           [d] Ausgabe  1Jahr.txt   ( 365 Tage )\n",
                           "           [c] Ausgabe 14Tage.txt   (  14 Tage )\n",
                           "           [b] Ausgabe LPT1-Druck   (  14 Tage )\n",
                           "           [a] Ausgabe Bildschirm   (  14 Tage )\n"},
               .signs = true},
    .timer = {.shadowPass = false, .fontSize = 5, .colour = 11, .statusXInset = 3, .countTwice = true},
    .dial = {.centre = {.xFactor = 0.63f, .xOffset = 0.0f, .yFactor = 0.5f, .yOffset = 0.0f},
             .zodiac = PEOPLE_ZODIAC,
             .zodiacLabels = {"S t e r n z e i c h e n", "S t e r n b i l d e r"},
             .twilightLabels = std::nullopt,
             .gauge = {.base = 120.0, .factor = 192.0, .cap = std::nullopt},
             .chineseOffset = 4},
};

}  // namespace ziru
