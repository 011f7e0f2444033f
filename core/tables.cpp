// The day-by-day tables: menu, header, rows and footer as text, and the run that sends them to
// the screen, the printer command or a table file (written whole at the end as UTF-8 with LF,
// for the Linux viewers and the print system, then shown beside the clock).
#include "core/tables.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/astro/time_angle.h"
#include "core/day_computation.h"
#include "core/formats/installation_files.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

constexpr int16_t SHORT_TABLE_ROWS = 14;
// Enough for a leap year. From 1 January 2026 the 366th row is 365 days on, which is 1 January
// 2027.
constexpr int16_t YEAR_TABLE_ROWS = 366;
constexpr float TABLE_CLOCK_TIME = 12.0f;   // hours: every row is the day at noon
constexpr int ROWS_PER_WEEK = 7;
constexpr int MENU_CURSOR_COLUMN = 12, MENU_CURSOR_ROW = 12;
constexpr int TABLE_BACKGROUND = 0, TABLE_TEXT_COLOUR = 7;
constexpr const char* MAKER_ADDRESS = "zyklora.example";
constexpr int16_t HOURS_PER_DAY = 24;

// Keys are compared exactly, so a capital letter selects nothing. The file name is null except for
// the File channel, and only code for that channel may use it.
const TableOutput TABLE_OUTPUTS[] = {
    {'a', TableChannel::Screen, SHORT_TABLE_ROWS, nullptr},
    {'b', TableChannel::Printer, SHORT_TABLE_ROWS, nullptr},
    {'c', TableChannel::File, SHORT_TABLE_ROWS, SHORT_TABLE_FILE},
    {'d', TableChannel::File, YEAR_TABLE_ROWS, YEAR_TABLE_FILE},
};

// Sign abbreviations of the "Zeichen" column, index 0 (Widder) to 11 (Fische).
constexpr const char* ZODIAC_ABBREVIATIONS[12] = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir",
                                                  "Lib", "Sco", "Sgt", "Cap", "Aqr", "Psc"};

// printf into a std::string (the layouts are printf formats).
[[gnu::format(printf, 1, 2)]] std::string printfText(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The first vsnprintf only measures and uses up args, so the second pass, which writes the
    // text, needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    // A negative result (a format error) counts as length 0. The write below may use size() + 1
    // because the string keeps room for the terminating zero.
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    va_end(again);
    return out;
}

const char* zodiacAbbreviation(int16_t region) {
    // A region outside 0 to 11 gives an empty text, which the %7s or %3s of the row pads to the
    // usual width.
    return region >= 0 && region < 12 ? ZODIAC_ABBREVIATIONS[region] : "";
}

// The columns after the sun times: the day length, or the signs of the Sun and the Moon
// (profile.tableSigns); then the Moon's phase letter, rise, culmination and set.
std::string dayLengthColumns(const ClockState& st, const EventDisplay& t, const char* phase) {
    const DayLength len = dayLength(st.events);
    // The culmination is taken directly from the derived values. Rise and set come from t, where
    // the hour correction and the all-day flags have already been applied.
    const HourMinute culm = st.derived.culmination;
    return printfText("%7i.%1i %4s  %2i:%02i -%2i:%02i- %2i:%02i ", len.hours, len.tenths, phase, t.moonRise.hour,
                  t.moonRise.minute, culm.hour, culm.minute, t.moonSet.hour, t.moonSet.minute);
}

std::string signColumns(const ClockState& st, const EventDisplay& t, const char* phase) {
    const HourMinute culm = st.derived.culmination;
    return printfText("%7s/%3s %2s  %2i:%02i -%2i:%02i- %2i:%02i ", zodiacAbbreviation(st.sunRegion),
                  zodiacAbbreviation(st.moonRegion), phase, t.moonRise.hour, t.moonRise.minute, culm.hour,
                  culm.minute, t.moonSet.hour, t.moonSet.minute);
}

