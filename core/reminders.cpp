// Anniversaries (ziru.jub) and the countdown timer (ziru.bis): reading the files, the check of
// the displayed day, the fifteen-day list, the timer dialog and the countdown in the corner.
#include "core/reminders.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/astro/time_angle.h"
#include "core/dialogs.h"
#include "platform/pc.h"
#include "platform/scan.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

// The anniversary list (pixels, palette numbers, stroked font size).
constexpr int LIST_FIRST_Y = 27;
constexpr int LIST_ROW_STEP = 16;
constexpr int LIST_FONT_SIZE = 5;
constexpr int LIST_BAR_LEFT = 162, LIST_BAR_RIGHT = 576, LIST_BAR_HEIGHT = 15, LIST_BAR_DEPTH = 1;
constexpr int TODAY_FILL = 5, TODAY_COLOUR = 14;
constexpr int OTHER_FILL = 0, OTHER_COLOUR = 2;
constexpr int YEAR_RIGHT_X = 200;       // right-justified
constexpr int NAME_X = 203;             // left-justified
constexpr int TODAY_RIGHT_X = 481;      // "> wird heute <", right-justified
constexpr int WIRD_AM_RIGHT_X = 430;
constexpr int DAY_RIGHT_X = 455, DAY_POINT_RIGHT_X = 460;
constexpr int MONTH_RIGHT_X = 475, MONTH_POINT_RIGHT_X = 480;
constexpr int AGE_RIGHT_X = 520;
constexpr int JAHRE_X = 530;            // left-justified

// The countdown: y of its lines (the text pass of a shadowed style one pixel lower).
constexpr int TIMER_KEYWORD_Y = 11;
constexpr int TIMER_STATUS_Y = 29;      // "ist morgen", "ist heute", "war gestern"
constexpr int TIMER_PREFIX_Y = 27;      // "in", "vor"
constexpr int TIMER_COUNT_Y = 46;
constexpr int TIMER_SUFFIX_Y = 63;      // "Tagen"
constexpr int SHADOW_COLOUR = 0;
constexpr int SHADOW_SHIFT_X = 2, SHADOW_SHIFT_Y = 1;  // the shadow lies left of and above the text
constexpr int COUNT_BACKING_COLOUR = 0;  // behind a day count drawn twice

constexpr const char* TIMER_DIALOG_TEXT =
    "\nEINSTELLUNG des TIMERS"
    "\n=======================\n\n"
    "\nEs wird bei jedem Programm-Start der zeitliche Abstand in Tagen angezeigt."
    "\nWerden die Eingaben mit 'Enter' übergangen, wird der TIMER abgeschaltet.\n\n"
    "\n\n\n\tLetztes Zieldatum war der              ";
constexpr const char* TIMER_DATE_PROMPT = "\n\tNeues Zieldatum hier eingeben..........";
constexpr const char* TIMER_KEYWORD_PROMPT = "\nStichwort oder Anlass hier eingeben: ";
constexpr const char* TIMER_NOT_STORED = "\nDer TIMER bleibt unverändert. Weiter mit beliebiger Taste.";

bool missing(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
}

// One line of the list at row y.
void drawAnniversaryLine(plat::Surface& s, const AnniversaryLine& line, int y) {
    const AnniversaryEntry& e = line.entry;
    const bool today = line.today;
    s.setFillStyle(plat::FillPattern::Solid, today ? TODAY_FILL : OTHER_FILL);
    s.setColour(today ? TODAY_COLOUR : OTHER_COLOUR);
    s.bar3d(LIST_BAR_LEFT, y, LIST_BAR_RIGHT, y + LIST_BAR_HEIGHT, LIST_BAR_DEPTH, true);

    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_TOP);
    s.text(NAME_X, y, e.name);
    s.text(JAHRE_X, y, "Jahre.");
    s.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP);
    s.text(YEAR_RIGHT_X, y, std::to_string(e.year));
    if (today) {
        s.text(TODAY_RIGHT_X, y, "> wird heute <");
    } else {
        s.text(WIRD_AM_RIGHT_X, y, "wird am");
        s.text(DAY_RIGHT_X, y, std::to_string(e.day));
        s.text(DAY_POINT_RIGHT_X, y, ".");
        s.text(MONTH_RIGHT_X, y, std::to_string(e.month));
        s.text(MONTH_POINT_RIGHT_X, y, ".");
    }
    s.text(AGE_RIGHT_X, y, std::to_string(line.age));
}

// The list, one line per row from the top of the screen.
void drawAnniversaryList(plat::Surface& s, const std::vector<AnniversaryLine>& lines) {
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, LIST_FONT_SIZE);
    int y = LIST_FIRST_Y;
    for (const AnniversaryLine& line : lines) {
        drawAnniversaryLine(s, line, y);
        y += LIST_ROW_STEP;
    }
}

// The keyword and the status lines of one pass: status lines at xStatus, y shifted by dy.
void drawTimerPass(plat::Surface& s, const ClockState& st, int xKeyword, int xStatus, int dy, int colour,
                   bool countTwice) {
    s.setColour(colour);
    s.text(xKeyword, TIMER_KEYWORD_Y + dy, st.timer.keyword);
    const std::vector<std::string> status = timerStatus(st.timerDays);
    if (status.size() == 1) {
        s.text(xStatus, TIMER_STATUS_Y + dy, status[0]);
        return;
    }
    s.text(xStatus, TIMER_PREFIX_Y + dy, status[0]);
    if (countTwice) {
        s.setColour(COUNT_BACKING_COLOUR);
        s.text(xStatus, TIMER_COUNT_Y + dy, status[1]);
        s.setColour(colour);
        s.text(xStatus - 1, TIMER_COUNT_Y + dy - 1, status[1]);
    } else {
        s.text(xStatus, TIMER_COUNT_Y + dy, status[1]);
    }
    s.text(xStatus, TIMER_SUFFIX_Y + dy, status[2]);
}

}  // namespace

