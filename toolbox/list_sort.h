// Menu keys 4 and 5: a list file sorted in place, line by line, in CP437 byte order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {
class Pc;
}

namespace toolbox {

// The longest list the sorter takes, in lines: far more than a place or anniversary list
// holds (the shipped place list has 329 lines), small enough to sort at once.
inline constexpr size_t MAX_SORT_LINES = 20000;

// Ascending by the CP437 bytes of the whole line (upper-case letters before lower-case,
// umlauts after "z"; a line before every longer line it starts).
void sortLines(std::vector<std::string>& utf8Lines);

// Sorts the file and replaces it through a temporary file. Says so and waits for a key when
// another tool box works on the lists, or the file cannot be read or written, or would read
// otherwise written in CP437 (false; the file is as it was). A file of more than
// MAX_SORT_LINES lines: "Die Datei ist zu groß", a key, and the tool box ends with status 1.
bool sortListFile(plat::Pc& pc, const std::string& fileName);

}  // namespace toolbox
