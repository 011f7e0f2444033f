// The stored forms of the data files the clock modules and the tool box share, as pure
// functions from lines to records and from records to text: the settings file ziru.dat, the
// place list ziru.ort, the anniversary list ziru.jub and the timer file ziru.bis. Texts are
// UTF-8 with '\n' line ends here; plat::readTextLines and plat::writeTextFileAtomic give the
// stored CP437 and CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/astro/place.h"
#include "core/formats/installation_files.h"

namespace ziru {

// Field widths of the files, in characters without the line end.
constexpr size_t PLACE_NAME_CHARS = 19;        // ziru.ort: the name field at the start of a line
constexpr size_t PLACE_REST_CHARS = 78;        // ziru.ort: what is read of the rest of a line
constexpr size_t SETTINGS_NAME_CHARS = 23;     // ziru.dat line 1
constexpr size_t SETTINGS_VALUE_CHARS = 18;    // ziru.dat lines 2 to 5
constexpr size_t ANNIVERSARY_LINE_CHARS = 78;  // ziru.jub
constexpr size_t TIMER_KEYWORD_CHARS = 48;     // ziru.bis line 1
constexpr size_t TIMER_NUMBER_CHARS = 28;      // ziru.bis lines 2 to 4

// A line of C's white space only (an empty line too).
bool isBlankLine(std::string_view line);

// ---- ziru.dat

// The lines of ziru.dat applied to a place, record by record (name, longitude, latitude, zone
// in January, zone in June), so a later record overrides an earlier one. The name is cut at 23
// characters and a value line at 18; a value line that does not convert gives 0 (values are
// read as decimal numbers, clamped to their field's range); value lines missing at the end of
// the file leave their fields as they were; blank lines at the very end are ignored.
void applySettingsLines(const std::vector<std::string>& lines, Place& place);
// The text of ziru.dat: name, longitude and latitude with six decimals, the two zones.
std::string settingsText(const Place& place);

// ---- ziru.ort

// One line of ziru.ort: longitude west positive, latitude north positive (degrees), zones in
// hours east of UT in January and in June.
struct PlaceEntry {
    std::string name;  // the first 19 characters of the line, blanks kept
    float longitude = 0.0f;
    float latitude = 0.0f;
    int16_t zoneJanuary = 0;
    int16_t zoneJune = 0;
};

// The text of each number a list line's reader converted, in order, from its first character
// to its last (the blanks before it left out).
using NumberTexts = std::vector<std::string>;

// A line of ziru.ort. nullopt for a blank line (no entry). Otherwise the name is the first 19
// characters and the rest (at most 78 characters) is scanned as "%f%c%f%c%d%c%d" for
// longitude, latitude and the two zones (white space before each number, exactly one character
// of any kind after each of the first three); the scan stops at the first number that does not
// convert and the fields from there on are 0. Out-of-range numbers are clamped (platform/scan.h).
// With numbers, the texts of the numbers that converted (all four in a complete record).
std::optional<PlaceEntry> parsePlaceLine(std::string_view line, NumberTexts* numbers = nullptr);
// The entries of a file's lines, numbered from 1 in this order.
std::vector<PlaceEntry> parsePlaceList(const std::vector<std::string>& lines);
// The entries of the file; nullopt when it cannot be read.
std::optional<std::vector<PlaceEntry>> readPlaceList(const std::string& path);

// ---- ziru.jub

// One line of ziru.jub: the name (everything before the first digit, trailing blanks kept) and
// the date in historical year numbering.
struct AnniversaryEntry {
    std::string name;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
};

// A line of ziru.jub, cut at 78 characters, read as "%[^0-9] %d %d  %d": the numbers are
// decimal, a leading zero too ("08" is 8, "010" is 10, as the user means them). nullopt unless
// the name and all three numbers convert: such a line is no entry (it does not take the fields
// of the line before).
std::optional<AnniversaryEntry> parseAnniversaryLine(std::string_view line);
// The entries of a file's lines in file order.
std::vector<AnniversaryEntry> parseAnniversaryList(const std::vector<std::string>& lines);

// ---- ziru.bis

// The timer: a target date with a keyword; year 0 switches it off.
struct TimerRecord {
    std::string keyword;
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
};
// The lines of ziru.bis applied in groups of four (keyword, day, month, year), so a later
// record overrides an earlier one. The keyword is cut at 48 characters, a number line at 28; a
// number line that does not convert gives 0; lines missing at the end leave their fields as
// they were; empty lines at the very end are ignored.
void applyTimerLines(const std::vector<std::string>& lines, TimerRecord& rec);
// The text of ziru.bis.
std::string timerFileText(const TimerRecord& rec);

}  // namespace ziru
