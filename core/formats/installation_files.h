// The names of the installation's files in the working directory: the programs (the installed
// clock module, the tool box, the parked modules in the order of the rotation), the data files,
// the table files and the list editor's work files; and the desktop entry and the launcher the
// set-up makes for the user. The set-up script writes the same names.
#pragma once

#include <array>
#include <cstddef>

namespace ziru {

inline constexpr const char* MODULE_PROGRAM = "ziru.exe";  // the installed clock module
inline constexpr const char* TOOLBOX_PROGRAM = "ziru_h.exe";
inline constexpr const char* COMPANION_PROGRAM = "direvu.exe";  // only looked for and removed

// Zeiten, Sterne, Menschen, Wetter, in the order of the rotation (Wetter is followed by Zeiten).
inline constexpr size_t MODULE_COUNT = 4;
inline constexpr std::array<const char*, MODULE_COUNT> PARKED_NAMES = {"v.ex", "v.ey", "v.ez", "v.ew"};

inline constexpr const char* SETTINGS_FILE = "ziru.dat";
inline constexpr const char* PLACE_LIST_FILE = "ziru.ort";
inline constexpr const char* ANNIVERSARY_FILE = "ziru.jub";
inline constexpr const char* TIMER_FILE = "ziru.bis";
inline constexpr const char* INFO_FILE = "ziru.inf";

inline constexpr const char* SHORT_TABLE_FILE = "14Tage.txt";
inline constexpr const char* YEAR_TABLE_FILE = "1Jahr.txt";

// The list editor's copy of a pass's source and the text the user edits.
inline constexpr const char* SOURCE_COPY_FILE = "list.dat";
inline constexpr const char* EDITED_FILE = "list.txt";

// Relative to the user's data directory ($XDG_DATA_HOME, else ~/.local/share).
inline constexpr const char* DESKTOP_ENTRY = "applications/zyklora-uhr.desktop";
// The launcher in the user's ~/.local/bin that starts the installed module in its working
// directory; also the window's class (the entry's StartupWMClass), which the window sets itself.
inline constexpr const char* LAUNCHER_PROGRAM = "zyklora-uhr";

}  // namespace ziru
