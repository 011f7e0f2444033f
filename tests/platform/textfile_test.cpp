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
        {"CR alone where no LF is", "Berlin\rWien\r\rBonn", {"Berlin", "Wien", "", "Bonn"}},
        {"CR-only CP437", "K\x94ln 1\rM\x81nchen 2\r", {"Köln 1", "München 2"}},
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
    EXPECT_EQ(plat::readFileBytes(path).status, plat::ReadStatus::TooLarge);
}

// Why a file is not read, so that a too large list is not reported as missing.
TEST(ReadFileBytes, SaysWhyAFileIsNotRead) {
    TempDir dir;
    writeBytes(dir.file("ziru.ort"), "a\r\n");
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("nirgends", dir.file("dangling"));
    std::filesystem::create_symlink("ziru.ort", dir.file("link"));
    const struct {
        std::string path;
        plat::ReadStatus status;
    } cases[] = {
        {dir.file("ziru.ort"), plat::ReadStatus::Read},    {dir.file("link"), plat::ReadStatus::Read},
        {dir.file("fehlt"), plat::ReadStatus::Missing},    {dir.file("dangling"), plat::ReadStatus::Missing},
        {dir.file("ziru.ort/x"), plat::ReadStatus::Missing}, {dir.path(), plat::ReadStatus::NotAFile},
        {dir.file("fifo"), plat::ReadStatus::NotAFile},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::readFileBytes(c.path).status, c.status) << c.path;
    EXPECT_EQ(plat::readFileBytes(dir.file("link")).bytes, "a\r\n");
}

TEST(Utf8Lines, OnlyWellFormedUtf8) {
    EXPECT_EQ(plat::utf8Lines("\xEF\xBB\xBFZürich\r\n€ 1\n"), (Lines{"Zürich", "€ 1"}));
    EXPECT_EQ(plat::utf8Lines("a\rb"), (Lines{"a", "b"}));
    EXPECT_FALSE(plat::utf8Lines("K\x94ln\n"));
    EXPECT_FALSE(plat::utf8Lines("\xC0\xAF"));  // overlong
}

TEST(ForeignChars, NamedOnceWithTheLineTheyFirstStandOn) {
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"äöüÄÖÜß° ½ ░ Σ\n", ""},
        {"a\n€ x €\nGőd\n", "U+20AC (Zeile 2), U+0151 (Zeile 3)"},
        {"K\x94ln", "das Byte 0x94 (Zeile 1)"},
        {"\n\n\xF0\x9F\x98\x80", "U+1F600 (Zeile 3)"},
        {"ĀāĂăĄąĆć", "U+0100 (Zeile 1), U+0101 (Zeile 1), U+0102 (Zeile 1), U+0103 (Zeile 1), U+0104 (Zeile 1) und 3 weitere"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::nameForeignChars(plat::foreignChars(c.text)), c.named) << c.text;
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

// A list kept read-only is not replaced by a rename behind its owner's back (root's too).
TEST(WriteTextFile, AReadOnlyFileIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.file("ziru.ort");
    writeBytes(path, "alt\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(plat::writeTextFileAtomic(path, "neu\n", &error));
    EXPECT_NE(error.find("schreibgeschützt"), std::string::npos) << error;
    EXPECT_FALSE(plat::canWriteTextFile(path, &error));
    EXPECT_EQ(readBytes(path), "alt\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A link is written through: the final target gets the new content beside itself, the links
// stay links; links that never end are refused.
TEST(WriteTextFile, ALinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directory(dir.file("daten"));
    writeBytes(dir.file("daten/orte.txt"), "alt\r\n");
    ASSERT_EQ(chmod(dir.file("daten/orte.txt").c_str(), 0640), 0);
    fs::create_symlink("daten/orte.txt", dir.file("zwischen"));
    fs::create_symlink(dir.file("zwischen"), dir.file("ziru.ort"));
    std::string error;
    ASSERT_TRUE(plat::writeTextFileAtomic(dir.file("ziru.ort"), "Köln\n", &error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.file("ziru.ort")));
    EXPECT_TRUE(fs::is_symlink(dir.file("zwischen")));
    EXPECT_EQ(readBytes(dir.file("daten/orte.txt")), "K\x94ln\r\n");
    EXPECT_EQ(fs::status(dir.file("daten/orte.txt")).permissions(), fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("daten")), {}), 1);  // no temporary left

    fs::create_symlink("daten/neu.txt", dir.file("ziru.jub"));  // a link to a file yet to be
    ASSERT_TRUE(plat::writeTextFileAtomic(dir.file("ziru.jub"), "a\n", &error)) << error;
    EXPECT_EQ(readBytes(dir.file("daten/neu.txt")), "a\r\n");
    EXPECT_TRUE(fs::is_symlink(dir.file("ziru.jub")));

    fs::create_symlink("kreis2", dir.file("kreis1"));
    fs::create_symlink("kreis1", dir.file("kreis2"));
    EXPECT_FALSE(plat::writeTextFileAtomic(dir.file("kreis1"), "a\n", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_symlink(dir.file("kreis1")));
}

// A stored form the reader would refuse is not written: the old file stays.
TEST(WriteTextFile, NothingLargerThanTheReaderTakes) {
    TempDir dir;
    const std::string path = dir.file("ziru.ort");
    writeBytes(path, "alt\r\n");
    const std::string lines(plat::MAX_TEXT_FILE_BYTES / 2, '\n');  // each LF becomes CR LF
    std::string error;
    EXPECT_TRUE(plat::writeTextFileAtomic(path, lines.substr(1), &error)) << error;
    EXPECT_TRUE(plat::readTextLines(path));
    writeBytes(path, "alt\r\n");
    EXPECT_FALSE(plat::writeTextFileAtomic(path, lines + "x", &error));
    EXPECT_NE(error.find("zu groß"), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), "alt\r\n");
}

// Exact: what would not read back as given is refused and named; Lenient keeps the '?'.
TEST(WriteTextFile, ExactRefusesWhatWouldNotReadBack) {
    TempDir dir;
    const std::string path = dir.file("ziru.jub");
    writeBytes(path, "alt\r\n");
    std::string error;
    const struct {
        std::string text;
        const char* named;
    } refused[] = {
        {"Anna 1 1 2000\nEuro € 1 1 2002\n", "U+20AC (Zeile 2)"},
        {"K\x94ln\n", "0x94"},
        {"├ñ 1 1 2000\n", "UTF-8"},  // its CP437 bytes are the UTF-8 of "ä"
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(plat::writeTextFileAtomic(path, c.text, &error, plat::WriteCheck::Exact)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(readBytes(path), "alt\r\n");
    }
    EXPECT_TRUE(plat::writeTextFileAtomic(path, "Zoë ½ 1 1 2000\n", &error, plat::WriteCheck::Exact)) << error;
    EXPECT_EQ(*plat::readTextLines(path), Lines{"Zoë ½ 1 1 2000"});
    EXPECT_TRUE(plat::writeTextFileAtomic(path, "Euro €\n", &error, plat::WriteCheck::Lenient));
    EXPECT_EQ(readBytes(path), "Euro ?\r\n");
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
