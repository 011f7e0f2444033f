// The entry dialogs of the dial: another date, another place, another time of day, a number of
// days forward or back, and the period between two dates. All but the day steps talk in
// console text over the cleared graphics screen; the day steps ask in a red bar over the dial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/clock_state.h"
#include "core/module_profile.h"

namespace plat {
class Console;
class Pc;
}

namespace ziru {

constexpr int MAX_ENTRY_YEAR = 4700;        // the dialogs admit years of magnitude up to this
constexpr int32_t MAX_DAY_STEP = 2000000;   // a larger step goes back to today
constexpr size_t TYPED_NAME_CHARS = 23;     // a typed place name, so that ziru.dat reads it back
constexpr size_t NUMBER_INPUT_CHARS = 16;   // what one typed line of numbers may hold

// The graphics screen and the console cleared to black, the cursor at 1,1.
void clearDialogScreen(plat::Pc& pc);
// A date as the dialogs show it: "%02i.%02i.%4i".
std::string dateText(int day, int month, int year);

// Reads a date into displayDate; repeats while |year| > 4700; clears pendingDateEntry. True
// when a date was read; Esc leaves the date as it was (false).
bool dateDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
// Reads name, longitude, latitude and, for years from 1919, the zones into st.place; repeats
// after coordinates out of range. A decimal comma counts as the point. An accepted place ends
// a list place (listPlaceActive 0). Declining (any key but "j") or Esc keeps the place as it
// was before the dialog. Clears pendingPlaceEntry.
void coordinatesDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
// Reads hh:mm into clockTime (hours in [0, 24)); the hour starts from the current clock hour.
// Esc leaves clockTime and clears fixedTimeMode, so the clock runs on.
void timeOfDayDialog(ClockState& st, plat::Pc& pc);

enum class DayStepOutcome { Recompute, Restart, Unchanged };
// The date a number of days after from (before it for a negative number), through the day
// number, or nullopt when it would leave the years the dialogs admit.
std::optional<CalendarDate> steppedDate(const CalendarDate& from, int64_t days);
// Reads dayStep and moves displayDate by it (back for "-"). A step above 2000000, or one that
// would leave the admitted years, is refused: Restart (back to today). Esc: Unchanged.
DayStepOutcome dayStepDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof, bool forward);
// Shows the days and tropical years between displayDate and a typed date (which starts from
// displayDate), then waits for a key; Esc at the prompt goes back at once.
void periodDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);

}  // namespace ziru