// Titles and the function that fills the columns below them are kept as a pair, so header and rows
// cannot pick different layouts. A change of a column width needs the matching change in the
// titles.
struct ColumnLayout {
    const char* titles;
    std::string (*columns)(const ClockState&, const EventDisplay&, const char* phase);
};
constexpr ColumnLayout DAY_LENGTH_LAYOUT = {
    "\nDATUM         Tag  >  ===SONNE====  > Nacht     Stdn             MOND        ", dayLengthColumns};
constexpr ColumnLayout SIGNS_LAYOUT = {
    "\nDATUM         Tag  >  ===SONNE====  > Nacht    Zeichen           MOND        ", signColumns};

const ColumnLayout& layoutOf(const ModuleProfile& prof) {
    return prof.tables.signs ? SIGNS_LAYOUT : DAY_LENGTH_LAYOUT;
}

constexpr const char* TITLE_UNDERLINE =
    "\n              =============================                =================== \n";

constexpr const char* PRINTER_NOTES =
    "   Der Ausdruck wird gespeichert.\n"
    "   Es können weitere Daten angehängt werden:\n"
    "   Auf eine DIN A4 - Seite passen 3 Tabellen.\n"
    "   Gesamt-Ausdruck nach Programmende.\n"
    "   Weiter mit [Enter] bzw. [Esc]!";
constexpr const char* ANY_KEY = "\n\n   Weiter mit einer beliebigen Taste.";
constexpr const char* MESSAGE_INDENT = "\n   ";
constexpr int MESSAGE_INDENT_CHARS = 3;

HourMinute hourOfDay(HourMinute t) {
    constexpr int16_t NEXT_DAY_FROM = 25;   // 24:xx stays as it is
    // One subtraction only: 25:10 becomes 1:10, 24:30 stays 24:30, and 49:00 would become 25:00.
    if (t.hour >= NEXT_DAY_FROM) t.hour -= HOURS_PER_DAY;
    return t;
}

// Rise and set of a body as shown, by its flag.
void riseAndSet(int16_t flag, HourMinute& rise, HourMinute& set) {
    // With any other flag both times keep the values they came in with.
    if (flag == ABOVE_ALL_DAY) {
        rise = {0, 0};
        set = {HOURS_PER_DAY, 0};
    } else if (flag == BELOW_ALL_DAY) {
        rise = {0, 0};
        set = {0, 0};
    }
}

// A message in indented lines broken at blanks, each paragraph ('\n') on a new line.
std::string indented(const std::string& text) {
    std::string out;
    std::istringstream paragraphs(text);
    // An empty line inside the text still gives an indented blank line, while a newline at the
    // very end adds none, because getline then finds no further paragraph.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) out += MESSAGE_INDENT + paragraph;
    return out;
}

// A message on the cleared console, left with any key.
void showMessage(plat::Console& con, const std::string& text) {
    con.clear();
    con.printWrapped(indented(text) + ANY_KEY, MESSAGE_INDENT_CHARS);
    con.getWholeKey();
}

}  // namespace

const TableOutput* tableOutputForKey(int key) {
    for (const TableOutput& out : TABLE_OUTPUTS) {
        // The pointer leads into the static table, so it stays valid for the whole run and the
        // caller must not free it.
        if (out.key == key) return &out;
    }
    return nullptr;
}

EventDisplay eventDisplayForm(const DayEvents& ev, const DerivedDayValues& dv) {
    EventDisplay d{hourOfDay(dv.twilightBegin), hourOfDay(dv.sunRise),  hourOfDay(dv.sunSet),
                   hourOfDay(dv.twilightEnd),   hourOfDay(dv.moonRise), hourOfDay(dv.moonSet)};
    // The flags are applied last, so that their fixed times replace whatever was computed for a
    // body that does not cross its threshold that day.
    riseAndSet(ev.twilightFlag, d.twilightBegin, d.twilightEnd);
    riseAndSet(ev.sunFlag, d.sunRise, d.sunSet);
    riseAndSet(ev.moonFlag, d.moonRise, d.moonSet);
    return d;
}

