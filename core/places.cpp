// The settings file, the place list, the selection by number and the first run.
#include "core/places.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

// The selection page (pixels, palette numbers, stroked font sizes).
constexpr int LIST_COLOUR = 3;
constexpr int LIST_FONT_SIZE = 4;
constexpr int LIST_FIRST_X = 25;       // x of the first column's numbers (right end)
constexpr int LIST_COLUMN_STEP = 130;
constexpr int LIST_ROW_STEP = 15;
constexpr int LIST_FIRST_ROW = 2;      // the first entry's baseline is at 2 * 15
constexpr int LIST_NAME_GAP = 5;       // from the number's right end to the name
constexpr int PROMPT_COLOUR = 12;
constexpr int PROMPT_FONT_SIZE = 5;
constexpr int PROMPT_X = 30, PROMPT_Y = 10, PROMPT_RULE_Y = 15;
constexpr const char* PROMPT_TEXT = "Einen Ort auswählen, dessen Nummer eingeben und mit <Enter> bestätigen.";
constexpr size_t SELECTION_INPUT_CHARS = 10;
constexpr const char* PLACE_LIST_MISSING = "Die Orts-Datei fehlt.";

// The first-run message boxes.
constexpr int WELCOME_COLOUR = 14;
constexpr int WELCOME_FONT_SIZE = 6;
constexpr int WELCOME_X = 320;
constexpr int WELCOME_LINE_STEP = 20;
constexpr int WELCOME_DEPTH = 1;
constexpr plat::Rect WELCOME_BEFORE_BAR{40, 230, 600, 300};
constexpr int WELCOME_BEFORE_FIRST_Y = 240;
constexpr std::array<const char*, 3> WELCOME_BEFORE_LINES{
    "Aus der folgenden Liste muss nun der Wohnort oder",
    "ein benachbarter Ort ausgesucht werden.",
    "Weiter mit beliebiger Taste.",
};
constexpr plat::Rect WELCOME_AFTER_BAR{30, 210, 610, 320};
constexpr int WELCOME_AFTER_FIRST_Y = 220;
constexpr std::array<const char*, 3> WELCOME_AFTER_LINES{
    "Herzlichen Glückwunsch !",
    "Die Installation wurde erfolgreich abgeschlossen.",
    "Die Bedienung des Programms erfolgt über die Tastatur.",
};

constexpr int MESSAGE_COLOUR = 12;
constexpr int FIRST_RUN_FAILED = 1;  // exit status when the home place cannot be stored

bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads numbers from a line the way the C conversions do: white space is skipped before a
// number, a conversion that fails consumes nothing.
class LineScanner {
public:
    explicit LineScanner(std::string_view s) : s_(s) {}

    // "%f" restricted to decimal notation: [sign] digits [. digits] [e [sign] digits].
    std::optional<float> decimalFloat() {
        skipSpace();
        size_t p = pos_;
        const bool negative = p < s_.size() && s_[p] == '-';
        if (p < s_.size() && (s_[p] == '-' || s_[p] == '+')) ++p;
        const size_t numberStart = p;
        const size_t intDigits = digitsFrom(p);
        p += intDigits;
        size_t fracDigits = 0;
        if (p < s_.size() && s_[p] == '.') {
            fracDigits = digitsFrom(p + 1);
            if (intDigits > 0 || fracDigits > 0) p += 1 + fracDigits;
        }
        if (intDigits == 0 && fracDigits == 0) return std::nullopt;
        if (p < s_.size() && (s_[p] == 'e' || s_[p] == 'E')) {
            size_t q = p + 1;
            if (q < s_.size() && (s_[q] == '-' || s_[q] == '+')) ++q;
            const size_t expDigits = digitsFrom(q);
            if (expDigits > 0) p = q + expDigits;
        }
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(s_.data() + numberStart, s_.data() + p, value);
        if (ec != std::errc() || end != s_.data() + p) return std::nullopt;
        pos_ = p;
        return negative ? -value : value;
    }

