// The lock of the lists, and their reading and writing with the tool box's messages.
#include "toolbox/list_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/textfile.h"
#include "toolbox/text_screen.h"

namespace toolbox {

// Guards the lists of a working directory with an flock and moves them between disk and memory. A
// caller takes the lock through lockLists and keeps the returned object alive while it works;
// readList and writeList do not check for it themselves. Failures to lock or read are shown on the
// console here and come back as nullopt, whereas writeList only hands its error text to the
// caller.
std::optional<ListLock> ListLock::take() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // LOCK_NB makes a held lock fail at once instead of waiting. No ListLock owns fd yet, so this
    // path has to close it by hand.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return ListLock(fd);
}

// The source gives up its descriptor; otherwise its destructor would close it and drop the lock
// the new object relies on.
ListLock::ListLock(ListLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

ListLock::~ListLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<ListLock> lockLists(plat::Console& con) {
    std::optional<ListLock> lock = ListLock::take();
    if (!lock) {
        con.clear();
        messageAndKey(con, LISTS_BUSY);
    }
    return lock;
}

std::optional<std::vector<std::string>> readList(plat::Console& con, const std::string& fileName, IfMissing ifMissing) {
    const plat::FileBytes file = plat::readFileBytes(fileName);
    std::string why;
    switch (file.status) {
    case plat::ReadStatus::Read: return plat::textLines(file.bytes);
    case plat::ReadStatus::Missing:
        if (ifMissing == IfMissing::Empty) return std::vector<std::string>{};
        sourceMissing(con);
        return std::nullopt;
    case plat::ReadStatus::TooLarge:
        // The shift turns bytes into whole megabytes: 3145728 >> 20 is 3.
        why = " ist zu groß (mehr als " + std::to_string(plat::MAX_TEXT_FILE_BYTES >> 20) + " MB).";
        break;
    case plat::ReadStatus::NotAFile: why = " ist keine gewöhnliche Datei."; break;
    case plat::ReadStatus::Unreadable: why = " kann nicht gelesen werden."; break;
    }
    con.clear();
    messageAndKey(con, "Die Datei " + fileName + why);
    return std::nullopt;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

bool writeList(const std::string& fileName, const std::vector<std::string>& lines, std::string* error) {
    return plat::writeTextFileAtomic(fileName, joinLines(lines), error, plat::WriteCheck::Exact);
}

}  // namespace toolbox
