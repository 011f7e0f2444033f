// The module-wide state of one running clock module: displayed date and time, the switches
// the hotkeys set, the place and the day's astronomical results. The frame owns one instance;
// dialogs, tables and dials read (and, where their job is to, write) it.
#pragma once

#include <cstdint>
#include <string>

#include "core/astro/civil_time.h"
#include "core/astro/day_events.h"
#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"
#include "core/formats/file_formats.h"

namespace ziru {

// A value no minute takes: the first tick after a recompute redraws the whole dial.
constexpr int16_t MINUTE_NOT_DRAWN = 451;
// A value no second takes: the next seconds display draws its second.
constexpr int16_t SECOND_NOT_SHOWN = -1;

struct ClockState {
    // Displayed day and time (civil time of the displayed place, hours).
    CalendarDate displayDate{1, 1, 2000};
    int16_t weekdayIndex = 0;        // of displayDate at 0 h: 0 Tuesday ... 6 Monday
    double precessionOffset = 0.0;   // hours, by-product of the last date conversion
    float clockTime = 0.0f;
    float restartClockTime = 0.0f;
    float localMeanTime = 0.0f;      // clockTime - zoneOffset - longitude/15

    // Switches.
    int16_t fixedTimeMode = 0;
    int16_t pendingDateEntry = 0;
    int16_t pendingPlaceEntry = 0;
    int16_t listPlaceActive = 0;
    int16_t dayShifted = 0;
    int16_t timerEnabled = 1;
    int16_t memoryViewed = 0;
    int16_t ownDateShown = 0;        // People and Weather: "t" pressed since the last restart
    ZodiacMode zodiacMode = ZodiacMode::Signs;
    std::string zodiacLabel;
    float twilightDepth = 6.5f;      // degrees below the horizon
    std::string twilightLabel = "Tagesanbruch";
    int16_t tableDaysLeft = 1;
    int32_t dayStep = 0;
    int lastKey = 0;

    // Tick and redraw bookkeeping.
    int16_t drawnMinute = MINUTE_NOT_DRAWN;
    int16_t currentMinute = 0;
    int16_t currentHour = 0;
    int16_t currentSecond = 0;
    int16_t shownSecond = 0;

    // Screen geometry (pixels).
    float screenMaxX = 639.0f;
    float screenMaxY = 479.0f;
    float dialCentreX = 0.0f;
    float dialCentreY = 0.0f;

    // Calendar values of the displayed date.
    int16_t dayOfYear = 0;           // 0 on 1 January
    int16_t daysSinceMarch1 = 0;     // negative in January and February
    int16_t monthIndex = 0;
    std::string offsetText;          // digits of |zoneOffset|

    // The place: from the settings file, the coordinates dialog or the place list.
    Place place{"", 0.0f, 0.0f, 0, 0};
    int16_t listZoneJanuary = 0;
    int16_t listZoneJune = 0;

    // Civil time of the displayed date.
    CivilTime civil{};

    // The day computation.
    double sinPhi = 0.0;
    double cosPhi = 1.0;
    DayEvents events{};
    DerivedDayValues derived{};
    int16_t sunRegion = 0;
    int16_t moonRegion = 0;
    int16_t noonSunAltitude = 0;     // degrees, the Sun at solar noon

    // Reminders.
    int16_t anniversaryToday = 0;
    TimerRecord timer;
    double timerDays = 0.0;
    int16_t timerFileFailed = 0;     // ziru.bis could not be written in this run; kept by restarts
};

}  // namespace ziru
