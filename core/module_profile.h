// What distinguishes the four clock modules, as data: the frame, the dialogs, the reminders,
// the tables and the dials read it instead of asking which module they are in. Each module
// defines its profile beside its dial. What must exist is held by value or by reference, so a
// field left out of a profile is empty, zero or a compile error, never a null to crash on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/astro/sun_moon.h"

namespace ziru {

// What the seconds of the PC clock do between the minute redraws.
enum class SecondsKind : uint8_t {
    Disc,      // seconds disc, midnight greeting, renewal at midnight
    Display,   // a seconds display with the current PC second on every pass through the key check
    None,
};

// How the frame reacts where the modules differ.
struct FrameRules {
    ZodiacMode startZodiacMode;          // at restart
    bool memoryViewedKey;                // "m" sets memoryViewed
    bool toolboxClosesGraphics;          // "i" closes graphics and clears the text screen first
    bool ownDateToggle;                  // a second "t" restarts (back to today)
    bool minuteFromClockTime;            // currentMinute from clockTime, else the PC minute
    bool firstRunStartsAnew;             // after the first run: start ziru.exe, else end with 0
    SecondsKind seconds;
};

// The red bar of the day-step question and where the answer is typed.
struct DayStepPrompt {
    int barLeft, barTop, barRight, barBottom;
    int textX, textY;
    int cursorColumn, cursorRow;
};

// The texts and variants of the entry dialogs and the first run.
struct DialogTexts {
    DayStepPrompt plusPrompt;
    DayStepPrompt minusPrompt;
    std::string_view longitudePrompt;
    std::string_view latitudePrompt;
    bool dateZoneNote;                   // the date dialog tells which zone applies
    bool periodExtras;                   // weeks and the "Apropos" block in the period dialog
    std::array<std::string_view, 2> firstRunLines;   // the last two lines of the first-run greeting
};

// The table menu's four choices and the columns of a row.
struct TableTexts {
    std::array<std::string_view, 4> options;   // [d], [c], [b], [a]
    bool signs;                                // the "Zeichen" column instead of the day length
};

// How the countdown is drawn in the upper right corner.
struct TimerStyle {
    bool shadowPass;        // a black pass two pixels left and one up before the text
    int fontSize;
    int colour;
    int statusXInset;       // x of the lines after the keyword: screenMaxX - inset
    bool countTwice;        // the day count in black at (x, y) and in the colour at (x - 1, y - 1)
};

// The altitude gauge of a body: base + factor * sin(h + 0.5), capped when there is a cap.
struct GaugeFormula {
    double base;
    double factor;
    std::optional<double> cap;
};

// The dial centre as a function of the screen's largest coordinates:
// x = screenMaxX * xFactor + xOffset, y = screenMaxY * yFactor + yOffset.
struct CentreFormula {
    float xFactor, xOffset;
    float yFactor, yOffset;
};

// The labels "1", "2" and "3" give twilightLabel (with the depths 6.5, 12 and 18 degrees).
using TwilightLabels = std::array<std::string_view, 3>;

// What the day computation and the dial read.
struct DialData {
    CentreFormula centre;
    const ZodiacBoundaries& zodiac;
    std::array<std::string_view, 2> zodiacLabels;   // by zodiacModeIndex
    std::optional<TwilightLabels> twilightLabels;   // none: "1", "2", "3" set the depth only
    GaugeFormula gauge;
    int16_t chineseOffset;               // added to year mod 12 for the animal
};

struct ModuleProfile {
    FrameRules frame;
    DialogTexts dialogs;
    TableTexts tables;
    TimerStyle timer;
    DialData dial;
};

}  // namespace ziru
