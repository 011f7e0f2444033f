// Text files at the file boundary. The stored format is CP437 with CR LF; in memory text is
// UTF-8. Reading is tolerant (LF alone, a missing last line end, files saved as UTF-8), writing
// goes through a temporary file and a rename so that a file is never left half-written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The lines of a file as UTF-8 without line ends; nullopt if it cannot be opened or read. A
// file that is valid UTF-8 and contains non-ASCII bytes is taken as UTF-8 (a leading byte-order
// mark is dropped), anything else as CP437, so binary bytes come through as CP437 characters.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// Writes utf8Text as CP437 (unmappable characters become '?') with every '\n' as CR LF,
// through a temporary file in the same directory, fsync and rename. On failure the old file is
// untouched and *error says why, in German, for a message to the user.
bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error = nullptr);

std::string cutChars(std::string_view utf8, size_t n);  // the first n characters (code points)
size_t charCount(std::string_view utf8);               // a malformed byte counts as one character
std::string toCp437(std::string_view utf8);
std::string fromCp437(std::string_view bytes);
// Whether path could be written now, found out without touching an old file of that name: a
// temporary file beside it is created and removed. On failure error says why.
bool canWriteTextFile(const std::string& path, std::string* error = nullptr);
bool fileExists(const std::string& path);  // exists and is not a directory

}  // namespace plat
