// Reading and writing the text files: CP437/UTF-8 detection, line ends, atomic replacement.
#include "platform/textfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/cp437.h"
#include "platform/fd_io.h"

namespace plat {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view TEMPORARY_INFIX = ".tmp-";
constexpr size_t TEMPORARY_SUFFIX_CHARS = 6;  // mkstemp's XXXXXX
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask, as a plain open() would create it
constexpr mode_t ANY_WRITE_BIT = 0222;
constexpr int MAX_LINK_HOPS = 40;  // as the kernel's own limit
constexpr size_t NAMED_FOREIGN_CHARS = 5;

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

// A regular file only: a FIFO would block the program and a device (a link to /dev/zero)
// never end.
FileBytes readFileBytes(const std::string& path) {
    FileBytes out;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        out.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return out;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.status = ReadStatus::NotAFile;
        return out;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            out.bytes.clear();
            return out;
        }
        out.bytes.append(buf, static_cast<size_t>(n));
        if (out.bytes.size() > MAX_TEXT_FILE_BYTES) {
            ::close(fd);
            out.bytes.clear();
            out.status = ReadStatus::TooLarge;
            return out;
        }
    }
    ::close(fd);
    out.status = ReadStatus::Read;
    return out;
}

namespace {

// The lines of bytes, each given to take as it stands (without its line end).
template <typename Take>
void splitLines(std::string_view bytes, Take take) {
    const char end = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find(end, start);
        const size_t next = stop == std::string_view::npos ? bytes.size() : stop + 1;
        if (stop == std::string_view::npos) stop = bytes.size();
        std::string_view line = bytes.substr(start, stop - start);
        // CR CR LF (a CR LF file converted once more) is one line end too.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        take(line);
        start = next;
    }
}

std::string_view withoutBom(std::string_view bytes) {
    if (bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM) bytes.remove_prefix(UTF8_BOM.size());
    return bytes;
}

bool wellFormedUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t len = utf8SequenceLength(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

}  // namespace

std::vector<std::string> textLines(std::string_view bytes) {
    const bool utf8 = readsAsUtf8(bytes);
    if (utf8) bytes = withoutBom(bytes);
    std::vector<std::string> lines;
    splitLines(bytes, [&](std::string_view line) { lines.push_back(utf8 ? std::string(line) : fromCp437(line)); });
    return lines;
}

std::optional<std::vector<std::string>> utf8Lines(std::string_view bytes) {
    if (!wellFormedUtf8(bytes)) return std::nullopt;
    std::vector<std::string> lines;
    splitLines(withoutBom(bytes), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    const FileBytes file = readFileBytes(path);
    if (file.status != ReadStatus::Read) return std::nullopt;
    return textLines(file.bytes);
}

std::vector<ForeignChar> foreignChars(std::string_view utf8) {
    std::vector<ForeignChar> found;
    size_t line = 1;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const size_t len = utf8SequenceLength(utf8, i, &cp);
        ForeignChar c;
        c.line = line;
        if (len == 0) {
            c.codePoint = static_cast<uint8_t>(utf8[i]);
            c.malformed = true;
        } else {
            c.codePoint = cp;
        }
        line += cp == '\n' && len == 1;
        i += len == 0 ? 1 : len;
        if (!c.malformed && inCodePage(c.codePoint)) continue;
        const bool known = std::any_of(found.begin(), found.end(), [&](const ForeignChar& f) {
            return f.codePoint == c.codePoint && f.malformed == c.malformed;
        });
        if (!known) found.push_back(c);
    }
    return found;
}

std::string nameForeignChars(const std::vector<ForeignChar>& chars) {
    std::string out;
    for (size_t i = 0; i < chars.size() && i < NAMED_FOREIGN_CHARS; ++i) {
        char name[64];
        const ForeignChar& c = chars[i];
        std::snprintf(name, sizeof name, c.malformed ? "das Byte 0x%02X (Zeile %zu)" : "U+%04X (Zeile %zu)",
                      static_cast<unsigned>(c.codePoint), c.line);
        if (!out.empty()) out += ", ";
        out += name;
    }
    if (chars.size() > NAMED_FOREIGN_CHARS) out += " und " + std::to_string(chars.size() - NAMED_FOREIGN_CHARS) + " weitere";
    return out;
}

