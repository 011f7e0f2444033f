// The date, coordinates, time-of-day, day-step and period dialogs.
#include "core/dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/astro/time_angle.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/scan.h"

namespace ziru {

namespace {

constexpr double HOURS_PER_DAY = 24.0;
// Minutes are divided by 59.5, not 60: the hour then lies a little above the typed minute, so
// the dial's truncation to whole minutes shows the minute typed.
constexpr double MINUTES_PER_HOUR_TYPED = 59.5;
// Turns a day count into years of the seasons: 1000 days give 1000 / 365.2422 = 2.74.
constexpr double TROPICAL_YEAR_DAYS = 365.2422;
constexpr double DAYS_PER_WEEK = 7.0;
constexpr double NOON = 0.5;  // of a day number, so that the date conversion lands inside the day

constexpr int DAY_STEP_FONT_SIZE = 5;
constexpr int DAY_STEP_TEXT_COLOUR = 15;
constexpr int DAY_STEP_BAR_COLOUR = 4;

constexpr const char* DATE_TITLE = "\nEingabe eines beliebigen Datums\n";
constexpr size_t DATE_RULE_WIDTH = 79;  // underscores under the title
constexpr const char* DATE_CURRENT = "\n\n\n\tMomentanes Datum ist der               ";
constexpr const char* DATE_PROMPT = "\n\tNeues Datum hier eingeben:.............";
constexpr const char* DATE_ZONE_NOTE =
    "\n\n\n\tEs gilt die normale Zeitzone, evt.mit Sommerzeit, laut Ortsdatei."
    "\n\n\n\t\t\t\tWeiter mit [ENTER]";
constexpr const char* DATE_LOCAL_TIME_NOTE = "\n\n\n\tEs gilt Ortszeit - - - Weiter mit [ENTER]";

constexpr const char* PLACE_TITLE =
    " EINSTELLUNG  BELIEBIGER  KOORDINATEN  -  BELIEBIGER ORTE"
    "\n ========================================================\n"
    "\n Diese Option erfordert geographische Koordinaten in Grad- nicht Minutenangabe,"
    "\n sowie die Zeitzone, s.a. Information <i>. - Liegen diese Daten vor ? - [j/n] ";
constexpr int PLACE_FORM_ROW = 9;
constexpr const char* PLACE_NAME_PROMPT = "\n\tBeobachtungsort:  Name ";
constexpr const char* ZONE_JANUARY_PROMPT = "\n\tZeitzone im Januar( z.B. Mitteleuropa = 1   ... ";
constexpr const char* ZONE_JUNE_PROMPT = "\n\tZeitzone im Juni ( z.B. Mitteleuropa = 2    ... ";
constexpr const char* PLACE_REFUSED = "\n\nAngaben sind unrealistisch!";

constexpr int TIME_FORM_COLUMN = 9, TIME_FORM_ROW = 5;
constexpr const char* TIME_PROMPT =
    "\n\tEingabe einer anderen Tageszeit im Format            hh:mm "
    "\n\tStunde und Minute bitte hier eingeben :           -> ";

constexpr const char* PLUS_QUESTION = "plus wie viele Tage = ?";
constexpr const char* MINUS_QUESTION = "minus wie viele Tage = ?";

constexpr const char* PERIOD_TITLE = "\nZeitraumberechnung\n_____________________\n";
constexpr const char* PERIOD_START = "\n\n\n\t    Ausgangsdatum   :   ";
constexpr const char* PERIOD_PROMPT = "\n\t    Vergleichsdatum :   ";
constexpr const char* PERIOD_RULE = "\n\t\t\t\t==========";
constexpr const char* PERIOD_APROPOS =
    "\n\n\n\n Apropos:"
    "\n ========"
    "\n\n Laut Psalmen 90;10 dauert ein Menschenleben 70-80 Jahre."
    "\n Erstaunlich, wenn man bedenkt, dass das schon vor einigen"
    "\n tausend Jahren galt. - Dazu ein paar interessante Zahlen:"
    "\n 70 Jahre sind 10 x 365,25 Wochen."
    "\n Ein Jahr dauert 365,25 Tage.";

// German users write a decimal comma: the coordinates take it for the point.
std::string withDecimalPoint(std::string typed) {
    // Each comma is replaced, so "13,4" becomes "13.4"; text that already has a point passes
    // unchanged.
    for (char& c : typed) {
        if (c == ',') c = '.';
    }
    return typed;
}

// Name, longitude, latitude and (from 1919) the zones into typed; false after Esc.
bool readTypedPlace(plat::Console& con, const ModuleProfile& prof, const CalendarDate& date, Place& typed) {
    // The answers go into typed one at a time, so an Esc halfway leaves it partly filled. That is
    // harmless only because the caller passes a working copy and gives up on false.
    con.gotoXY(1, PLACE_FORM_ROW);
    con.print(PLACE_NAME_PROMPT);
    const std::optional<std::string> name = con.readLineOrEsc(TYPED_NAME_CHARS);
    if (!name) return false;
    plat::LineScanner(*name).word(typed.name, TYPED_NAME_CHARS);
    con.print(prof.dialogs.longitudePrompt);
    const std::optional<std::string> longitude = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!longitude) return false;
    plat::LineScanner(withDecimalPoint(*longitude)).real(typed.longitude);
    con.print(prof.dialogs.latitudePrompt);
    const std::optional<std::string> latitude = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!latitude) return false;
    plat::LineScanner(withDecimalPoint(*latitude)).real(typed.latitude);
    // Without time zones the form ends here, and typed keeps the zone values it came in with.
    if (!hasTimeZones(date)) return true;
    con.print(ZONE_JANUARY_PROMPT);
    const std::optional<std::string> january = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!january) return false;
    plat::LineScanner(*january).integer(typed.zoneJanuary);
    con.print(ZONE_JUNE_PROMPT);
    const std::optional<std::string> june = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!june) return false;
    plat::LineScanner(*june).integer(typed.zoneJune);
    return true;
}

