// The per-module data of the clock modules.
#include "core/module_profile.h"

namespace ziru {

// Constant data for one clock module, read by the frame, dialogs, timer and dial, so a changed
// number moves or switches what they do. On a screen whose largest x is 639, the centre lies at
// 639 * 0.5 + 81 = 400.5. The gauge's 175 + 999.9 * sine reaches its cap of 220 once the sine
// passes about 0.045, so it saturates just above the horizon. The minus prompt's bar ends 9 pixels
// further right than the plus prompt's, and its cursor column moves one along with it.
const ModuleProfile TIMES_PROFILE = {
    .kind = ModuleKind::Times,
    .programName = "Zeiten",
    .centreXFactor = 0.5f,
    .centreXOffset = 81.0f,
    .centreYFactor = 0.5f,
    .centreYOffset = 43.0f,
    .startZodiacMode = 0,
    .zodiacLabels = {"S t e r n z e i c h e n", "S t e r n b i l d e r"},
    .zodiac = &TIMES_ZODIAC,
    .twilightLabels = true,
    .memoryViewedKey = true,
    .toolboxClosesGraphics = true,
    .ownDateToggle = false,
    .minuteFromClockTime = true,
    .seconds = SecondsKind::Disc,
    .hotkeyScreen = true,
    .firstRunStartsAnew = true,
    .firstRunLines = {"Die Taste [h] zeigt eine Hotkey-Übersicht.",
                      "Nun bitte weiter mit einer beliebigen Taste."},
    .plusPrompt = {163, 31, 333, 48, 168, 43, 43, 3},
    .minusPrompt = {163, 31, 342, 48, 168, 43, 44, 3},
    .longitudePrompt = "\n\tBeobachtungsort:  Länge ( östlich negativ, z.B. -7.82 ) ... ",
    .latitudePrompt = "\n\t                  Breite( südlich negativ, z.B. -34.9 ) ... ",
    .dateZoneNote = false,
    .periodExtras = false,
    .timerStyle = {.shadowPass = true, .fontSize = 6, .colour = 7, .statusXInset = 0, .countTwice = false},
    .gauge = {175.0, 999.9, 220.0},
    .chineseOffset = 8,
    .chineseElement = true,
    .tableOptions = {"           [d] Ausgabe  1Jahr.txt    ( 365 Tage ) Format Schriftart Courier\n",
                     "           [c] Ausgabe 14Tage.txt    (  14 Tage ) Format Schriftart Courier\n",
                     "           [b] Ausgabe LPT1-Druck    (  14 Tage )\n",
                     "           [a] Ausgabe Bildschirm    (  14 Tage )\n"},
    .tableSigns = false,
};

}  // namespace ziru
