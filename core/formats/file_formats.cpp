// The stored forms of ziru.dat, ziru.ort, ziru.jub and ziru.bis.
#include "core/formats/file_formats.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "platform/scan.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

// A number line of ziru.dat or ziru.bis, its first `chars` characters by "decimal conversion";
// 0 when nothing converts.
float realLine(const std::string& line, size_t chars) {
    float value = 0.0f;
    plat::LineScanner(plat::cutChars(line, chars)).real(value);
    return value;
}

int16_t decimalLine(const std::string& line, size_t chars) {
    int16_t value = 0;
    plat::LineScanner(plat::cutChars(line, chars)).decimal(value);
    return value;
}

}  // namespace

// all_of holds for an empty range, which is what makes an empty line blank.
bool isBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), plat::isCSpace); }

void applySettingsLines(const std::vector<std::string>& lines, Place& place) {
    size_t end = lines.size();
    while (end > 0 && isBlankLine(lines[end - 1])) --end;
    // Lines are taken by position, so a blank line between others still counts as a field: as a
    // value line it gives 0, and the fields after it keep their places.
    for (size_t i = 0; i < end;) {
        place.name = plat::cutChars(lines[i++], SETTINGS_NAME_CHARS);
        if (i < end) place.longitude = realLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.latitude = realLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.zoneJanuary = decimalLine(lines[i++], SETTINGS_VALUE_CHARS);
        if (i < end) place.zoneJune = decimalLine(lines[i++], SETTINGS_VALUE_CHARS);
    }
}

std::string settingsText(const Place& place) {
    char values[128];
    // Six decimals are written after the point, so 13.5 is stored as 13.500000, nine characters
    // and well within the cut that applySettingsLines makes.
    std::snprintf(values, sizeof values, "%f\n%f\n%i\n%i\n", static_cast<double>(place.longitude),
                  static_cast<double>(place.latitude), place.zoneJanuary, place.zoneJune);
    return place.name + "\n" + values;
}

// Texts are appended to numbers, which is not cleared here; a caller who counts them to recognise
// a complete record must pass an empty list.
std::optional<PlaceEntry> parsePlaceLine(std::string_view line, NumberTexts* numbers) {
    if (isBlankLine(line)) return std::nullopt;
    PlaceEntry e;
    e.name = plat::cutChars(line, PLACE_NAME_CHARS);
    const std::string rest = plat::cutChars(line.substr(e.name.size()), PLACE_REST_CHARS);
    plat::LineScanner in(rest);
    // Each conversion, with the text it took when numbers is wanted.
    const auto number = [&](auto& field) {
        // Blanks are skipped before the position is noted, so that they do not get into the
        // recorded text.
        in.skipBlanks();
        const std::string_view at = in.rest();
        bool ok = false;
        // The choice is made at compile time for each field type: the float coordinates go through
        // real, the 16-bit zones through decimal.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, float>) {
            ok = in.real(field);
        } else {
            ok = in.decimal(field);
        }
        // What the conversion took is the difference of the two remainders: from "13.40 52.5" (10
        // characters) " 52.5" (5) is left, so "13.40" is recorded. The text is copied because the
        // views point into rest, which ends with this call.
        if (ok && numbers) numbers->emplace_back(at.substr(0, at.size() - in.rest().size()));
        return ok;
    };
    // The order is the order of the fields in the line. A failure ends the chain, so the recorded
    // texts belong to the leading fields without gaps.
    number(e.longitude) && in.anyChar() && number(e.latitude) && in.anyChar() && number(e.zoneJanuary) &&
        in.anyChar() && number(e.zoneJune);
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
    // An unreadable file is thus kept apart from a readable one without entries, which gives an
    // empty list.
    if (!lines) return std::nullopt;
    return parsePlaceList(*lines);
}

std::optional<AnniversaryEntry> parseAnniversaryLine(std::string_view line) {
    const std::string cut = plat::cutChars(line, ANNIVERSARY_LINE_CHARS);
    plat::LineScanner in(cut);
    AnniversaryEntry e;
    if (!in.notDigits(e.name, ANNIVERSARY_LINE_CHARS)) return std::nullopt;
    in.skipBlanks();
    // A date that breaks off after day or month drops the whole entry, the name included.
    if (!(in.decimal(e.day) && in.decimal(e.month) && in.decimal(e.year))) return std::nullopt;
    return e;
}

std::vector<AnniversaryEntry> parseAnniversaryList(const std::vector<std::string>& lines) {
    std::vector<AnniversaryEntry> entries;
    for (const std::string& line : lines)
        if (std::optional<AnniversaryEntry> e = parseAnniversaryLine(line)) entries.push_back(std::move(*e));
    return entries;
}

void applyTimerLines(const std::vector<std::string>& lines, TimerRecord& rec) {
    // Only empty lines are dropped here, not lines of blanks as in applySettingsLines. An empty
    // line kept at the end could start a group and blank the keyword.
    size_t n = lines.size();
    while (n > 0 && lines[n - 1].empty()) --n;  // blank lines an editor left at the end
    for (size_t i = 0; i < n; i += 4) {
        rec.keyword = plat::cutChars(lines[i], TIMER_KEYWORD_CHARS);
        if (i + 1 < n) rec.day = decimalLine(lines[i + 1], TIMER_NUMBER_CHARS);
        if (i + 2 < n) rec.month = decimalLine(lines[i + 2], TIMER_NUMBER_CHARS);
        if (i + 3 < n) rec.year = decimalLine(lines[i + 3], TIMER_NUMBER_CHARS);
    }
}

std::string timerFileText(const TimerRecord& rec) {
    // Each field has its own line even when the keyword is empty; applyTimerLines finds the
    // numbers by their distance from the keyword line.
    return rec.keyword + "\n" + std::to_string(rec.day) + "\n" + std::to_string(rec.month) + "\n" +
           std::to_string(rec.year) + "\n";
}

}  // namespace ziru
