// The list sorter.
#include "toolbox/list_sort.h"

#include <algorithm>
#include <optional>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "toolbox/list_files.h"
#include "toolbox/text_screen.h"

namespace toolbox {

// Sorts a list in memory by its stored bytes, and wraps that in the whole run on a file: lock,
// read, size check, sort, write. Each step of sortListFile depends on the one before, and the file
// is only touched by the last, so an early return leaves it as it was.
void sortLines(std::vector<std::string>& utf8Lines) {
    struct Keyed {
        std::string bytes;  // CP437, as the file holds the line
        std::string line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(utf8Lines.size());
    // The braces are evaluated from left to right, so the key is made from l before l is moved
    // away.
    for (std::string& l : utf8Lines) keyed.push_back({plat::toCp437(l), std::move(l)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::lexicographical_compare(a.bytes.begin(), a.bytes.end(), b.bytes.begin(), b.bytes.end(),
                                            [](char x, char y) {
                                                // Where char is signed, "ä" (0x84 in CP437) would
                                                // count as negative and sort before "A"; unsigned it
                                                // comes after "z" (0x7A).
                                                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                            });
    });
    for (size_t i = 0; i < keyed.size(); ++i) utf8Lines[i] = std::move(keyed[i].line);
}

bool sortListFile(plat::Pc& pc, const std::string& fileName) {
    plat::Console& con = pc.console();
    // Held until the function returns, so that reading and writing back fall under one lock.
    const std::optional<ListLock> lock = lockLists(con);
    if (!lock) return false;
    std::optional<std::vector<std::string>> lines = readList(con, fileName);
    if (!lines) return false;
    if (lines->size() > MAX_SORT_LINES) {
        con.print("\n Die Datei ist zu groß");
        con.getWholeKey();
        pc.exit(1);
    }
    sortLines(*lines);
    std::string error;
    if (writeList(fileName, *lines, &error)) return true;
    messageAndKey(con, error + " Die Liste ist unverändert.");
    return false;
}

}  // namespace toolbox
