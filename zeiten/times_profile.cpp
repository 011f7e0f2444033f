// The per-module data of the Times module.
#include "zeiten/times_profile.h"

namespace ziru {

// Supplies the Times module's fixed settings as two constants, the zodiac boundaries and the
// profile that takes them in. Objects in one source file are initialised in the order they are
// defined, so the boundaries must stay above the profile, which reads them while it is being
// built.
const ZodiacBoundaries TIMES_ZODIAC = zodiacBoundaries(14.193, 22.137, true);

// Designated initialisers must follow the order in which the members are declared, so a new entry
// goes at its member's place, and a member left out takes its default. The spacing inside the
// strings is layout: the 18 blanks before "Breite(" match the length of "Beobachtungsort:  ",
// which puts both opening brackets in one column. timesDayValues passes dial.chineseOffset on to
// chineseYear.
const ModuleProfile TIMES_PROFILE = {
    .frame = {.startZodiacMode = ZodiacMode::Signs,
              .memoryViewedKey = true,
              .toolboxClosesGraphics = true,
              .ownDateToggle = false,
              .minuteFromClockTime = true,
              .firstRunStartsAnew = true,
              .seconds = SecondsKind::Disc},
    .dialogs = {.plusPrompt = {163, 31, 333, 48, 168, 43, 43, 3},
                .minusPrompt = {163, 31, 342, 48, 168, 43, 44, 3},
                .longitudePrompt = "\n\tBeobachtungsort:  Länge ( östlich negativ, z.B. -7.82 ) ... ",
                .latitudePrompt = "\n\t                  Breite( südlich negativ, z.B. -34.9 ) ... ",
                .dateZoneNote = false,
                .periodExtras = false,
                .firstRunLines = {"Die Taste [h] zeigt eine Hotkey-Übersicht.",
                                  "Nun bitte weiter mit einer beliebigen Taste."}},
    .tables = {.options = {"           [d] Ausgabe  1Jahr.txt    ( 365 Tage ) Format Schriftart Courier\n",
                           "           [c] Ausgabe 14Tage.txt    (  14 Tage ) Format Schriftart Courier\n",
                           "           [b] Ausgabe LPT1-Druck    (  14 Tage )\n",
                           "           [a] Ausgabe Bildschirm    (  14 Tage )\n"},
               .signs = false},
    .timer = {.shadowPass = true, .fontSize = 6, .colour = 7, .statusXInset = 0, .countTwice = false},
    .dial = {.centre = {.xFactor = 0.5f, .xOffset = 81.0f, .yFactor = 0.5f, .yOffset = 43.0f},
             .zodiac = TIMES_ZODIAC,
             .zodiacLabels = {"S t e r n z e i c h e n", "S t e r n b i l d e r"},
             .twilightLabels = TwilightLabels{"Dämmerung (bürg)", "Dämmerung (naut)", "Dämmerung (astr)"},
             .gauge = {.base = 175.0, .factor = 999.9, .cap = 220.0},
             .chineseOffset = 8},
};

}  // namespace ziru
