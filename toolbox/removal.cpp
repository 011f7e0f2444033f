// The removal: two questions, then the listed files of the working directory, the desktop
// entry made for it and the note file renamed. Links are deleted as links, never followed;
// what could not be deleted is named, and the tool box then ends with status 1.
#include "toolbox/removal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/formats/installation_files.h"
#include "platform/console.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "platform/textfile.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

namespace fs = std::filesystem;

using namespace ziru;

// Matched ignoring the ASCII case. Besides this installation's own files, those of earlier
// ones and of the companion program.
constexpr const char* REMOVAL_LIST[] = {
    MODULE_PROGRAM,   PARKED_NAMES[0],  PARKED_NAMES[1],   PARKED_NAMES[2], PARKED_NAMES[3],
    "v.eb",           "v.es",           TIMER_FILE,        ANNIVERSARY_FILE, PLACE_LIST_FILE,
    INFO_FILE,        "symb.ico",       "ZIR_U.PIF",       SETTINGS_FILE,   "ziru.htm",
    "INFO.lnk",       SOURCE_COPY_FILE, EDITED_FILE,       TOOLBOX_PROGRAM, SHORT_TABLE_FILE,
    YEAR_TABLE_FILE,  "zozove.pif",     "direvu.pif",      "direvu.lnk",    COMPANION_PROGRAM,
    "zozove.dll",     "cfgfile.ini",    "kalender.lnk",    "Zozove.abc",    "Zozove.def",
    "qmv.exe",        "qmv.exe",
};

// The note is renamed, not deleted, so it does not appear in REMOVAL_LIST. Both names are relative
// to the working directory.
constexpr const char* NOTE_FILE = "Ah_so_~1.txt";
constexpr const char* NOTE_FILE_LEFT = "das_wars.txt";
constexpr std::string_view MAIN_GROUP = "[Desktop Entry]";
constexpr std::string_view PATH_KEY = "Path";
constexpr int FAILURE_COLOUR = 12;

// Comparing the sizes first keeps the index into b in range. Only A to Z are folded, independent
// of the locale, so "info.LNK" equals "INFO.lnk" while an umlaut must match byte for byte.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Blanks around a key or a value of a desktop entry do not count.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // The result is a view into the caller's text, so that text must outlive it.
    return s;
}

std::string userDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one, and HOME decides instead.
    if (xdg != nullptr && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    // An empty result means that no data directory is known; desktopEntryFor stops on it, since
    // appending the file name would otherwise give a path directly under the root.
    return home != nullptr && *home != '\0' ? std::string(home) + "/.local/share" : "";
}

// A string value of a desktop entry with its escapes (\s \n \t \r \\) undone.
std::string desktopString(std::string_view v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        // A backslash at the very end has no partner and is kept as it is, which also keeps the
        // ++i below inside the text.
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        // Both characters of an escape are consumed together, so two backslashes followed by n
        // give one backslash and an n, not a line break.
        switch (v[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        // This covers the doubled backslash and also any unknown escape, which loses its backslash
        // and keeps the character after it.
        default: out += v[i]; break;
        }
    }
    return out;
}

// The paths that could not be deleted; one that is already gone is no failure.
std::vector<std::string> deleteAll(const std::vector<std::string>& paths) {
    std::vector<std::string> left;
    for (const std::string& p : paths)
        if (!plat::deleteFile(p) && errno != ENOENT) left.push_back(p);
    return left;
}

// The message naming what the removal could not delete.
std::string notDeletedMessage(const std::vector<std::string>& paths) {
    // Callers pass at least one path; an empty list would give the plural sentence without a name.
    std::string text = paths.size() == 1 ? "Diese Datei konnte nicht gelöscht werden: "
                                         : "Diese Dateien konnten nicht gelöscht werden: ";
    for (size_t i = 0; i < paths.size(); ++i) text += (i == 0 ? "" : ", ") + paths[i];
    return text + ".";
}

bool sameDirectory(const std::string& a, const std::string& b) {
    std::error_code ec;
    // The comparison is by file identity, not by spelling, so a path through a link or with a
    // trailing slash still matches. A path that does not exist sets ec, which counts as different.
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}