// One value in a printf layout.
std::string formatted(const char* layout, double value) {
    // The layout must hold exactly one floating-point conversion. snprintf cuts a longer result
    // off at 63 characters instead of writing past the buffer.
    char buf[64];
    std::snprintf(buf, sizeof buf, layout, value);
    return buf;
}

}  // namespace

// The dialogs print through the console while the dial is drawn on the surface, so both are
// emptied before a full-screen form.
void clearDialogScreen(plat::Pc& pc) {
    pc.surface().clear();
    pc.console().clear();
}

// Day and month are padded with zeros and the year with blanks to four places: 7, 3, 850 gives
// "07.03. 850". Three full-range 32-bit ints with their two points need 35 characters, so the
// buffer holds them all.
std::string dateText(int day, int month, int year) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02i.%02i.%4i", day, month, year);
    return buf;
}

bool dateDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    plat::Console& con = pc.console();
    CalendarDate& d = st.displayDate;
    // This has to be a copy: d refers to the live display date, which the scan below overwrites,
    // also with years that are then refused. Esc on a later round must still get back to the first
    // date.
    const CalendarDate before = d;
    // Cleared before the first prompt, so the request counts as served after Esc too.
    st.pendingDateEntry = 0;
    do {
        clearDialogScreen(pc);
        con.print(DATE_TITLE);
        con.print(std::string(DATE_RULE_WIDTH, '_') + "\n");
        con.print(DATE_CURRENT + dateText(d.day, d.month, d.year));
        con.print(DATE_PROMPT);
        const std::optional<std::string> typed = con.readLineOrEsc(NUMBER_INPUT_CHARS);
        if (!typed) {
            d = before;
            return false;
        }
        plat::scanDate(*typed, d.day, d.month, d.year);
    } while (std::abs(d.year) > MAX_ENTRY_YEAR);
    if (prof.dialogs.dateZoneNote) {
        // d is already the new date here, so the note fits the date typed and not the one shown
        // before.
        con.print(hasTimeZones(d) ? DATE_ZONE_NOTE : DATE_LOCAL_TIME_NOTE);
        con.getWholeKey();
    }
    return true;
}

// Each round asks the question, reads the form and tests it. A refused entry leads back to the
// question; any answer but 'j', an Esc in the form or an accepted place ends the loop.
void coordinatesDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    plat::Console& con = pc.console();
    // Typed values collect here and reach the place only once they pass the range check, so
    // that declining after a refused entry leaves the place as it was.
    Place typed = st.place;
    for (;;) {
        clearDialogScreen(pc);
        con.print(PLACE_TITLE);
        const int answer = con.getKeyEcho();
        // An extended key arrives as two codes. The second is taken out here, or it would be read
        // as the next answer.
        if (answer == plat::KEY_EXTENDED) con.getKey();
        if (answer != 'j') break;
        if (!readTypedPlace(con, prof, st.displayDate, typed)) break;
        if (placeAccepted(typed)) {
            // The typed place is the place now, with its own zones, also after a list place.
            st.place = typed;
            st.listPlaceActive = 0;
            break;
        }
        con.print(PLACE_REFUSED);
        // The next round clears the screen, so the refusal has to wait for a key to be readable.
        con.getWholeKey();
    }
    // Every way out of the loop is a break that ends up here, so the request is cleared whether or
    // not a place was accepted.
    st.pendingPlaceEntry = 0;
}

