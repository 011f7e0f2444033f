// Day-by-day tables of the sun, twilight and moon events (hotkey "d"): the table menu, the four
// outputs (screen, printer job, 14Tage.txt, 1Jahr.txt) and the text of header, rows and footer.
// The frame drives the row loop: begin, one writeRow per day computation, finish.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/astro/day_events.h"
#include "core/clock_state.h"
#include "core/module_profile.h"
#include "platform/printer.h"

namespace plat {
class Console;
class Pc;
}  // namespace plat

namespace ziru {

enum class TableChannel : uint8_t { Screen, Printer, File };

// One choice of the table menu.
struct TableOutput {
    int key;                // 'a' ... 'd'
    TableChannel channel;
    int16_t rows;
    const char* fileName;   // File only, in the working directory
};

// The menu choice for a key; nullptr for a key without a table.
const TableOutput* tableOutputForKey(int key);

// The program that shows a finished table file (a command line split into words).
constexpr const char* VIEWER_SETTING = "ZIRU_VIEWER";
constexpr const char* DEFAULT_VIEWER = "xdg-open";

// The six event times of a row as shown: an hour of 25 or more less 24 (once); a body above its
// threshold all day 0:00 and 24:00, below all day 0:00 and 0:00.
struct EventDisplay {
    HourMinute twilightBegin, sunRise, sunSet, twilightEnd, moonRise, moonSet;
};
EventDisplay eventDisplayForm(const DayEvents& ev, const DerivedDayValues& dv);

// Sunrise to sunset in whole hours and tenths (24.0 above all day, 0.0 below all day).
struct DayLength {
    int hours;
    int tenths;
};
DayLength dayLength(const DayEvents& ev);

// Console text of the table menu: place, start date and the module's four option lines.
std::string tableMenuText(const ClockState& st, const ModuleProfile& prof);
// Start year, place name and the column titles.
std::string tableHeader(const ClockState& st, const ModuleProfile& prof);
// The row of the displayed day (it starts with "\n"); rowNumber counts from 1, and every 7th
// row is followed by a blank line.
std::string tableRow(const ClockState& st, const ModuleProfile& prof, int rowNumber);
std::string tableFooter();

class TableRun {
public:
    // Leaves graphics mode, shows the menu, reads the key and prepares the output (for a file:
    // creates or empties it), then writes the header. nullptr: no output (a key without a table,
    // or a file that cannot be created, after a message and a key); the screen is then in text
    // mode and the graphics must be set up again.
    static std::unique_ptr<TableRun> begin(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
    // The output of a menu choice without the menu, for callers that know it already.
    static std::unique_ptr<TableRun> open(const ClockState& st, plat::Pc& pc, const ModuleProfile& prof,
                                          const TableOutput& out);
    int rows() const { return out_.rows; }
    // One row from the displayed day's results.
    void writeRow(const ClockState& st);
    // All rows: the first from the displayed day's results as they are, each further one from
    // the day computation of the next day at 12:00; tableDaysLeft counts down to 1.
    void writeRows(ClockState& st);

    // Footer; screen: waits for a key; printer: submits the job (a message when that fails);
    // file: writes it whole (a message when that fails), then starts the viewer detached (a
    // message when it cannot be started). The clock then starts again from its graphics set-up.
    void finish(plat::Pc& pc);

private:
    TableRun(plat::Pc& pc, const ModuleProfile& prof, const TableOutput& out);
    void emit(const std::string& text);

    plat::Console& console_;
    const ModuleProfile& prof_;
    TableOutput out_;
    int rowCount_ = 0;
    std::string fileText_;
    std::optional<plat::PrinterJob> printer_;
};

}  // namespace ziru