    // "%d": [sign] decimal digits; the value clamped to the long long range.
    std::optional<long long> decimalInt() {
        skipSpace();
        size_t p = pos_;
        const bool negative = p < s_.size() && s_[p] == '-';
        if (p < s_.size() && (s_[p] == '-' || s_[p] == '+')) ++p;
        const size_t digits = digitsFrom(p);
        if (digits == 0) return std::nullopt;
        pos_ = p + digits;
        return accumulate(p, digits, 10, negative);
    }

    // "%i": like "%d", but 0x starts a hexadecimal and a leading 0 an octal number.
    std::optional<long long> cInt() {
        skipSpace();
        size_t p = pos_;
        const bool negative = p < s_.size() && s_[p] == '-';
        if (p < s_.size() && (s_[p] == '-' || s_[p] == '+')) ++p;
        if (p < s_.size() && s_[p] == '0') {
            if (p + 2 < s_.size() && (s_[p + 1] == 'x' || s_[p + 1] == 'X') && hexValue(s_[p + 2]) >= 0) {
                size_t n = 0;
                while (p + 2 + n < s_.size() && hexValue(s_[p + 2 + n]) >= 0) ++n;
                pos_ = p + 2 + n;
                return accumulate(p + 2, n, 16, negative);
            }
            size_t n = 0;
            while (p + n < s_.size() && s_[p + n] >= '0' && s_[p + n] <= '7') ++n;
            pos_ = p + n;
            return accumulate(p, n, 8, negative);
        }
        const size_t digits = digitsFrom(p);
        if (digits == 0) return std::nullopt;
        pos_ = p + digits;
        return accumulate(p, digits, 10, negative);
    }

    // "%c": any one character, blanks included.
    bool anyChar() {
        if (pos_ >= s_.size()) return false;
        ++pos_;
        return true;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && isCSpace(s_[pos_])) ++pos_;
    }

    size_t digitsFrom(size_t p) const {
        size_t n = 0;
        while (p + n < s_.size() && isDigit(s_[p + n])) ++n;
        return n;
    }

    static int hexValue(char c) {
        if (isDigit(c)) return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    long long accumulate(size_t p, size_t n, int base, bool negative) const {
        constexpr long long LIMIT = std::numeric_limits<long long>::max();
        long long value = 0;
        for (size_t k = 0; k < n; ++k) {
            const int d = hexValue(s_[p + k]);
            if (value > (LIMIT - d) / base) return negative ? std::numeric_limits<long long>::min() : LIMIT;
            value = value * base + d;
        }
        return negative ? -value : value;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

std::optional<int16_t> toInt16(std::optional<long long> v) {
    if (!v || *v < INT16_MIN || *v > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(*v);
}

bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), isCSpace);
}

// A value line of ziru.dat: "decimal conversion", 0 when nothing converts.
float settingsFloat(const std::string& line) {
    return LineScanner(plat::cutChars(line, SETTINGS_VALUE_CHARS)).decimalFloat().value_or(0.0f);
}

int16_t settingsInt(const std::string& line) {
    return toInt16(LineScanner(plat::cutChars(line, SETTINGS_VALUE_CHARS)).decimalInt()).value_or(0);
}

// A key; an extended key's scan code is read with it, so it cannot reach the next input.
void waitForKey(plat::Console& con) {
    if (con.getKey() == plat::KEY_EXTENDED) con.getKey();
}

std::string workingDirectory() {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    return ec ? std::string("?") : dir.string();
}

void drawWelcomeBox(plat::Surface& s, const plat::Rect& bar, int firstY, const std::vector<const char*>& lines) {
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, WELCOME_FONT_SIZE);
    s.setColour(WELCOME_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, 0);
    s.bar3d(bar.left, bar.top, bar.right, bar.bottom, WELCOME_DEPTH, true);
    int y = firstY;
    for (const char* line : lines) {
        s.text(WELCOME_X, y, line);
        y += WELCOME_LINE_STEP;
    }
}

}  // namespace

