// Menu key 1: the information file on the screen, page by page, or to the printer.
#pragma once

#include <cstddef>
#include <string>

namespace plat {
class Pc;
}

namespace toolbox {

// The file is read with an 80-byte buffer: a read takes at most 79 characters, its line end
// included, so a longer line takes several reads. Each read counts for the paging.
inline constexpr size_t INFO_READ_CHARS = 79;
inline constexpr int INFO_READS_PER_PAGE = 24;

// Reads that a line of `chars` characters and its line end take.
size_t readsOfLine(size_t chars);

// The viewer's own menu, then the file. A missing file: a message, a key, and the tool box
// ends with status 1.
void showInfo(plat::Pc& pc, const std::string& fileName);

}  // namespace toolbox
