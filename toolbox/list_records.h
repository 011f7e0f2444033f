// The records of the two user lists as the tool box writes them: what the clocks' readers make
// of a line, the fixed column layout that reads back as the same record, and the record made of
// what the user types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolbox {

enum class ListMode : int16_t { Places = 1, Anniversaries = 2 };

// A record as the list's reader takes it: the name without the blanks after it, and the
// numbers as they are written (longitude, latitude and the two zones of a place, day, month and
// year of an anniversary). Whole numbers are in decimal digits, as the reader's value.
struct ListRecord {
    std::string name;
    std::vector<std::string> numbers;
};

// The record a list line holds for the clocks; nullopt when it holds none (a blank line, or a
// line whose numbers do not all convert).
std::optional<ListRecord> readRecord(ListMode mode, std::string_view line);

// Whether the clocks read the two lines alike: the same entry (name without its trailing
// blanks, and the numbers' values), or no entry from either.
bool readsAlike(ListMode mode, std::string_view a, std::string_view b);

// The longest line the list's reader takes whole, in characters without the line end.
size_t readerLineChars(ListMode mode);

// The record in the fixed column layout "%-25s %8s %10s %12s %8s" (an anniversary's fourth
// field empty): a field longer than its column widens it. When that is longer than the reader
// takes, the same without the trailing blanks, then with one blank between the fields. nullopt
// when none of them reads back as the record.
std::optional<std::string> laidOutRecord(ListMode mode, const ListRecord& record);

// What the write-back makes of a line (without line end): its record laid out, or the line as
// it stands when it holds no record or no layout reads back as it.
std::string writtenLine(ListMode mode, const std::string& line);

// The text of a list file written back from its lines ('\n' line ends): each record laid out,
// each other line as it stands. Should the file of that text read otherwise than its lines (in
// another code page), the lines as they stand. unreadableLine is the first line (from 1) that
// would read otherwise even so, as text or as the clocks' entry; 0 when none does.
struct WriteBackText {
    std::string text;
    size_t unreadableLine = 0;
};
WriteBackText writeBackText(ListMode mode, const std::vector<std::string>& lines);

// A record as typed, with blanks between the fields: the numbers are the last four words (a
// place) or three (an anniversary), the name is what precedes them. line is the record laid
// out; problem says in German why it cannot be taken ("" when it can).
struct TypedRecord {
    std::string line;
    std::string problem;
};
TypedRecord typedRecord(ListMode mode, std::string_view typed);

}  // namespace toolbox
