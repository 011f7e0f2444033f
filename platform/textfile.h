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

// The largest text file read; the data files are a few kilobytes.
constexpr size_t MAX_TEXT_FILE_BYTES = size_t{16} << 20;

// The lines of a file as UTF-8 without line ends (LF, CR LF, or CRs before LF; a CR inside a
// line stays); nullopt if it cannot be opened or read, is no regular file (a FIFO, a device) or
// is larger than MAX_TEXT_FILE_BYTES. The bytes are CP437 unless readsAsUtf8 says otherwise (a
// leading byte-order mark is then dropped), so binary bytes come through as CP437 characters.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);
// Whether a file's bytes are read as UTF-8: they must be well-formed UTF-8 and either begin with
// a byte-order mark or hold non-ASCII characters that all exist in CP437 (what a Linux editor
// makes of a file of ours). CP437 text that merely happens to be valid UTF-8 ("ßüä" is the
// sequence of U+1044) decodes to characters outside the code page and stays CP437; only CP437
// text with a box-drawing character right before an accented letter, or the like, is ambiguous.
bool readsAsUtf8(std::string_view bytes);

// Writes utf8Text as CP437 (unmappable characters become '?') with every '\n' as CR LF,
// through a temporary file in the same directory (path + ".tmp-" and six characters, locked
// while it is written), fsync and rename. On failure the old file is untouched and *error says
// why, in German, for a message to the user. After a successful write the temporaries of this
// path that no writer holds any more (left by a killed one) are removed.
bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error = nullptr);

// Writes utf8Text as it is, UTF-8 with LF line ends, in the same way: for the files that people
// read and no program reads back (the tables).
bool writeUtf8FileAtomic(const std::string& path, std::string_view utf8Text, std::string* error = nullptr);

std::string cutChars(std::string_view utf8, size_t n);  // the first n characters (code points)
size_t charCount(std::string_view utf8);               // a malformed byte counts as one character
std::string toCp437(std::string_view utf8);
std::string fromCp437(std::string_view bytes);
// Whether path could be written now, found out without touching an old file of that name: a
// temporary file beside it is created and removed. On failure error says why.
bool canWriteTextFile(const std::string& path, std::string* error = nullptr);
bool fileExists(const std::string& path);  // exists and is not a directory

}  // namespace plat
