// The two reminders on every dial: the anniversary list ziru.jub (a mark on the day an entry
// recurs, and the list of the next fifteen days with the age reached) and the countdown timer
// ziru.bis (one target date with a keyword, shown as the days from the displayed date).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock_state.h"
#include "core/module_profile.h"

namespace plat {
class Pc;
class Surface;
}

namespace ziru {

inline constexpr const char* ANNIVERSARY_FILE = "ziru.jub";
inline constexpr const char* TIMER_FILE = "ziru.bis";

// Field widths of the files, in characters without the line end.
constexpr size_t ANNIVERSARY_LINE_CHARS = 78;
constexpr size_t TIMER_KEYWORD_CHARS = 48;
constexpr size_t TIMER_NUMBER_CHARS = 28;

constexpr int ANNIVERSARY_DAYS = 15;  // the list covers the displayed day and 14 more

// One line of ziru.jub: the name (everything before the first digit, trailing blanks kept) and
// the date in historical year numbering.
struct AnniversaryEntry {
    std::string name;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
};

// A line of ziru.jub, cut at 78 characters, read as "%[^0-9] %i %i  %i" (so "08" is 0 and then
// 8, "0x1F" is 31). nullopt unless the name and all three numbers convert: such a line is no
// entry (it does not take the fields of the line before).
std::optional<AnniversaryEntry> parseAnniversaryLine(std::string_view line);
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

// The timer record: the lines of ziru.bis applied in groups of four (keyword, day, month,
// year), so a later record overrides an earlier one. The keyword is cut at 48 characters, a
// number line at 28; a number line that does not convert gives 0; lines missing at the end
// leave their fields as they were.
struct TimerRecord {
    std::string keyword;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;  // 0: the timer is off
};
void applyTimerLines(const std::vector<std::string>& lines, TimerRecord& rec);
// The text of ziru.bis (lines ended by '\n').
std::string timerFileText(const TimerRecord& rec);

// Asks for a new target date and keyword and writes ziru.bis (through a temporary file). When
// it cannot be written: a message, a key, the old file stays, and st.timerFileFailed is set.
void timerDialog(ClockState& st, plat::Pc& pc);
// Reads ziru.bis (a missing one first through timerDialog, unless writing it failed before in
// this run) and, when the target year is not 0, sets timerDays and draws the countdown.
// True when the dialog ran, so that the screen under the countdown is the dialog's.
bool timerRead(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
// What the countdown says below the keyword for a number of days: one line ("ist heute") or
// three ("in" / "vor", the number of days, "Tagen").
std::vector<std::string> timerStatus(double days);
// The keyword and the days to the target in the upper right corner, in the module's style.
void timerDisplay(const ClockState& st, plat::Pc& pc, const ModuleProfile& prof);

}  // namespace ziru
