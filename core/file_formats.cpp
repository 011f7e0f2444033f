// The stored forms of ziru.dat, ziru.ort, ziru.jub and ziru.bis, and the tool box's list records.
#include "core/file_formats.h"

#include <algorithm>
#include <cstdio>

#include "platform/scan.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

// The widths of the list record's fields: the name left-aligned, the values right-aligned,
// each value after one blank; and how many characters of a typed value are taken.
constexpr size_t RECORD_NAME_WIDTH = 25;
// Each width is larger than the matching limit in the next array, so a value always fits its
// column: 7 in 8, 7 in 10, 9 in 12, 7 in 8. With a name of up to 25 characters a record is 25 + 9
// + 11 + 13 + 9 = 67 characters before the line end.
constexpr size_t RECORD_VALUE_WIDTHS[LIST_RECORD_VALUES] = {8, 10, 12, 8};
constexpr size_t RECORD_VALUE_CHARS[LIST_RECORD_VALUES] = {7, 7, 9, 7};

// A number line of ziru.dat or ziru.bis, its first `chars` characters by "decimal conversion";
// 0 when nothing converts.
float realLine(const std::string& line, size_t chars) {
    float value = 0.0f;
    // The cut line is a temporary that lives until the end of this statement, so scanner and
    // conversion stay chained.
    plat::LineScanner(plat::cutChars(line, chars)).real(value);
    return value;
}

int16_t decimalLine(const std::string& line, size_t chars) {
    int16_t value = 0;
    plat::LineScanner(plat::cutChars(line, chars)).decimal(value);
    return value;
}

// Blanks to the width in characters (the stored form has one byte per character).
std::string blanks(std::string_view text, size_t width) {
    const size_t n = plat::charCount(text);
    // The subtraction is unsigned and would wrap to a huge count for a text wider than the field;
    // such a text gets no blanks.
    return std::string(n < width ? width - n : 0, ' ');
}

}  // namespace

bool isBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), plat::isCSpace); }

void applySettingsLines(const std::vector<std::string>& lines, Place& place) {
    // A blank last line left in would open a new record and overwrite the name.
    size_t end = lines.size();
    while (end > 0 && isBlankLine(lines[end - 1])) --end;
    // The reads advance i themselves, and the bound is tested before each value. With seven lines
    // the second record replaces only name and longitude; latitude and zones stay from the first.
    for (size_t i = 0; i < end;) {
        place.name = plat::cutChars(lines[i++], SETTINGS_NAME_CHARS);
        if (i < end) place.longitude = realLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.latitude = realLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.zoneJanuary = decimalLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.zoneJune = decimalLine(lines[i++], SETTINGS_VALUE_CHARS);
    }
}

std::string settingsText(const Place& place) {
    // A float takes at most 47 characters under %f and an int 11, so four values and four line
    // ends need at most 120 and the terminator.
    char values[128];
    std::snprintf(values, sizeof values, "%f\n%f\n%i\n%i\n", static_cast<double>(place.longitude),
                  static_cast<double>(place.latitude), place.zoneJanuary, place.zoneJune);
    return place.name + "\n" + values;
}

std::optional<PlaceEntry> parsePlaceLine(std::string_view line) {
    if (isBlankLine(line)) return std::nullopt;
    PlaceEntry e;
    e.name = plat::cutChars(line, PLACE_NAME_CHARS);
    // The name is cut by characters but skipped by its size in bytes; the two differ once a UTF-8
    // name holds an umlaut.
    const std::string rest = plat::cutChars(line.substr(e.name.size()), PLACE_REST_CHARS);
    plat::LineScanner in(rest);
    // Used only for its short circuit: after the first failure nothing further is read, and the
    // entry is still returned with what it has.
    in.real(e.longitude) && in.anyChar() && in.real(e.latitude) && in.anyChar() && in.decimal(e.zoneJanuary) &&
        in.anyChar() && in.decimal(e.zoneJune);
    return e;
}

std::vector<PlaceEntry> parsePlaceList(const std::vector<std::string>& lines) {
    std::vector<PlaceEntry> entries;
    for (const std::string& line : lines) {
        // Blank lines take no number, so an entry's position can be lower than its line's.
        if (auto e = parsePlaceLine(line)) entries.push_back(std::move(*e));
    }
    return entries;
}

std::optional<std::vector<PlaceEntry>> readPlaceList(const std::string& path) {
    const auto lines = plat::readTextLines(path);
    if (!lines) return std::nullopt;
    return parsePlaceList(*lines);
}

std::optional<AnniversaryEntry> parseAnniversaryLine(std::string_view line) {
    const std::string cut = plat::cutChars(line, ANNIVERSARY_LINE_CHARS);
    plat::LineScanner in(cut);
    AnniversaryEntry e;
    // The limit equals the cut of the whole line, so it never shortens a name by itself.
    if (!in.notDigits(e.name, ANNIVERSARY_LINE_CHARS)) return std::nullopt;
    in.skipBlanks();
    if (!(in.integer(e.day) && in.integer(e.month) && in.integer(e.year))) return std::nullopt;
    return e;
}

std::vector<AnniversaryEntry> parseAnniversaryList(const std::vector<std::string>& lines) {
    std::vector<AnniversaryEntry> entries;
    for (const std::string& line : lines)
        if (std::optional<AnniversaryEntry> e = parseAnniversaryLine(line)) entries.push_back(std::move(*e));
    return entries;
}

void applyTimerLines(const std::vector<std::string>& lines, TimerRecord& rec) {
    size_t n = lines.size();
    while (n > 0 && lines[n - 1].empty()) --n;  // blank lines an editor left at the end
    // A group may be incomplete: with five lines the fifth replaces the keyword and the first
    // group's date stays.
    for (size_t i = 0; i < n; i += 4) {
        rec.keyword = plat::cutChars(lines[i], TIMER_KEYWORD_CHARS);
        if (i + 1 < n) rec.day = decimalLine(lines[i + 1], TIMER_NUMBER_CHARS);
        if (i + 2 < n) rec.month = decimalLine(lines[i + 2], TIMER_NUMBER_CHARS);
        if (i + 3 < n) rec.year = decimalLine(lines[i + 3], TIMER_NUMBER_CHARS);
    }
}

std::string timerFileText(const TimerRecord& rec) {
    return rec.keyword + "\n" + std::to_string(rec.day) + "\n" + std::to_string(rec.month) + "\n" +
           std::to_string(rec.year) + "\n";
}

std::string listRecordText(std::string_view line) {
    const std::string name = plat::cutChars(line, LIST_RECORD_NAME_CHARS);
    plat::LineScanner in(line.substr(name.size()));
    std::string text = name + blanks(name, RECORD_NAME_WIDTH);
    for (size_t k = 0; k < LIST_RECORD_VALUES; ++k) {
        std::string value;
        // A missing value leaves the string empty and its column is filled with blanks, so the
        // record keeps its width. "13.4" in the first column becomes five blanks and the four
        // characters.
        in.word(value, RECORD_VALUE_CHARS[k]);
        text += " " + blanks(value, RECORD_VALUE_WIDTHS[k]) + value;
    }
    return text + "\n";
}

}  // namespace ziru
