// The records of the two user lists as the list editor writes them back: the fixed column
// layout, and whether the list's own reader would read a typed record back as it was typed.
#pragma once

#include <cstdint>
#include <string>

namespace toolbox {

enum class ListMode : int16_t { Places = 1, Anniversaries = 2 };

// The record of one list.txt line in the fixed column layout (without the line end): the name
// is the first 23 characters of the line, the values the first four blank-separated words of
// the rest, written as "%-25s %8s %10s %12s %8s".
std::string fixedLayoutLine(const std::string& line);

// Why the list's reader would not read the typed record back as typed (a German sentence for
// the user); "" when it would.
std::string typedRecordProblem(ListMode mode, const std::string& typed);

}  // namespace toolbox