std::optional<PlaceEntry> parsePlaceLine(std::string_view line) {
    if (isBlankLine(line)) return std::nullopt;
    PlaceEntry e;
    e.name = plat::cutChars(line, PLACE_NAME_CHARS);
    const std::string rest = plat::cutChars(line.substr(e.name.size()), PLACE_REST_CHARS);
    LineScanner scan(rest);
    if (const auto lon = scan.decimalFloat()) {
        e.longitude = *lon;
    } else {
        return e;
    }
    if (!scan.anyChar()) return e;
    if (const auto lat = scan.decimalFloat()) {
        e.latitude = *lat;
    } else {
        return e;
    }
    if (!scan.anyChar()) return e;
    if (const auto zone = toInt16(scan.decimalInt())) {
        e.zoneJanuary = *zone;
    } else {
        return e;
    }
    if (!scan.anyChar()) return e;
    if (const auto zone = toInt16(scan.decimalInt())) e.zoneJune = *zone;
    return e;
}

std::vector<PlaceEntry> parsePlaceList(const std::vector<std::string>& lines) {
    std::vector<PlaceEntry> entries;
    for (const std::string& line : lines) {
        if (auto e = parsePlaceLine(line)) entries.push_back(std::move(*e));
    }
    return entries;
}

std::optional<std::vector<PlaceEntry>> readPlaceList(const std::string& path) {
    const auto lines = plat::readTextLines(path);
    if (!lines) return std::nullopt;
    return parsePlaceList(*lines);
}

void applySettingsLines(const std::vector<std::string>& lines, Place& place) {
    size_t end = lines.size();
    while (end > 0 && isBlankLine(lines[end - 1])) --end;
    for (size_t i = 0; i < end;) {
        place.name = plat::cutChars(lines[i++], SETTINGS_NAME_CHARS);
        if (i < end) place.longitude = settingsFloat(lines[i++]);
        if (i < end) place.latitude = settingsFloat(lines[i++]);
        if (i < end) place.zoneJanuary = settingsInt(lines[i++]);
        if (i < end) place.zoneJune = settingsInt(lines[i++]);
    }
}

std::string settingsText(const std::string& name, float longitude, float latitude, int16_t zoneJanuary,
                         int16_t zoneJune) {
    char values[128];
    std::snprintf(values, sizeof values, "%f\n%f\n%i\n%i\n", static_cast<double>(longitude),
                  static_cast<double>(latitude), zoneJanuary, zoneJune);
    return name + "\n" + values;
}

bool readSettings(ClockState& st) {
    const auto lines = plat::readTextLines(SETTINGS_FILE);
    if (!lines) return false;
    applySettingsLines(*lines, st.place);
    return true;
}

bool writeSettings(const ClockState& st, plat::Pc& pc) {
    const std::string text =
        settingsText(st.place.name, st.place.longitude, st.place.latitude, st.listZoneJanuary, st.listZoneJune);
    std::string error;
    if (plat::writeTextFileAtomic(SETTINGS_FILE, text, &error)) return true;

    plat::Console& con = pc.console();
    const int colour = con.textColourValue();
    con.clear();
    con.textColour(MESSAGE_COLOUR);
    con.print("\n Der Ort wurde nicht gespeichert.\n\n " + error + "\n Arbeitsverzeichnis: " + workingDirectory() +
              "\n\n Weiter mit beliebiger Taste.");
    waitForKey(con);
    con.textColour(colour);
    return false;
}

int nextPlacePage(int page, size_t entryCount) {
    const int next = page + 1;
    // The list reader counts one read past the last entry, hence entryCount + 1.
    return static_cast<size_t>(PLACES_PER_PAGE) * static_cast<size_t>(next) > entryCount + 1 ? 0 : next;
}