// Sets st.clockTime to the typed time in hours, from 0 up to but not including 24. Esc returns
// before that and leaves clockTime alone.
void timeOfDayDialog(ClockState& st, plat::Pc& pc) {
    plat::Console& con = pc.console();
    clearDialogScreen(pc);
    con.gotoXY(TIME_FORM_COLUMN, TIME_FORM_ROW);
    con.print(TIME_PROMPT);
    // Starting values for the scan: the current hour, and the full hour for an entry without
    // minutes.
    int16_t hour = st.currentHour;
    int16_t minute = 0;
    const std::optional<std::string> typed = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!typed) {
        st.fixedTimeMode = 0;   // no time typed: the clock runs on
        return;
    }
    plat::LineScanner in(*typed);
    // The chain stops at the first part that fails, so minutes are read only after an hour and a
    // separator. The separator may be any character: "14.30" works like "14:30" and gives 14 + 30
    // / 59.5 = 14.504, which truncates to 30 minutes.
    in.decimal(hour) && in.anyChar() && in.decimal(minute);
    // At most about 1400 turns for the extremes of the 16-bit fields.
    auto t = static_cast<float>(hour + minute / MINUTES_PER_HOUR_TYPED);
    while (t >= HOURS_PER_DAY) t -= static_cast<float>(HOURS_PER_DAY);
    while (t < 0.0f) t += static_cast<float>(HOURS_PER_DAY);
    // The loops above have wrapped the value by whole days: 25:00 is stored as 1.0 and an hour of
    // -1 as 23.0.
    st.clockTime = t;
}

// Steps by day number, so month lengths and leap years are left to the date conversion. Gives
// nullopt when the result falls outside the years -MAX_ENTRY_YEAR to MAX_ENTRY_YEAR.
std::optional<CalendarDate> steppedDate(const CalendarDate& from, int64_t days) {
    static const double firstDay = mjdFromDate(1, 1, -MAX_ENTRY_YEAR, 0.0);
    static const double dayAfterLast = mjdFromDate(1, 1, MAX_ENTRY_YEAR + 1, 0.0);
    const double target = mjdFromDate(from, 0.0) + static_cast<double>(days) + NOON;
    // The upper limit is the first day that no longer counts. With the half day added, 31 December
    // of the last year lies 0.5 below it and passes, while the next day lies 0.5 above and is
    // refused.
    if (target < firstDay || target >= dayAfterLast) return std::nullopt;
    return dateFromMjd(target).date;
}

// Esc gives Unchanged. A step above MAX_DAY_STEP or a target outside the date range gives Restart
// with the display date untouched; only Recompute means the date has moved.
DayStepOutcome dayStepDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof, bool forward) {
    const DayStepPrompt& p = forward ? prof.dialogs.plusPrompt : prof.dialogs.minusPrompt;
    plat::Surface& s = pc.surface();
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, DAY_STEP_FONT_SIZE);
    s.setColour(DAY_STEP_TEXT_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, DAY_STEP_BAR_COLOUR);
    // The bar goes down before the question, which it would otherwise cover. Nothing else is
    // cleared, so the rest of the picture stays.
    s.bar(p.barLeft, p.barTop, p.barRight, p.barBottom);
    s.text(p.textX, p.textY, forward ? PLUS_QUESTION : MINUS_QUESTION);

    plat::Console& con = pc.console();
    // The bar and text are placed in pixels, the input in character cells. Both sets come from the
    // profile and have to be changed together.
    con.gotoXY(p.cursorColumn, p.cursorRow);
    const std::optional<std::string> typed = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!typed) return DayStepOutcome::Unchanged;
    plat::LineScanner(*typed).decimal(st.dayStep);
    if (st.dayStep > MAX_DAY_STEP) return DayStepOutcome::Restart;
    // Widened to 64 bits before the sign changes, so that negating cannot overflow a narrower
    // field.
    const int64_t days = forward ? int64_t{st.dayStep} : -int64_t{st.dayStep};
    const std::optional<CalendarDate> date = steppedDate(st.displayDate, days);
    if (!date) return DayStepOutcome::Restart;
    st.displayDate = *date;
    return DayStepOutcome::Recompute;
}

// Only shows a result: st.displayDate is read and never written, and Esc leaves without
// calculating.
void periodDialog(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    plat::Console& con = pc.console();
    const CalendarDate& from = st.displayDate;
    clearDialogScreen(pc);
    con.print(PERIOD_TITLE);
    con.print(PERIOD_START + dateText(from.day, from.month, from.year));
    con.print(PERIOD_PROMPT);
    // A copy, so the scan writes the comparison date here and not into the display date.
    CalendarDate other = from;
    const std::optional<std::string> typed = con.readLineOrEsc(NUMBER_INPUT_CHARS);
    if (!typed) return;
    plat::scanDate(*typed, other.day, other.month, other.year);

    // Counted from the day number of the date shown as the start, so whole days.
    const double days = std::fabs(mjdFromDate(other, 0.0) - mjdFromDate(from, 0.0));
    con.print(PERIOD_RULE);
    con.print(formatted("\n\t    Tage            :   %.0f", days));
    // 1000 days show as 142.86 weeks.
    if (prof.dialogs.periodExtras) con.print(formatted("\n\t    Wochen          :   %.2f", days / DAYS_PER_WEEK));
    con.print(formatted("\n\t    tropische Jahre :   %.2f", days / TROPICAL_YEAR_DAYS));
    if (prof.dialogs.periodExtras) con.print(PERIOD_APROPOS);
    // Holds the figures on the screen until a key is pressed, before control goes back to the
    // caller.
    con.getWholeKey();
}

}  // namespace ziru