// Every way through ends in pc.exit, so askRemoval never gets control back from here.
[[noreturn]] void removeAll(plat::Pc& pc) {
    plat::Console& con = pc.console();
    con.clear();
    writeAt(con, 3, 1, 14, "Deinstallation der Zyklora - Uhr");
    writeAt(con, 3, 3, 12, "Falls die Zyklora-Uhr noch aktiv ist und das Uhren=");
    writeAt(con, 3, 4, 12, "Symbol unten in der Taskleiste von Windows zu sehen ist,");
    writeAt(con, 3, 5, 12, "muss es zuerst mit der rechten Maustaste entfernt werden.");
    con.printPlain("\n\nSoll die Vavazeradi noch bleiben ? Ist das Symbol");
    con.printPlain("\nevt. zu sehen und DIREVU noch aktiv? [j/n] ?\n");
    // The sense of j is reversed from the question in askRemoval: here it keeps the installation
    // and ends with status 0. Any other key, including the 0 of an extended key, goes on to the
    // deletion.
    if (readKeyEcho(con) == 'j') {
        con.printPlain("\n Die Deinstallation wird nicht ausgeführt.");
        pc.exit(0);
    }
    const std::string here = fs::current_path().string();
    // These are bare names, deleted relative to the working directory, whereas the desktop entry
    // added below comes with its full path. The whole list is gathered before the first deletion.
    std::vector<std::string> paths = entriesToRemove(here);
    const std::string desktop = desktopEntryFor(here);
    if (!desktop.empty()) paths.push_back(desktop);
    const std::vector<std::string> left = deleteAll(paths);
    // The result is not looked at, so a missing note file neither shows a message nor changes the
    // exit status.
    plat::renameFile(NOTE_FILE, NOTE_FILE_LEFT);
    con.textBackground(0);
    con.textColour(7);
    con.clear();
    con.textColour(14);
    con.clear();
    // The exit does not return, so the message below appears only when something was left over.
    if (left.empty()) pc.exit(0);
    con.textColour(FAILURE_COLOUR);
    con.print("\n ");
    con.printWrapped(notDeletedMessage(left), 1);
    con.print("\n Weiter mit beliebiger Taste.");
    con.getWholeKey();
    pc.exit(1);
}

}  // namespace

std::span<const char* const> removalList() { return REMOVAL_LIST; }

std::vector<std::string> entriesToRemove(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // A directory that cannot be opened gives an empty list here instead of an exception.
    // is_directory follows links, so the is_symlink test is what keeps a link to a directory among
    // the candidates.
    for (const fs::directory_entry& e : fs::directory_iterator(directory, ec))
        if (!e.is_directory(ec) || e.is_symlink(ec)) names.push_back(e.path().filename().string());
    std::vector<std::string> removed;
    // The outer loop over the list gives the result its order. The inner loop goes through all
    // names, because a case-sensitive file system can hold both "INFO.lnk" and "info.lnk". The
    // search in removed keeps a name single although the list has "qmv.exe" twice.
    for (const char* listed : REMOVAL_LIST) {
        for (const std::string& n : names) {
            if (sameIgnoringAsciiCase(n, listed) && std::find(removed.begin(), removed.end(), n) == removed.end())
                removed.push_back(n);
        }
    }
    return removed;
}

std::string desktopEntryFor(const std::string& directory) {
    const std::string data = userDataDirectory();
    if (data.empty()) return "";
    const std::string path = data + "/" + DESKTOP_ENTRY;
    struct stat st {};
    // lstat looks at the entry itself, so a symbolic link under this name is not a regular file
    // and is left alone, together with its target.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(path);
    if (!lines) return "";
    bool inMainGroup = false;
    for (const std::string& line : *lines) {
        if (line.rfind('[', 0) == 0) {
            // Each group header sets the flag anew, so a Path key in a later group does not count.
            // The header must match exactly, without trailing blanks.
            inMainGroup = line == MAIN_GROUP;
            continue;
        }
        // Only the first equals sign separates key and value; a directory name containing another
        // one stays whole.
        const size_t eq = line.find('=');
        if (!inMainGroup || eq == std::string::npos || trimBlanks(std::string_view(line).substr(0, eq)) != PATH_KEY)
            continue;
        const std::string_view value = trimBlanks(std::string_view(line).substr(eq + 1));
        // Blanks are trimmed before the escapes are undone, so a blank written as \s at the end of
        // the directory name survives. A Path that does not match does not end the search.
        if (sameDirectory(desktopString(value), directory)) return path;
    }
    return "";
}

int askRemoval(plat::Pc& pc) {
    plat::Console& con = pc.console();
    con.textBackground(1);
    con.textColour(7);
    con.clear();
    con.print("Nach dem nächsten PC-Start ist der Kalender vollständig gelöscht.\n");
    con.print("Soll wirklich das gesamte Kalenderprogramm entfernt werden ? [j/n] ");
    const int answer = readKeyEcho(con);
    if (answer == 'j') removeAll(pc);
    return answer;
}

}  // namespace toolbox