std::vector<AnniversaryEntry> readAnniversaries(const std::string& path) {
    std::vector<AnniversaryEntry> entries;
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(path);
    if (!lines) {
        // Only a file that is not there is created: an unreadable one must not be replaced.
        if (missing(path)) plat::writeTextFileAtomic(path, "");
        return entries;
    }
    return parseAnniversaryList(*lines);
}

int anniversaryAge(int entryYear, int viewedYear) {
    int age = viewedYear - entryYear;
    if (entryYear <= 0 && viewedYear > 0) --age;
    if (viewedYear <= 0 && entryYear > 0) --age;
    return age;
}

std::vector<AnniversaryLine> anniversaryList(const std::vector<AnniversaryEntry>& entries, const CalendarDate& d) {
    std::vector<AnniversaryLine> lines;
    const double first = mjdFromDate(d, 0.0);
    for (int k = 0; k < ANNIVERSARY_DAYS; ++k) {
        const CalendarDate day = dateFromMjd(first + k).date;
        for (const AnniversaryEntry& e : entries) {
            if (e.day != day.day || e.month != day.month) continue;
            lines.push_back({e, k, day.year, anniversaryAge(e.year, day.year), k == 0});
        }
    }
    return lines;
}

void anniversaryScan(ClockState& st, plat::Pc& pc, bool listMode) {
    const std::vector<AnniversaryEntry> entries = readAnniversaries(ANNIVERSARY_FILE);
    const CalendarDate& d = st.displayDate;
    if (listMode) {
        drawAnniversaryList(pc.surface(), anniversaryList(entries, d));
        pc.console().getWholeKey();
    } else {
        for (const AnniversaryEntry& e : entries)
            if (e.day == d.day && e.month == d.month) st.anniversaryToday = 1;
    }
    st.lastKey = 0;
}

void timerDialog(ClockState& st, plat::Pc& pc) {
    plat::Console& con = pc.console();
    TimerRecord rec = st.timer;
    // The last target is the file's, also when the timer has not been read in this run.
    if (const auto lines = plat::readTextLines(TIMER_FILE)) applyTimerLines(*lines, rec);

    const bool stored = !missing(TIMER_FILE);
    con.gotoXY(1, 1);
    con.print(TIMER_DIALOG_TEXT + dateText(rec.day, rec.month, rec.year));
    rec.year = 0;  // stays 0, the timer off, unless a whole date is typed
    con.print(TIMER_DATE_PROMPT);
    const std::optional<std::string> date = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    std::optional<std::string> keyword;
    if (date) {
        plat::scanDate(*date, rec.day, rec.month, rec.year);
        con.print(TIMER_KEYWORD_PROMPT);
        keyword = con.readLineOrEsc(TIMER_KEYWORD_CHARS);
    }
    // Esc keeps the timer as it is; without a timer file that is the timer off, stored so
    // that the question does not come again.
    if (!keyword && stored) return;
    if (keyword) {
        rec.keyword = *keyword;
    } else {
        rec = st.timer;
        rec.year = 0;
    }

    std::string error;
    if (plat::writeTextFileAtomic(TIMER_FILE, timerFileText(rec), &error)) {
        st.timerFileFailed = 0;
        st.timer = rec;
    } else {
        st.timerFileFailed = 1;
        con.printWrapped("\n\n" + error + TIMER_NOT_STORED);
        con.getWholeKey();
    }
}

bool askForMissingTimer(ClockState& st, plat::Pc& pc) {
    if (!missing(TIMER_FILE) || st.timerFileFailed) return false;
    pc.console().clear();
    timerDialog(st, pc);
    return true;
}

bool readTimer(ClockState& st) {
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(TIMER_FILE);
    if (!lines) return false;
    applyTimerLines(*lines, st.timer);
    if (st.timer.year == 0) return false;
    st.timerDays = std::floor(mjdFromDate(st.timer.day, st.timer.month, st.timer.year, 0.0) -
                              mjdFromDate(st.displayDate, 0.0));
    return true;
}

std::vector<std::string> timerStatus(double days) {
    if (days == 1.0) return {"ist morgen"};
    if (days == 0.0) return {"ist heute"};
    if (days == -1.0) return {"war gestern"};
    char count[32];
    std::snprintf(count, sizeof count, "%.0f", std::fabs(days));
    return {days > 1.0 ? "in" : "vor", count, "Tagen"};
}

void timerDisplay(const ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    const TimerStyle& style = prof.timer;
    plat::Surface& s = pc.surface();
    s.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, style.fontSize);
    const int x = static_cast<int>(st.screenMaxX);
    if (style.shadowPass) {
        drawTimerPass(s, st, x - SHADOW_SHIFT_X, x - SHADOW_SHIFT_X - style.statusXInset, 0, SHADOW_COLOUR, false);
        drawTimerPass(s, st, x, x - style.statusXInset, SHADOW_SHIFT_Y, style.colour, style.countTwice);
    } else {
        drawTimerPass(s, st, x, x - style.statusXInset, 0, style.colour, style.countTwice);
    }
}

}  // namespace ziru
