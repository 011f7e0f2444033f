// Menu keys 6 and 7: the record-by-record editor of the place list and the anniversary list.
// It works through the work files list.dat (the copy of a pass's source) and list.txt (the
// result of a pass), which stay in the working directory afterwards; while it runs, no other
// tool box works on the lists.
#pragma once

#include <string>
#include <vector>

#include "core/formats/installation_files.h"
#include "toolbox/list_records.h"

namespace plat {
class Pc;
}

namespace toolbox {

using ziru::EDITED_FILE;
using ziru::SOURCE_COPY_FILE;

inline constexpr size_t TYPED_RECORD_CHARS = 78;  // what one read of a list line takes back

// The editing passes, the final question and, on "n", the write-back into the list file.
void editList(plat::Pc& pc, const std::string& fileName, ListMode mode);

// The list file from the lines of list.txt, each record laid out in the fixed columns and every
// other line as it stands, through a temporary file. false with *error set, the old file kept,
// when a record would not read back from the file as the clocks read it from its line, or the
// file cannot be written.
bool writeBack(const std::string& fileName, ListMode mode, const std::vector<std::string>& edited,
               std::string* error);

}  // namespace toolbox