DayLength dayLength(const DayEvents& ev) {
    // Stays at 24 unless a crossing was found or the Sun is below all day.
    float hours = HOURS_PER_DAY;
    if (crossingFound(ev.sunFlag)) {
        hours = ev.sunSet - ev.sunRise;
        // A set that comes before the rise on the clock belongs to the following day: rise 20.5
        // and set 4.0 give -16.5, hence 7.5 hours.
        if (hours < 0.0f) hours += HOURS_PER_DAY;
    } else if (ev.sunFlag == BELOW_ALL_DAY) {
        hours = 0.0f;
    }
    // Tenths are cut off, not rounded: 7.75 hours give 7 and 7. Rounding could turn 7.96 into 7
    // hours and 10 tenths, which the one-digit column has no room for.
    return {static_cast<int>(std::floor(hours)), static_cast<int>(frac(hours) * 10.0)};
}

// begin() puts the cursor at a fixed column and row after printing this text, so added or removed
// lines move the text away from the cursor.
std::string tableMenuText(const ClockState& st, const ModuleProfile& prof) {
    std::string text = "\nTabellarische Übersicht\n=======================";
    text += "\n\n\nOrt :\t " + st.place.name;
    text += printfText("\nZeit:\t ab %02i.%02i.%i", st.displayDate.day, st.displayDate.month, st.displayDate.year);
    text += "\n\n\n\nWählen Sie\n\n";
    for (std::string_view option : prof.tables.options) text += option;
    return text;
}

std::string tableHeader(const ClockState& st, const ModuleProfile& prof) {
    return printfText("%i... ", st.displayDate.year) + st.place.name + layoutOf(prof).titles + TITLE_UNDERLINE;
}

std::string tableRow(const ClockState& st, const ModuleProfile& prof, int rowNumber) {
    const CalendarDate& date = st.displayDate;
    // The weekday is worked out afresh from the printed date, so the two agree even if the state
    // holds a weekday for another day.
    const int16_t weekday = dateFromMjd(mjdFromDate(date, 0.0)).weekdayIndex;
    const EventDisplay t = eventDisplayForm(st.events, st.derived);
    // A null pointer must not reach the %s of the column formats, so a missing letter becomes an
    // empty text.
    const char* phase = st.derived.moonPhaseLetter != nullptr ? st.derived.moonPhaseLetter : "";

    std::string row = printfText("\n%02i.%02i.%4s", date.day, date.month, WEEKDAY_SHORT[weekday]);
    row += printfText("%5i:%02i  %3i:%02i - %2i:%02i  %4i:%02i", t.twilightBegin.hour, t.twilightBegin.minute,
                  t.sunRise.hour, t.sunRise.minute, t.sunSet.hour, t.sunSet.minute, t.twilightEnd.hour,
                  t.twilightEnd.minute);
    row += layoutOf(prof).columns(st, t, phase);
    // The next row starts with its own newline, so this one leaves a blank line after rows 7, 14,
    // 21 and so on.
    if (rowNumber % ROWS_PER_WEEK == 0) row += "\n";
    return row;
}

std::string tableFooter() {
    return "\n" + std::string(30, '-') + "  " + MAKER_ADDRESS + " " + std::string(29, '-') + "\n";
}

// Console and profile are held by reference and must outlive the run; the menu choice is copied.
TableRun::TableRun(plat::Pc& pc, const ModuleProfile& prof, const TableOutput& out)
    : console_(pc.console()), prof_(prof), out_(out) {}

std::unique_ptr<TableRun> TableRun::begin(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    pc.textMode();
    plat::Console& con = pc.console();
    con.textBackground(TABLE_BACKGROUND);
    con.textColour(TABLE_TEXT_COLOUR);
    con.clear();
    con.print(tableMenuText(st, prof));
    con.gotoXY(MENU_CURSOR_COLUMN, MENU_CURSOR_ROW);
    const TableOutput* out = tableOutputForKey(con.getWholeKey());
    con.clear();
    if (out == nullptr) return nullptr;
    return open(st, pc, prof, *out);
}

