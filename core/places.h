// The home place and the place list: reading and writing the settings file ziru.dat (the stored
// forms are in core/formats/file_formats.h), the numbered selection of a place on the graphics screen,
// and the first-run sequence that asks for the home place when ziru.dat is missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock_state.h"
#include "core/formats/file_formats.h"
#include "core/module_profile.h"

namespace plat {
class Pc;
class Surface;
}

namespace ziru {

// The selection page: 150 entries in five columns of 30.
constexpr int PLACES_PER_COLUMN = 30;
constexpr int PLACE_COLUMNS = 5;
constexpr int PLACES_PER_PAGE = PLACES_PER_COLUMN * PLACE_COLUMNS;

// Reads ziru.dat in the working directory into st.place; false (st.place untouched) when it
// cannot be read or its place is not one the coordinates dialog accepts (placeAccepted).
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
// Only entries the coordinates dialog would accept are offered, numbered without gaps. The
// list is read once, when the dialog opens; a page turn costs one page. A
// missing ziru.ort: "Die Orts-Datei fehlt." on the console, a key, and the program ends (0); a
// list without an entry to offer the same with "Die Orts-Datei enthält keinen gültigen Ort.".
// Esc at the prompt, where escapable, leaves the state as it was: false.
bool placeListDialog(ClockState& st, plat::Pc& pc, bool escapable = true);

// The first-run sequence: greeting, place selection, ziru.dat written, second greeting, a key.
// Over a ziru.dat that is there but unusable, a note says so beside the first greeting.
// When ziru.dat cannot be written the program ends with status 1 after the message.
void firstRun(ClockState& st, plat::Pc& pc, const ModuleProfile& prof);
// The message boxes of the first run, before and after the place selection.
enum class FirstRunStage { BeforeSelection, AfterSelection };
void firstRunWelcome(plat::Pc& pc, const ModuleProfile& prof, FirstRunStage stage);

}  // namespace ziru
