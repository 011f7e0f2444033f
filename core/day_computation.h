// The day computation and the tick of a clock module: from the displayed date, the place and
// the PC clock to the displayed time and the day's astronomical results in the ClockState.
#pragma once

#include "core/clock_state.h"
#include "core/module_profile.h"
#include "platform/pc_clock.h"

namespace ziru {

// The switches a restart sets back (and the module's start values).
void resetSwitches(ClockState& st, const ModuleProfile& prof);

// The dial centre and the screen's largest coordinates.
void setScreenGeometry(ClockState& st, const ModuleProfile& prof, int maxX, int maxY);

// A date the entry dialogs may leave incomplete: month 0 and day 0 become 1, year 0 becomes -1.
CalendarDate repairedDate(CalendarDate d);

// One day forward or back through the day number, so that 15 October 1582 follows 4 October.
CalendarDate stepDays(const CalendarDate& d, int days);

// Normalises displayDate through the day number and refreshes its weekday and precession.
void normaliseDisplayDate(ClockState& st);

// The day computation without its table and dial parts: date repair and normalisation,
// calendar values, civil time, the event search and the derived values, the Sun's altitude at
// noon, the zodiac regions.
void dayComputation(ClockState& st, const ModuleProfile& prof);

// Tick steps 2 to 5 for a reading of the PC clock: displayed time, date over midnight once,
// current hour and minute, local mean time.
void tick(ClockState& st, const ModuleProfile& prof, const plat::PcDateTime& now);

}  // namespace ziru
