// The records of the two user lists as the list editor writes them back: the fixed column
// layout of the stored forms, and whether the list's own reader would read a typed record
// back as it was typed.
#pragma once

#include <cstdint>
#include <string>

namespace toolbox {

enum class ListMode : int16_t { Places = 1, Anniversaries = 2 };

// The record of one list.txt line in the fixed column layout, with its line end. An
// anniversary whose name (all before the first digit) is longer than the 23 characters of the
// name field keeps it whole, so that its values stay values.
std::string fixedLayoutLine(ListMode mode, const std::string& line);

// Why the list's reader would not read the record written for a typed line back as typed (a
// German sentence for the user); "" when it would. As typed: the name in the first 23
// characters, then the values as decimal numbers (four for a place, three for an anniversary).
std::string typedRecordProblem(ListMode mode, const std::string& typed);

}  // namespace toolbox
