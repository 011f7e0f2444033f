// Text files: tolerant reading of odd and broken files, CP437 and UTF-8 detection, writing the
// stored format through a temporary file, and the old file surviving a failed write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "platform/textfile.h"
#include "support/temp_dir.h"
#include "support/time_bound.h"

namespace {

using testsupport::readBytes;
using testsupport::TempDir;
using testsupport::writeBytes;
using Lines = std::vector<std::string>;

Lines readLines(const TempDir& dir, const std::string& bytes) {
    const std::string path = dir.file("t.txt");
    writeBytes(path, bytes);
    auto lines = plat::readTextLines(path);
    EXPECT_TRUE(lines) << bytes;
    return lines.value_or(Lines{"<unreadable>"});
}

TEST(ReadTextLines, LineEndsAndEncodings) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "Berlin\r\nWien\r\n", {"Berlin", "Wien"}},
        {"LF alone", "Berlin\nWien\n", {"Berlin", "Wien"}},
        {"no last line end", "Berlin\r\nWien", {"Berlin", "Wien"}},
        {"mixed ends and blank lines", "a\r\n\nb\r\n\r\n", {"a", "", "b", ""}},
        {"CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"CR CR LF is one line end", "a\r\r\nb\r\r\r\n", {"a", "b"}},
        {"only a line end", "\r\n", {""}},
        {"CP437 umlauts", "M\x81nchen \x84\x94\x81\x8E\x99\x9A\xE1 \xF8\r\n", {"München äöüÄÖÜß °"}},
        {"UTF-8 umlauts", "München äöüÄÖÜß °\n", {"München äöüÄÖÜß °"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFZürich\r\n", {"Zürich"}},
        // One byte that is not valid UTF-8 makes the whole file CP437.
        {"mostly UTF-8 but one CP437 byte", "Zürich\nK\x94ln\n", {"Z├╝rich", "Köln"}},
        {"overlong UTF-8 form is CP437", "\xC0\xAF\n", {"└»"}},
        {"NUL and binary bytes", std::string("a\0b\x01\xFF\r\n\x1A", 8), {std::string("a\0b\x01\xC2\xA0", 6), "\x1A"}},
    };
    for (const Case& c : cases) EXPECT_EQ(readLines(dir, c.bytes), c.lines) << c.what;
}

TEST(ReadTextLines, LongLinesAndBinaryFilesComeThroughWhole) {
    TempDir dir;
    const std::string longLine(10'000, 'x');
    const Lines lines = readLines(dir, longLine + "\r\n" + longLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], longLine);
    EXPECT_EQ(lines[1], longLine);

    std::string binary;
    for (int i = 0; i < 256 * 4; ++i) binary += static_cast<char>(i % 256);
    const Lines bin = readLines(dir, binary);
    size_t chars = 0;
    for (const std::string& l : bin) chars += plat::charCount(l);
    EXPECT_EQ(bin.size(), 5u);               // four LF bytes split it
    EXPECT_EQ(chars, binary.size() - 4);     // every other byte is one character
}

TEST(ReadTextLines, MissingFilesAndDirectoriesAreNotReadable) {
    TempDir dir;
    EXPECT_FALSE(plat::readTextLines(dir.file("missing.txt")));
    EXPECT_FALSE(plat::readTextLines(dir.path()));
}

TEST(WriteTextFile, WritesCp437WithCrLfAndReadsBack) {
    TempDir dir;
    const std::string path = dir.file("ziru.dat");
    std::string error;
    ASSERT_TRUE(plat::writeTextFileAtomic(path, "Köln\n-6.950000\n50.933334\n1\n2\n", &error)) << error;
    EXPECT_EQ(readBytes(path), "K\x94ln\r\n-6.950000\r\n50.933334\r\n1\r\n2\r\n");
    EXPECT_EQ(*plat::readTextLines(path), (Lines{"Köln", "-6.950000", "50.933334", "1", "2"}));

    ASSERT_TRUE(plat::writeTextFileAtomic(path, "a\r\nb€", &error)) << error;  // CR LF stays one line end
    EXPECT_EQ(readBytes(path), "a\r\nb?");
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "ziru.dat");  // no temporary left
}

