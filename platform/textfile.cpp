// Reading and writing the text files: CP437/UTF-8 detection, line ends, atomic replacement.
#include "platform/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/fd_io.h"

namespace plat {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view TEMPORARY_INFIX = ".tmp-";
constexpr size_t TEMPORARY_SUFFIX_CHARS = 6;  // mkstemp's XXXXXX
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask, as a plain open() would create it

// Length of the well-formed UTF-8 sequence at s[i] (no overlongs, surrogates or values above
// U+10FFFF), or 0 when it is malformed; its code point in *codePoint when that is given.
size_t utf8SequenceLength(std::string_view s, size_t i, char32_t* codePoint = nullptr) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        if (codePoint) *codePoint = b0;
        return 1;
    }
    size_t len = 0;
    char32_t min = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (codePoint) *codePoint = cp;
    return len;
}

bool inCodePage(char32_t cp) {
    uint8_t code = 0;
    return cp437::fromUnicode(cp, code);
}

// A regular file only: a FIFO would block the program and a device (a link to /dev/zero)
// never end. Opened without blocking, so that a FIFO is refused and not waited for.
std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        data.append(buf, static_cast<size_t>(n));
        if (data.size() > MAX_TEXT_FILE_BYTES) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return data;
}

// The stored form: CP437, every line end (LF, or CR LF already) as CR LF.
std::string storedForm(std::string_view utf8Text) {
    std::string out;
    out.reserve(utf8Text.size() + utf8Text.size() / 16);
    for (char c : toCp437(utf8Text)) {
        if (c == '\n') {
            if (out.empty() || out.back() != '\r') out += '\r';
            out += "\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string reasonText(int err) {
    switch (err) {
        case ENOENT: return "das Verzeichnis fehlt";
        case EACCES:
        case EPERM: return "keine Schreibberechtigung";
        case ENOSPC:
        case EDQUOT: return "der Datenträger ist voll";
        case EFBIG: return "die Datei wird zu groß";
        case EROFS: return "der Datenträger ist schreibgeschützt";
        case EISDIR: return "der Name gehört einem Verzeichnis";
        case EIO: return "Ein-/Ausgabefehler";
        default: return std::strerror(err);
    }
}

}  // namespace

bool readsAsUtf8(std::string_view bytes) {
    const bool marked = bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM;
    bool nonAscii = false;
    bool allInCodePage = true;
    for (size_t i = 0; i < bytes.size();) {
        char32_t cp = 0;
        const size_t len = utf8SequenceLength(bytes, i, &cp);
        if (len == 0) return false;
        if (len > 1) {
            nonAscii = true;
            allInCodePage = allInCodePage && inCodePage(cp);
        }
        i += len;
    }
    return marked || (nonAscii && allInCodePage);
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    std::optional<std::string> raw = readWholeFile(path);
    if (!raw) return std::nullopt;
    std::string_view bytes = *raw;
    const bool utf8 = readsAsUtf8(bytes);
    if (utf8 && bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM) bytes.remove_prefix(UTF8_BOM.size());

    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // CR CR LF (a CR LF file converted once more) is one line end too.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(utf8 ? std::string(line) : fromCp437(line));
        start = next;
    }
    return lines;
}

namespace {

bool cannotWrite(const std::string& path, int err, std::string* error) {
    if (error) *error = "Die Datei " + path + " kann nicht geschrieben werden: " + reasonText(err) + ".";
    return false;
}

// A new temporary file beside path, locked for as long as it is open, so that a writer at
// work can be told from one that was killed. -1 with errno on failure.
int createTemporary(const std::string& path, std::string& tmp) {
    tmp = path + std::string(TEMPORARY_INFIX) + "XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = err;
        return -1;
    }
    return fd;
}

bool isTemporaryName(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + TEMPORARY_INFIX.size() + TEMPORARY_SUFFIX_CHARS) return false;
    if (name.substr(0, base.size()) != base || name.substr(base.size(), TEMPORARY_INFIX.size()) != TEMPORARY_INFIX)
        return false;
    const std::string_view suffix = name.substr(base.size() + TEMPORARY_INFIX.size());
    return std::all_of(suffix.begin(), suffix.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Removes the temporaries of path that no open writer holds: their lock is free.
void removeStaleTemporaries(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string dir = directoryOf(path);
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        if (!isTemporaryName(e->d_name, base)) continue;
        const std::string tmp = dir + "/" + e->d_name;
        const int fd = ::open(tmp.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(tmp.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev) {
            ::unlink(tmp.c_str());
        }
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

bool canWriteTextFile(const std::string& path, std::string* error) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) return cannotWrite(path, EISDIR, error);
    std::string tmp;
    const int fd = createTemporary(path, tmp);
    if (fd < 0) return cannotWrite(path, errno, error);
    ::close(fd);
    ::unlink(tmp.c_str());
    return true;
}

namespace {

// Replaces path by a file of these bytes through a temporary file beside it.
bool replaceFileAtomic(const std::string& path, std::string_view data, std::string* error) {
    auto fail = [&](int err) { return cannotWrite(path, err, error); };
    struct stat old {};
    mode_t mode = NEW_FILE_MODE;
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    std::string tmp;
    const int fd = createTemporary(path, tmp);
    if (fd < 0) return fail(errno);
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErr;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    // Make the rename itself durable.
    const int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    removeStaleTemporaries(path);
    return true;
}

}  // namespace

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error) {
    return replaceFileAtomic(path, storedForm(utf8Text), error);
}

bool writeUtf8FileAtomic(const std::string& path, std::string_view utf8Text, std::string* error) {
    return replaceFileAtomic(path, utf8Text, error);
}

std::string cutChars(std::string_view utf8, size_t n) {
    size_t i = 0;
    for (size_t count = 0; count < n && i < utf8.size(); ++count) {
        const size_t len = utf8SequenceLength(utf8, i);
        i += len == 0 ? 1 : len;
    }
    return std::string(utf8.substr(0, i));
}

size_t charCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++count) {
        const size_t len = utf8SequenceLength(utf8, i);
        i += len == 0 ? 1 : len;
    }
    return count;
}

std::string toCp437(std::string_view utf8) { return cp437::fromUtf8(utf8); }

std::string fromCp437(std::string_view bytes) { return cp437::toUtf8(bytes); }

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace plat
