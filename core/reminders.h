// The two reminders on every dial: the anniversary list ziru.jub (a mark on the day an entry
// recurs, and the list of the next fifteen days with the age reached) and the countdown timer
// ziru.bis (one target date with a keyword, shown as the days from the displayed date).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/module_profile.h"

namespace plat {
class Pc;
class Surface;
}

namespace ziru {

constexpr int ANNIVERSARY_DAYS = 15;  // the list covers the displayed day and 14 more

// The entries of ziru.jub in file order. A missing file is created empty; if that fails, or the
// file cannot be read, the list is empty. Nothing is reported.
std::vector<AnniversaryEntry> readAnniversaries(const std::string& path);

// Years completed on an anniversary in viewedYear, counting across the missing year 0.
int anniversaryAge(int entryYear, int viewedYear);

// One line of the fifteen-day list: entry recurs dayOffset days after the displayed day, in
// viewedYear, at the given age; today when its day and month are the displayed day's.
struct AnniversaryLine {
    AnniversaryEntry entry;
    int dayOffset;
    int16_t viewedYear;
    int age;
    bool today;
};
// The lines of the list from the displayed date d, day by day and in file order within a day.
// An entry is listed on a day that has its day and month, as the check marks it: 29 February
// only in leap years (not on 1 March), a day 0 or a month 13 never.
std::vector<AnniversaryLine> anniversaryList(const std::vector<AnniversaryEntry>& entries, const CalendarDate& d);

// Check mode: anniversaryToday = 1 when an entry has the day and month of displayDate. List
// mode: draws the entries recurring on the displayed day and the 14 days after it, waits for a
// key. Both forget the last key.
void anniversaryScan(ClockState& st, plat::Pc& pc, bool listMode);

// Asks for a new target date and keyword and writes ziru.bis (through a temporary file). When
// it cannot be written: a message, a key, the old file stays, and st.timerFileFailed is set.
// Esc keeps the stored timer; without a ziru.bis it stores the timer off.
void timerDialog(ClockState& st, plat::Pc& pc);
// When ziru.bis is missing (and writing it has not failed before in this run): the timer
// dialog on the cleared screen; true when it ran, so the dial must be drawn again.
bool askForMissingTimer(ClockState& st, plat::Pc& pc);
// Reads ziru.bis into st.timer and, when its year is not 0, the days from the displayed date to
// the target into st.timerDays; true when there is a countdown to show.
bool readTimer(ClockState& st);
// What the countdown says below the keyword for a number of days: one line ("ist heute") or
// three ("in" / "vor", the number of days, "Tagen").
std::vector<std::string> timerStatus(double days);
// The keyword and the days to the target in the upper right corner, in the module's style.
void timerDisplay(const ClockState& st, plat::Pc& pc, const ModuleProfile& prof);

}  // namespace ziru