std::unique_ptr<TableRun> TableRun::open(const ClockState& st, plat::Pc& pc, const ModuleProfile& prof,
                                         const TableOutput& out) {
    plat::Console& con = pc.console();
    // The constructor is private, which std::make_unique could not reach, hence the plain new
    // handed straight to the unique_ptr.
    std::unique_ptr<TableRun> run(new TableRun(pc, prof, out));
    switch (out.channel) {
    case TableChannel::Screen:
        break;
    case TableChannel::Printer:
        con.print(PRINTER_NOTES);
        con.getWholeKey();
        // The job must exist before the header is sent below, since emit() uses printer_ without
        // testing it.
        run->printer_.emplace(pc.setting(plat::PRINTER_SETTING, plat::DEFAULT_PRINTER));
        break;
    case TableChannel::File: {
        // Known before the rows whether the file can be written; an old table stays until the
        // new one is complete.
        std::string error;
        if (!plat::canWriteTextFile(out.fileName, &error)) {
            showMessage(con, "Die Tabelle kann nicht angelegt werden.\n" + error);
            return nullptr;
        }
        break;
    }
    }
    con.clear();
    run->emit(tableHeader(st, prof));
    return run;
}

void TableRun::emit(const std::string& text) {
    switch (out_.channel) {
    case TableChannel::Screen:
        console_.print(text);
        break;
    case TableChannel::Printer:
        printer_->write(text);
        break;
    case TableChannel::File:
        // Text for a file is only collected here; nothing is written to the table file until
        // finish().
        fileText_ += text;
        break;
    }
}

void TableRun::writeRow(const ClockState& st) {
    // Counted before use, so the first row has number 1 and the weekly gap falls after the
    // seventh.
    ++rowCount_;
    emit(tableRow(st, prof_, rowCount_));
}

void TableRun::writeRows(ClockState& st) {
    // One more than the rows, because the count stops at 1: for 14 rows it starts at 15, is 14
    // after the first row, and the loop adds 13 more.
    st.tableDaysLeft = static_cast<int16_t>(rows() + 1);
    st.clockTime = TABLE_CLOCK_TIME;
    // No computation precedes this row, so the caller must have the events and derived values of
    // displayDate ready in st.
    writeRow(st);
    --st.tableDaysLeft;
    while (st.tableDaysLeft > 1) {
        // The displayed date itself is moved and not put back: after a 14-row table it stands 13
        // days past the start.
        st.displayDate = stepDays(st.displayDate, 1);
        st.clockTime = TABLE_CLOCK_TIME;
        // Must run between the date step and writeRow(), which reads the events and derived
        // values; otherwise the new date would be printed with the previous day's times.
        dayComputation(st, prof_);
        writeRow(st);
        --st.tableDaysLeft;
    }
}

void TableRun::finish(plat::Pc& pc) {
    // The footer goes out before the job is submitted or the file written, as both take only the
    // text gathered so far.
    emit(tableFooter());
    switch (out_.channel) {
    case TableChannel::Screen:
        console_.getWholeKey();
        return;
    case TableChannel::Printer: {
        std::string message;
        if (!printer_->submit(&message)) showMessage(console_, message);
        return;
    }
    case TableChannel::File:
        break;
    }

    std::string error;
    // On failure the run ends here, so no viewer opens an older table under the same name.
    if (!plat::writeUtf8FileAtomic(out_.fileName, fileText_, &error)) {
        showMessage(console_, "Die Tabelle ist nicht gespeichert worden.\n" + error);
        return;
    }
    // The viewer runs beside the clock, which goes back to its dial at once.
    const std::string viewer = pc.setting(VIEWER_SETTING, DEFAULT_VIEWER);
    // The setting may carry arguments. The default gives two words, xdg-open and the table's file
    // name.
    std::vector<std::string> argv = plat::splitWords(viewer);
    if (!argv.empty()) argv.push_back(out_.fileName);  // never the table file itself as the program
    // A blank setting leaves argv empty and gets the same message as a program that will not
    // start. The table is already saved by then, so the message names its file.
    if (argv.empty() || !plat::startDetached(argv)) {
        showMessage(console_, "Das Anzeigeprogramm \"" + viewer +
                                  "\" wurde nicht gefunden oder kann nicht gestartet werden.\n"
                                  "Die Tabelle steht in der Datei " + out_.fileName + ".");
    }
}

}  // namespace ziru
