// The list files as the tool box edits and sorts them: one tool box at a time works on the
// lists of a working directory (the work files list.dat and list.txt are its own meanwhile),
// a list is read with the reason why it cannot be, and written so that it reads back as it
// was written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plat {
class Console;
}

namespace toolbox {

// Held while a tool box edits or sorts a list: an flock on the working directory itself, so
// that it needs no file of its own and ends with its process, a killed one too. It is not
// inherited by the programs the tool box starts.
class ListLock {
public:
    // nullopt when another tool box holds it.
    static std::optional<ListLock> take();
    ListLock(ListLock&& other) noexcept;
    ListLock& operator=(ListLock&&) = delete;
    ListLock(const ListLock&) = delete;
    ListLock& operator=(const ListLock&) = delete;
    ~ListLock();

private:
    explicit ListLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

inline constexpr const char* LISTS_BUSY = "Die Listen werden gerade in einer anderen Tool Box bearbeitet.";

// The lock; otherwise a cleared screen, LISTS_BUSY and a key.
std::optional<ListLock> lockLists(plat::Console& con);

enum class IfMissing { Report, Empty };
// The lines of a list file. When it cannot be read: a cleared screen, why (a missing file with
// " DIE QUELLDATEI FEHLT !", unless it is to count as empty) and a key; nullopt.
std::optional<std::vector<std::string>> readList(plat::Console& con, const std::string& fileName,
                                                 IfMissing ifMissing = IfMissing::Report);

// Each line with '\n'.
std::string joinLines(const std::vector<std::string>& lines);

// The lines in the stored form, refused (false, *error) where they would not read back as
// given: characters CP437 lacks are named, nothing is written as '?'.
bool writeList(const std::string& fileName, const std::vector<std::string>& lines, std::string* error);

}  // namespace toolbox
