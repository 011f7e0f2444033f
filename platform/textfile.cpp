// Reading and writing the text files: CP437/UTF-8 detection, line ends, atomic replacement.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cp437.h"
#include "platform/fd_io.h"

namespace plat {

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr mode_t NEW_FILE_MODE = 0666;  // before the umask, as a plain open() would create it

// Length of the well-formed UTF-8 sequence at s[i] (no overlongs, surrogates or values above
// U+10FFFF), or 0 when it is malformed.
size_t utf8SequenceLength(std::string_view s, size_t i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) return 1;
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
    return len;
}

// True when the bytes are well-formed UTF-8 and not plain ASCII.
bool isUtf8Text(std::string_view s) {
    bool nonAscii = false;
    for (size_t i = 0; i < s.size();) {
        const size_t len = utf8SequenceLength(s, i);
        if (len == 0) return false;
        nonAscii = nonAscii || len > 1;
        i += len;
    }
    return nonAscii;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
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

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    std::optional<std::string> raw = readWholeFile(path);
    if (!raw) return std::nullopt;
    std::string_view bytes = *raw;
    const bool utf8 = isUtf8Text(bytes);
    if (utf8 && bytes.substr(0, UTF8_BOM.size()) == UTF8_BOM) bytes.remove_prefix(UTF8_BOM.size());

    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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

}  // namespace

bool canWriteTextFile(const std::string& path, std::string* error) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISDIR(old.st_mode)) return cannotWrite(path, EISDIR, error);
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return cannotWrite(path, errno, error);
    ::close(fd);
    ::unlink(tmp.c_str());
    return true;
}

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string* error) {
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

    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);
    const std::string data = storedForm(utf8Text);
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
    return true;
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
