// The home place and the place list: reading and writing the settings file ziru.dat, reading
// the place list ziru.ort, the numbered selection of a place on the graphics screen, and the
// first-run sequence that asks for the home place when ziru.dat is missing.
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

inline constexpr const char* SETTINGS_FILE = "ziru.dat";
inline constexpr const char* PLACE_LIST_FILE = "ziru.ort";

// Field widths of the files, in characters without the line end.
constexpr size_t PLACE_NAME_CHARS = 19;      // ziru.ort: the name field at the start of a line
constexpr size_t PLACE_REST_CHARS = 78;      // ziru.ort: what is read of the rest of a line
constexpr size_t SETTINGS_NAME_CHARS = 23;   // ziru.dat line 1
constexpr size_t SETTINGS_VALUE_CHARS = 18;  // ziru.dat lines 2 to 5

// The selection page: 150 entries in five columns of 30.
constexpr int PLACES_PER_COLUMN = 30;
constexpr int PLACE_COLUMNS = 5;
constexpr int PLACES_PER_PAGE = PLACES_PER_COLUMN * PLACE_COLUMNS;

// One line of ziru.ort: longitude west positive, latitude north positive (degrees), zones in
// hours east of UT in January and in June.
struct PlaceEntry {
    std::string name;  // the first 19 characters of the line, blanks kept
    float longitude = 0.0f;
    float latitude = 0.0f;
    int16_t zoneJanuary = 0;
    int16_t zoneJune = 0;
};

// A line of ziru.ort. nullopt for a blank line (no entry). Otherwise the name is the first 19
// characters and the rest (at most 78 characters) is scanned as "%f%c%f%c%d%c%d" for
// longitude, latitude and the two zones (white space before each number, exactly one character
// of any kind after each of the first three); the scan stops at the first number that does not
// convert and the fields from there on are 0. Out-of-range numbers are clamped (core/scan.h).
std::optional<PlaceEntry> parsePlaceLine(std::string_view line);
// The entries of a file's lines, numbered from 1 in this order.
std::vector<PlaceEntry> parsePlaceList(const std::vector<std::string>& lines);
std::optional<std::vector<PlaceEntry>> readPlaceList(const std::string& path);

// The lines of ziru.dat applied to a place, record by record (name, longitude, latitude, zone
// in January, zone in June), so a later record overrides an earlier one. The name is cut at 23
// characters and a value line at 18; a value line that does not convert gives 0 (values are
// read as decimal numbers, clamped to their field's range); value lines
// missing at the end of the file leave their fields as they were; blank lines at the very end
// are ignored.
void applySettingsLines(const std::vector<std::string>& lines, Place& place);
// The text of ziru.dat (lines ended by '\n'): name, longitude and latitude with six decimals,
// the two zones.
std::string settingsText(const std::string& name, float longitude, float latitude, int16_t zoneJanuary,
                         int16_t zoneJune);

// Reads ziru.dat in the working directory into st.place; false when it cannot be opened.
bool readSettings(ClockState& st);
// Writes st.place's name and coordinates with the list zones to ziru.dat (through a temporary
// file). On failure: a German message on the console, a key, false; the old file is kept.
bool writeSettings(const ClockState& st, plat::Pc& pc);

// The page shown after `page` for a list of entryCount entries: the next one, or the first
// again once the page just shown was the last (an exactly full last page is followed by an
// empty one before the first returns).
int nextPlacePage(int page, size_t entryCount);
// One page of the selection list, entries numbered from 1: the numbers right-justified, the
// names beside them, in colour 3 with font 2 size 4; then the red prompt line.
void drawPlacePage(plat::Surface& s, const std::vector<PlaceEntry>& entries, int page, int screenMaxX);
// The number typed at the selection prompt as the "%i" conversion reads it (0x hex, leading-0
// octal, sign, clamped to 32 bits); 0 when nothing converts.
int32_t parseSelection(std::string_view typed);

// The numbered list on the graphics screen; the chosen entry's name and coordinates go into
// st.place, its zones into listZoneJanuary and listZoneJune, and listPlaceActive becomes 1.
// Enter alone (or 0) pages forward; a number that matches no entry shows the same page again.
// A missing ziru.ort: "Die Orts-Datei fehlt." on the console, a key, and the program ends (0).
void placeListDialog(ClockState& st, plat::Pc& pc);

// The first-run sequence: greeting, place selection, ziru.dat written, second greeting, a key.
// When ziru.dat cannot be written the program ends with status 1 after the message.
void firstRun(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
// The message box before (part 1) or after (part 2) the place selection of the first run.
void firstRunWelcome(plat::Pc& pc, const ModuleProfile& prof, int part);

}  // namespace ziru
