// What distinguishes the four clock modules, as data: the frame, the dialogs, the reminders
// and the tables read it instead of asking which module they are in.
#pragma once

#include <cstdint>

#include "core/sun_moon.h"

namespace ziru {

enum class ModuleKind : uint8_t { Times, Stars, People, Weather };

// What the seconds of the PC clock do between the minute redraws.
enum class SecondsKind : uint8_t {
    Disc,      // seconds disc, midnight greeting, renewal at midnight
    Display,   // a seconds display on every pass through the key check
    None,
};

// The red bar of the day-step question and where the answer is typed.
struct DayStepPrompt {
    int barLeft, barTop, barRight, barBottom;
    int textX, textY;
    int cursorColumn, cursorRow;
};

// How the countdown is drawn in the upper right corner.
struct TimerStyle {
    bool shadowPass;        // a black pass two pixels left and one up before the text
    int fontSize;
    int colour;
    int statusXInset;       // x of the lines after the keyword: screenMaxX - inset
    bool countTwice;        // the day count in black at (x, y) and in the colour at (x - 1, y - 1)
};

// The altitude gauge of a body: base + factor * sin(h + 0.5), capped when cap > 0.
struct GaugeFormula {
    double base;
    double factor;
    double cap;             // 0: no cap
};

struct ModuleProfile {
    ModuleKind kind;
    const char* programName;             // for messages

    // Dial centre as a function of the screen's largest coordinates.
    float centreXFactor, centreXOffset;  // centre x = screenMaxX * factor + offset
    float centreYFactor, centreYOffset;

    int16_t startZodiacMode;
    const char* zodiacLabels[2];
    const ZodiacBoundaries* zodiac;

    bool twilightLabels;                 // "1","2","3" also set twilightLabel
    bool memoryViewedKey;                // "m" sets memoryViewed
    bool toolboxClosesGraphics;          // "i" closes graphics and clears the text screen first
    bool ownDateToggle;                  // a second "t" restarts (back to today)
    bool minuteFromClockTime;            // currentMinute from clockTime, else the PC minute
    SecondsKind seconds;
    bool hotkeyScreen;                   // a key without a meaning shows the hotkey screen
    bool firstRunStartsAnew;             // after the first run: start ziru.exe, else end
    const char* firstRunLines[2];        // the last two lines of the first-run greeting

    DayStepPrompt plusPrompt;
    DayStepPrompt minusPrompt;
    const char* longitudePrompt;
    const char* latitudePrompt;
    bool dateZoneNote;                   // the date dialog tells which zone applies
    bool periodExtras;                   // weeks and the "Apropos" block in the period dialog

    TimerStyle timerStyle;
    GaugeFormula gauge;
    int16_t chineseOffset;               // added to year mod 12 for the animal
    bool chineseElement;

    const char* tableOptions[4];         // [d], [c], [b], [a]
    bool tableSigns;                     // the "Zeichen" column instead of the day length
};

extern const ModuleProfile TIMES_PROFILE;
extern const ModuleProfile PEOPLE_PROFILE;
extern const ModuleProfile WEATHER_PROFILE;

}  // namespace ziru
