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

// Why a file could not be read.
enum class ReadStatus { Read, Missing, NotAFile, TooLarge, Unreadable };
struct FileBytes {
    ReadStatus status = ReadStatus::Unreadable;
    std::string bytes;  // when Read
};
// The bytes of a regular file of at most MAX_TEXT_FILE_BYTES. A FIFO or a device is NotAFile
// (opened without blocking, so that a FIFO is not waited for).
FileBytes readFileBytes(const std::string& path);

// The lines of a file's bytes as UTF-8 without line ends: LF, CR LF, or CRs before LF end a
// line and a CR inside a line stays; in bytes without any LF a CR alone ends a line. The bytes
// are CP437 unless readsAsUtf8 says otherwise (a leading byte-order mark is then dropped), so
// binary bytes come through as CP437 characters.
std::vector<std::string> textLines(std::string_view bytes);
// The same line ends for bytes that must be UTF-8 (a byte-order mark dropped); nullopt where
// they are not well-formed.
std::optional<std::vector<std::string>> utf8Lines(std::string_view bytes);
// readFileBytes and textLines; nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);
// Whether a file's bytes are read as UTF-8: they must be well-formed UTF-8 and either begin with
// a byte-order mark or hold non-ASCII characters that all exist in CP437 (what a Linux editor
// makes of a file of ours). CP437 text that merely happens to be valid UTF-8 ("ßüä" is the
// sequence of U+1044) decodes to characters outside the code page and stays CP437; only CP437
// text with a box-drawing character right before an accented letter, or the like, is ambiguous.
bool readsAsUtf8(std::string_view bytes);

// A character of UTF-8 text that CP437 cannot hold, where it first occurs.
struct ForeignChar {
    char32_t codePoint = 0;  // a malformed byte: its value, with malformed set
    bool malformed = false;
    size_t line = 0;  // from 1
};
// The distinct such characters in order of first occurrence.
std::vector<ForeignChar> foreignChars(std::string_view utf8);
// "U+20AC (Zeile 3), U+0151 (Zeile 7)", the first few of them, for a message (the console
// shows CP437 alone, so the characters are named by their code points).
std::string nameForeignChars(const std::vector<ForeignChar>& chars);

// What a write does with text that would not read back as given: Lenient writes characters
// that CP437 lacks as '?'; Exact refuses them, naming them, and refuses CP437 that the reader
// would take for UTF-8. The user's lists are written Exact.
enum class WriteCheck { Lenient, Exact };

// Writes utf8Text as CP437 with every '\n' as CR LF, through a temporary file beside the file
// (path + ".tmp-" and six characters, locked while it is written), fsync and rename. A
// symbolic link is followed: its final target is replaced and the link stays. A file that is
// read-only, or a stored form larger than MAX_TEXT_FILE_BYTES (which the reader would refuse),
// is not written. On failure the old file is untouched and *error says why, in German, for a
// message to the user. After a successful write the temporaries of the file that no writer
// holds any more (left by a killed one) are removed.
bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error = nullptr,
                         WriteCheck check = WriteCheck::Lenient);

// Writes utf8Text as it is, UTF-8 with LF line ends, in the same way: for the files that people
// read and no program reads back (the tables).
bool writeUtf8FileAtomic(const std::string& path, std::string_view utf8Text, std::string* error = nullptr);

std::string cutChars(std::string_view utf8, size_t n);  // the first n characters (code points)
size_t charCount(std::string_view utf8);               // a malformed byte counts as one character
std::string toCp437(std::string_view utf8);
std::string fromCp437(std::string_view bytes);
// Whether path could be written now, found out without touching an old file of that name: a
// temporary file beside it (beside a link's target) is created and removed, and a read-only
// file cannot. On failure error says why.
bool canWriteTextFile(const std::string& path, std::string* error = nullptr);
bool fileExists(const std::string& path);  // exists and is not a directory

}  // namespace plat