void drawPlacePage(plat::Surface& s, const std::vector<PlaceEntry>& entries, int page, int screenMaxX) {
    s.clear();
    s.setColour(LIST_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, LIST_FONT_SIZE);
    const size_t first = static_cast<size_t>(page) * PLACES_PER_PAGE;
    const size_t last = std::min(entries.size(), first + PLACES_PER_PAGE);
    for (size_t i = first; i < last; ++i) {
        const int k = static_cast<int>(i - first);
        const int x = LIST_FIRST_X + LIST_COLUMN_STEP * (k / PLACES_PER_COLUMN);
        const int y = LIST_ROW_STEP * (LIST_FIRST_ROW + k % PLACES_PER_COLUMN);
        s.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
        s.text(x, y, std::to_string(i + 1));
        s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
        s.text(x + LIST_NAME_GAP, y, entries[i].name);
    }
    s.setColour(PROMPT_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, PROMPT_FONT_SIZE);
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.text(PROMPT_X, PROMPT_Y, PROMPT_TEXT);
    s.line(0, PROMPT_RULE_Y, screenMaxX, PROMPT_RULE_Y);
}

long parseSelection(std::string_view typed) {
    const auto v = LineScanner(typed).cInt();
    if (!v) return 0;
    return static_cast<long>(std::clamp<long long>(*v, LONG_MIN, LONG_MAX));
}

void placeListDialog(ClockState& st, plat::Pc& pc) {
    st.listPlaceActive = 1;
    plat::Surface& s = pc.surface();
    plat::Console& con = pc.console();
    s.clear();
    int page = 0;
    int shownPage = 0;
    long selection = 0;
    for (;;) {
        const auto entries = readPlaceList(PLACE_LIST_FILE);
        if (!entries) {
            con.gotoXY(1, 1);
            con.print(PLACE_LIST_MISSING);
            waitForKey(con);
            pc.exit(0);
        }
        if (selection != 0) {
            if (selection >= 1 && static_cast<unsigned long>(selection) <= entries->size()) {
                const PlaceEntry& e = (*entries)[static_cast<size_t>(selection - 1)];
                st.place.name = e.name;
                st.place.longitude = e.longitude;
                st.place.latitude = e.latitude;
                st.listZoneJanuary = e.zoneJanuary;
                st.listZoneJune = e.zoneJune;
                return;
            }
            page = shownPage;  // no such entry: ask again on the page it was typed on
        }
        drawPlacePage(s, *entries, page, static_cast<int>(st.screenMaxX));
        shownPage = page;
        page = nextPlacePage(page, entries->size());
        con.gotoXY(1, 1);
        selection = parseSelection(con.readLine(SELECTION_INPUT_CHARS));
    }
}

void firstRunWelcome(plat::Pc& pc, const ModuleProfile& prof, int part) {
    if (part == 1) {
        drawWelcomeBox(pc.surface(), WELCOME_BEFORE_BAR, WELCOME_BEFORE_FIRST_Y,
                       {WELCOME_BEFORE_LINES.begin(), WELCOME_BEFORE_LINES.end()});
        return;
    }
    std::vector<const char*> lines(WELCOME_AFTER_LINES.begin(), WELCOME_AFTER_LINES.end());
    lines.insert(lines.end(), std::begin(prof.firstRunLines), std::end(prof.firstRunLines));
    drawWelcomeBox(pc.surface(), WELCOME_AFTER_BAR, WELCOME_AFTER_FIRST_Y, lines);
}

void firstRun(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    pc.console().clear();
    pc.surface().clear();
    firstRunWelcome(pc, prof, 1);
    waitForKey(pc.console());
    placeListDialog(st, pc);
    if (!writeSettings(st, pc)) pc.exit(FIRST_RUN_FAILED);
    firstRunWelcome(pc, prof, 2);
    waitForKey(pc.console());
}

}  // namespace ziru
