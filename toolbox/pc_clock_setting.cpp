// Setting the PC clock: the typed value checked and written in the form the setting command
// takes, so only digits and separators reach its argument vector.
#include "toolbox/pc_clock_setting.h"

#include <cstdio>
#include <vector>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/pc_clock.h"
#include "platform/programs.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

// Runs one dialogue for both time and date: setClock shows the current value, asks until the input
// is valid or blank, and passes the normalised text to an external command as its last argument.
// What differs between the two sits in the ClockScreen tables, whose function pointers pick the
// display and the check. Both checks split the input with digitGroups and then test the ranges
// themselves. A failing command is reported with a message and a key before control goes back to
// the caller.
constexpr size_t TYPED_CHARS = 16;

// Groups of digits between single separators from `separators`; nullopt on anything else or
// when a group is longer than maxDigits.
std::optional<std::vector<int>> digitGroups(std::string_view s, std::string_view separators, size_t maxDigits) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    std::vector<int> groups;
    size_t digits = 0;
    int value = 0;
    for (const char c : s) {
        if (c >= '0' && c <= '9') {
            // The limit also keeps value small: with at most 4 digits it cannot pass 9999, so the
            // int does not overflow.
            if (++digits > maxDigits) return std::nullopt;
            value = value * 10 + (c - '0');
        } else if (separators.find(c) != std::string_view::npos && digits > 0) {
            // Requiring digits before a separator turns down a leading or doubled one, such as
            // ":15" or "15::20".
            groups.push_back(value);
            digits = 0;
            value = 0;
        } else {
            return std::nullopt;
        }
    }
    // Catches blank input and a separator at the end ("15:"). A returned vector therefore has at
    // least one group, which lets normalisedTime read the first without a check.
    if (digits == 0) return std::nullopt;
    groups.push_back(value);
    return groups;
}

constexpr const char* TIME_LAYOUT = "%02d:%02d:%02d";

// Three numbers in a printf layout.
std::string formatted(const char* layout, int a, int b, int c) {
    char buf[40];
    std::snprintf(buf, sizeof buf, layout, a, b, c);
    return buf;
}

std::string timeText(const plat::PcDateTime& t) { return formatted(TIME_LAYOUT, t.hour, t.minute, t.second); }

std::string dateText(const plat::PcDateTime& t) { return formatted("%02d.%02d.%04d", t.day, t.month, t.year); }

struct ClockScreen {
    int clearColour;
    const char* intro;  // colour 3
    const char* hint;   // colour 12; may be empty
    const char* current;
    std::string (*currentText)(const plat::PcDateTime&);
    const char* prompt;
    const char* invalid;
    std::optional<std::string> (*normalised)(std::string_view);
    // A date alone would set the clock to midnight: the time of day goes with it.
    bool withTimeOfDay;
};

constexpr ClockScreen TIME_SCREEN = {
    10,
    "Neue Zeit eingeben und ... [Enter]\noder einfach mit [Enter] übergehen\n\n",
    "Man kann auch im 24-Stunden-Format eingeben,\nz.B. 15:25 oder 23:11:02 oder 17:01:00\n\n",
    "Aktuelle Uhrzeit: ",
    timeText,
    "Neue Uhrzeit: ",
    "Ungültige Uhrzeit\n",
    normalisedTime,
    false,
};

constexpr ClockScreen DATE_SCREEN = {
    14,
    "Neues Datum eingeben und ..[Enter]\noder einfach mit [Enter] übergehen\n\n",
    "",
    "Aktuelles Datum: ",
    dateText,
    "Neues Datum (TT.MM.JJJJ): ",
    "Ungültiges Datum\n",
    normalisedDate,
    true,
};

void setClock(plat::Pc& pc, const ClockScreen& screen) {
    plat::Console& con = pc.console();
    con.textColour(screen.clearColour);
    con.clear();
    con.textColour(3);
    con.print(screen.intro);
    con.textColour(12);
    con.print(screen.hint);
    con.textColour(7);
    con.print(screen.current);
    con.print(screen.currentText(pc.clock().now()));
    con.print("\n");
    std::optional<std::string> value;
    for (;;) {
        con.print(screen.prompt);
        const std::string typed = con.readLine(TYPED_CHARS);
        // Blank input, including just [Enter], leaves the clock alone.
        if (typed.find_first_not_of(' ') == std::string::npos) return;
        value = screen.normalised(typed);
        if (value) break;
        con.print(screen.invalid);
    }
    const std::string command = pc.setting(SET_CLOCK_SETTING, DEFAULT_SET_CLOCK);
    std::vector<std::string> argv = plat::splitWords(command);
    // Stays negative when the setting holds no words, so an empty command gets the same message as
    // one that was not found.
    int status = -1;
    if (!argv.empty()) {
        // One argument even with the blank inside it. The time of day is read only now, after the
        // typing, so the wait at the prompt does not set the clock back.
        argv.push_back(screen.withTimeOfDay ? *value + " " + timeText(pc.clock().now()) : *value);
        status = plat::runProgram(argv);
    }
    if (status < 0) {
        messageAndKey(con, "Der Befehl \"" + command + "\" zum Stellen der Uhr wurde nicht gefunden (" +
                               SET_CLOCK_SETTING + ").");
    } else if (status != 0) {
        messageAndKey(con, "Die Uhr des PCs wurde nicht gestellt: \"" + command + "\" ist mit Status " +
                               std::to_string(status) +
                               " beendet worden.\n Vermutlich fehlt die Berechtigung dazu, oder die Uhr wird "
                               "automatisch gestellt.");
    }
}

}  // namespace

std::optional<std::string> normalisedTime(std::string_view typed) {
    const std::optional<std::vector<int>> g = digitGroups(typed, ":", 2);
    if (!g || g->size() > 3) return std::nullopt;
    // Groups left out count as 0: "7" becomes 07:00:00 and "15:25" becomes 15:25:00.
    const int h = (*g)[0], m = g->size() > 1 ? (*g)[1] : 0, s = g->size() > 2 ? (*g)[2] : 0;
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return formatted(TIME_LAYOUT, h, m, s);
}

std::optional<std::string> normalisedDate(std::string_view typed) {
    const std::optional<std::vector<int>> g = digitGroups(typed, ".-/", 4);
    if (!g || g->size() != 3) return std::nullopt;
    const int d = (*g)[0], m = (*g)[1];
    int y = (*g)[2];
    // Counted in the text because the number has lost its leading zeros: "05" and "5" are both 5.
    // In "1.2.85" the last digit is at index 5 and the last separator at 3, which gives 2. The
    // three groups found above guarantee a separator.
    const size_t yearDigits = typed.find_last_not_of(' ') - typed.find_last_of(".-/");
    if (yearDigits == 2) {
        // Two digits from 80 up belong to the 1900s, the rest to the 2000s: 85 becomes 1985, 79
        // becomes 2079.
        y += y >= 80 ? 1900 : 2000;
    } else if (yearDigits != 4) {
        return std::nullopt;
    }
    // The month is checked before daysInMonth is asked about it, so that call only sees 1 to 12.
    if (y < FIRST_YEAR || y > LAST_YEAR || m < 1 || m > 12 || d < 1 || d > plat::daysInMonth(y, m)) return std::nullopt;
    // The order turns round from day first to year first: "1.2.2024" becomes 2024-02-01.
    return formatted("%04d-%02d-%02d", y, m, d);
}

void setPcTime(plat::Pc& pc) { setClock(pc, TIME_SCREEN); }

void setPcDate(plat::Pc& pc) { setClock(pc, DATE_SCREEN); }

}  // namespace toolbox