namespace {

bool cannotWrite(const std::string& path, std::string_view reason, std::string* error) {
    if (error) *error = "Die Datei " + path + " kann nicht geschrieben werden: " + std::string(reason) + ".";
    return false;
}
bool cannotWrite(const std::string& path, int err, std::string* error) {
    return cannotWrite(path, reasonText(err), error);
}

// The file that a write of path replaces: path itself, or the final target of a symbolic link
// (a relative target counts from the link's directory), so that the link stays a link. ""
// with errno set when the links do not end.
std::string writeTarget(const std::string& path) {
    std::string p = path;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        char target[4096];
        const ssize_t n = ::readlink(p.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<size_t>(n) == sizeof target) {
            if (n >= 0) errno = ENAMETOOLONG;
            return "";
        }
        const std::string to(target, static_cast<size_t>(n));
        p = to.front() == '/' ? to : directoryOf(p) + "/" + to;
    }
    errno = ELOOP;
    return "";
}

// Where and with which mode the file is written; nullopt (and *error) when it must not be.
struct WriteTarget {
    std::string path;
    mode_t mode = NEW_FILE_MODE;
};
std::optional<WriteTarget> targetFor(const std::string& path, std::string* error) {
    WriteTarget t;
    t.path = writeTarget(path);
    if (t.path.empty()) {
        cannotWrite(path, errno, error);
        return std::nullopt;
    }
    struct stat old {};
    if (::stat(t.path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            cannotWrite(path, EISDIR, error);
            return std::nullopt;
        }
        // A rename would replace a read-only file regardless of its mode; its owner meant it
        // to stay (root included, who may write anything).
        if ((old.st_mode & ANY_WRITE_BIT) == 0 || ::access(t.path.c_str(), W_OK) != 0) {
            cannotWrite(path, "die Datei ist schreibgeschützt", error);
            return std::nullopt;
        }
        t.mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        t.mode &= ~mask;
    }
    return t;
}

// Why text written Exact would not read back as given; "" when it would.
std::string exactProblem(std::string_view utf8Text, std::string_view stored) {
    const std::vector<ForeignChar> foreign = foreignChars(utf8Text);
    if (!foreign.empty()) return "Codepage 437 hat kein Zeichen " + nameForeignChars(foreign);
    if (readsAsUtf8(stored)) return "der Text würde als UTF-8 gelesen und verfälscht";
    return "";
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
    const std::optional<WriteTarget> target = targetFor(path, error);
    if (!target) return false;
    std::string tmp;
    const int fd = createTemporary(target->path, tmp);
    if (fd < 0) return cannotWrite(path, errno, error);
    ::close(fd);
    ::unlink(tmp.c_str());
    return true;
}

namespace {

// Replaces path by a file of these bytes through a temporary file beside its target.
bool replaceFileAtomic(const std::string& path, std::string_view data, std::string* error) {
    auto fail = [&](int err) { return cannotWrite(path, err, error); };
    if (data.size() > MAX_TEXT_FILE_BYTES) return fail(EFBIG);
    const std::optional<WriteTarget> target = targetFor(path, error);
    if (!target) return false;

    std::string tmp;
    const int fd = createTemporary(target->path, tmp);
    if (fd < 0) return fail(errno);
    const bool written = ::fchmod(fd, target->mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErr = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int err = written ? errno : writeErr;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    if (::rename(tmp.c_str(), target->path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    // Make the rename itself durable.
    const int dir = ::open(directoryOf(target->path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    removeStaleTemporaries(target->path);
    return true;
}

}  // namespace

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error, WriteCheck check) {
    const std::string data = storedForm(utf8Text);
    if (check == WriteCheck::Exact) {
        const std::string problem = exactProblem(utf8Text, data);
        if (!problem.empty()) return cannotWrite(path, problem, error);
    }
    return replaceFileAtomic(path, data, error);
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