TEST(WriteTextFile, KeepsTheModeOfTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("ziru.ort");
    writeBytes(path, "old\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(plat::writeTextFileAtomic(path, "new\n"));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteTextFile, FailsWithAMessageWhereTheDirectoryIsMissing) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(plat::writeTextFileAtomic(dir.file("nicht-da/ziru.dat"), "x\n", &error));
    EXPECT_NE(error.find("nicht-da/ziru.dat"), std::string::npos) << error;
    EXPECT_NE(error.find("Verzeichnis fehlt"), std::string::npos) << error;
    EXPECT_FALSE(plat::writeTextFileAtomic(dir.path(), "x\n", &error));  // the name is a directory
    EXPECT_NE(error.find("Verzeichnis"), std::string::npos) << error;
}

// A full disk, made with a file size limit (which binds root too, unlike a read-only directory):
// the write of the new content fails half-way, and the old file must be untouched.
TEST(WriteTextFile, AFailedWriteLeavesTheOldFileIntact) {
    TempDir dir;
    const std::string path = dir.file("ziru.jub");
    const std::string old = "Anna 1 1 2000\r\n";
    writeBytes(path, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = plat::writeTextFileAtomic(path, std::string(100'000, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("zu groß"), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), old);
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u);  // the temporary file was removed
}

// Text the programs write in CP437 whose bytes happen to form valid UTF-8: read as UTF-8 it
// would give characters the code page does not have, so it is CP437.
TEST(WriteTextFile, Cp437ThatLooksLikeUtf8ReadsBackAsWritten) {
    TempDir dir;
    const std::string path = dir.file("ziru.bis");
    for (const std::string text : {"ßüä", "▀ƒ", "Geburtstag ßüä", "Γ▒▒ ▀ƒ ßüä"}) {
        ASSERT_TRUE(plat::writeTextFileAtomic(path, text + "\n1\n"));
        EXPECT_EQ(*plat::readTextLines(path), (Lines{text, "1"})) << text;
    }
    // The reading the reader takes is the one that yields characters of the code page.
    EXPECT_FALSE(plat::readsAsUtf8(plat::toCp437("ßüä")));
    EXPECT_TRUE(plat::readsAsUtf8("ßüä"));
    EXPECT_TRUE(plat::readsAsUtf8("\xEF\xBB\xBF€"));  // a byte-order mark says so outright
    EXPECT_FALSE(plat::readsAsUtf8("plain ASCII"));
}

TEST(ReadTextLines, SpecialFilesAreRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.file("ziru.jub");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.file("ziru.ort");
    std::filesystem::create_symlink("/dev/zero", zero);
    for (const std::string& path : {fifo, zero, std::string("/dev/null")}) {
        EXPECT_TRUE(testbound::endsWithin(10, [&] {
            if (plat::readTextLines(path)) _exit(1);
        })) << path;
    }
}

TEST(ReadTextLines, AFileBeyondTheSizeBoundIsRefused) {
    TempDir dir;
    const std::string path = dir.file("ziru.inf");
    writeBytes(path, std::string(plat::MAX_TEXT_FILE_BYTES, 'x'));
    EXPECT_TRUE(plat::readTextLines(path));
    writeBytes(path, std::string(plat::MAX_TEXT_FILE_BYTES + 1, 'x'));
    EXPECT_FALSE(plat::readTextLines(path));
}

// A writer killed half-way leaves its temporary file; the next write of the same file removes
// it, but not the temporary of a writer still at work, nor files that only look similar.
TEST(WriteTextFile, TemporariesOfKilledWritersGoAtTheNextWrite) {
    TempDir dir;
    const std::string path = dir.file("ziru.dat");
    writeBytes(dir.file("ziru.dat.tmp-dead01"), "half a ta");
    writeBytes(dir.file("ziru.dat.backup"), "the user's own\r\n");
    writeBytes(dir.file("ziru.ort.tmp-dead02"), "another file's");
    const std::string busy = dir.file("ziru.dat.tmp-busy01");
    writeBytes(busy, "");
    const int busyFd = open(busy.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(flock(busyFd, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(plat::writeTextFileAtomic(path, "x\n"));
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename());
    close(busyFd);
    EXPECT_EQ(names, (std::set<std::string>{"ziru.dat", "ziru.dat.backup", "ziru.ort.tmp-dead02", "ziru.dat.tmp-busy01"}));
}

// A writer killed while it writes: the old content or the new, never a half, and no temporary
// file outlasts the next write.
TEST(WriteTextFile, KillDuringWritesLeavesNoHalfFileAndNoTemporaryForLong) {
    TempDir dir;
    const std::string path = dir.file("ziru.jub");
    const std::string a(200'000, 'a'), b(300'000, 'b');
    writeBytes(path, a);
    for (int trial = 0; trial < 20; ++trial) {
        const pid_t pid = fork();
        if (pid == 0) {
            for (;;) plat::writeTextFileAtomic(path, b), plat::writeTextFileAtomic(path, a);
        }
        usleep(static_cast<useconds_t>(2'000 + 1'000 * trial));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const std::string now = readBytes(path);
        EXPECT_TRUE(now == a || now == b) << "size " << now.size();
    }
    ASSERT_TRUE(plat::writeTextFileAtomic(path, "x\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Every character the programs' texts and files use goes to CP437 and back unchanged.
TEST(CanWriteTextFile, ProbesWithoutTouchingTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("14Tage.txt");
    writeBytes(path, "alte Tabelle\r\n");
    std::string error;
    EXPECT_TRUE(plat::canWriteTextFile(path, &error)) << error;
    EXPECT_EQ(readBytes(path), "alte Tabelle\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    EXPECT_FALSE(plat::canWriteTextFile(dir.file("fehlt/14Tage.txt"), &error));
    EXPECT_NE(error.find("kann nicht geschrieben werden"), std::string::npos) << error;
    EXPECT_FALSE(plat::canWriteTextFile(dir.path(), &error));
}

TEST(Cp437, RoundTripOfTheCharactersInUse) {
    const std::string used =
        "äöüÄÖÜß° abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 "
        ".,;:!?-+*/=<>()[]{}'\"%&#_|\\~^@$ éèêàâçñ±²µ·½¼«»¡¿ÇÉ€";
    const std::string cp = plat::toCp437(used);
    EXPECT_EQ(cp.size(), plat::charCount(used));
    EXPECT_EQ(plat::fromCp437(cp), used.substr(0, used.size() - 3) + "?");  // € has no CP437 code
    EXPECT_EQ(plat::toCp437("äöüÄÖÜß°"), "\x84\x94\x81\x8E\x99\x9A\xE1\xF8");
    for (int c = 0; c < 256; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(plat::toCp437(plat::fromCp437(one)), one) << c;
    }
}

TEST(Utf8Fields, CutAndCountCharactersNotBytes) {
    struct Case {
        const char* text;
        size_t n;
        const char* cut;
        size_t count;
    } cases[] = {
        {"Nürnberg", 3, "Nür", 8},
        {"Nürnberg", 0, "", 8},
        {"Nürnberg", 50, "Nürnberg", 8},
        {"Göttingen-Süd-Ost-Weststadt", 19, "Göttingen-Süd-Ost-W", 27},
        {"", 5, "", 0},
        {"a\xFF" "b", 2, "a\xFF", 3},  // a broken byte counts as one character
        {"€€", 1, "€", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::cutChars(c.text, c.n), c.cut) << c.text;
        EXPECT_EQ(plat::charCount(c.text), c.count) << c.text;
    }
}

TEST(FileExists, FilesYesDirectoriesNo) {
    TempDir dir;
    writeBytes(dir.file("a"), "");
    EXPECT_TRUE(plat::fileExists(dir.file("a")));
    EXPECT_FALSE(plat::fileExists(dir.file("b")));
    EXPECT_FALSE(plat::fileExists(dir.path()));
}

}  // namespace
