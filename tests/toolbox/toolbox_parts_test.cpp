// The tool box's parts on their own: the rotation plan and its renames, the repair, the sort
// order, the list records written back and typed, the typed time and date, the viewer's reads, the removal's choice of files and of the
// desktop entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/textfile.h"
#include "support/program_run.h"
#include "toolbox/info_viewer.h"
#include "toolbox/list_editor.h"
#include "toolbox/list_records.h"
#include "toolbox/list_sort.h"
#include "toolbox/pc_clock_setting.h"
#include "toolbox/removal.h"
#include "toolbox/rotation.h"

namespace {

namespace fs = std::filesystem;
using progtest::WorkDir;
using namespace toolbox;

Presence installed(size_t i) {
    Presence p;
    for (size_t k = 0; k < MODULE_COUNT; ++k) p.parked[k] = k != i;
    return p;
}

TEST(Rotation, TheNextModuleInTheCycle) {
    struct Case {
        size_t installed;
        const char *parkedAs, *next, *line;
    };
    const Case cases[] = {
        {0, "v.ex", "v.ey", "[ v ]  = Zeiten => Sterne => Wetter"},
        {1, "v.ey", "v.ez", "[ v ]  = Uhrmodulwechsel     Sterne => Menschen"},
        {2, "v.ez", "v.ew", "[ v ]  = Uhrmodulwechsel     Menschen => Wetter"},
        {3, "v.ew", "v.ex", "[ v ]  = Uhrmodulwechsel     Wetter => Zeiten"},
    };
    for (const Case& c : cases) {
        const std::optional<Rotation> r = rotationFor(installed(c.installed));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->park.from, "ziru.exe");
        EXPECT_EQ(r->park.to, c.parkedAs);
        EXPECT_EQ(r->install.from, c.next);
        EXPECT_EQ(r->install.to, "ziru.exe");
        EXPECT_EQ(rotationLine(installed(c.installed)), c.line);
    }
    Presence none;  // nothing parked: the first missing name, v.ex, wins
    EXPECT_EQ(rotationFor(none)->install.from, "v.ey");
    EXPECT_EQ(rotationLine(none), "[ v ]  = Zeiten => Sterne => Wetter");
    const Presence all = installed(MODULE_COUNT);
    EXPECT_TRUE(all.allParked());
    EXPECT_FALSE(rotationFor(all));
    EXPECT_EQ(rotationLine(all), "");
}

// Works in a temporary directory as the current directory.
class InWorkDir : public testing::Test {
protected:
    WorkDir dir_{"toolbox-parts"};
    fs::path old_ = fs::current_path();
    void SetUp() override { fs::current_path(dir_.path()); }
    void TearDown() override { fs::current_path(old_); }
};

using RotationFiles = InWorkDir;

TEST_F(RotationFiles, TwoRenames) {
    dir_.write("ziru.exe", "Zeiten");
    dir_.write("v.ey", "Sterne");
    EXPECT_EQ(rotate(*rotationFor(installed(0))), RotationResult::Rotated);
    EXPECT_EQ(dir_.read("ziru.exe"), "Sterne");
    EXPECT_EQ(dir_.read("v.ex"), "Zeiten");
    EXPECT_FALSE(dir_.exists("v.ey"));
}

TEST_F(RotationFiles, AMissingNextModuleRenamesNothing) {
    dir_.write("ziru.exe", "Zeiten");
    EXPECT_EQ(rotate(*rotationFor(installed(0))), RotationResult::NextModuleMissing);
    EXPECT_EQ(dir_.read("ziru.exe"), "Zeiten");
    EXPECT_FALSE(dir_.exists("v.ex"));
}

TEST_F(RotationFiles, WithoutZiruExeTheNextModuleIsInstalled) {
    dir_.write("v.ey", "Sterne");
    EXPECT_EQ(rotate(*rotationFor(installed(0))), RotationResult::Rotated);
    EXPECT_EQ(dir_.read("ziru.exe"), "Sterne");
}

TEST_F(RotationFiles, TheRepairReplacesZiruExeInOneRename) {
    dir_.write("ziru.exe", "kaputt");
    dir_.write("v.ex", "Zeiten");
    EXPECT_TRUE(repairInstallation());
    EXPECT_EQ(dir_.read("ziru.exe"), "Zeiten");
    EXPECT_FALSE(dir_.exists("v.ex"));
    EXPECT_FALSE(repairInstallation()) << "no v.ex: ziru.exe stays";
    EXPECT_EQ(dir_.read("ziru.exe"), "Zeiten");
}

// File operations that stop, as a kill -9 would, before the operation numbered `budget`
// (counted from 0); `failing` names an operation ("link", "rename", "remove") that fails.
class StoppingOps : public FileOps {
public:
    struct Killed {};
    explicit StoppingOps(int budget, std::string failing = "") : budget_(budget), failing_(std::move(failing)) {}
    bool link(const std::string& from, const std::string& to) override {
        return step("link") && FileOps::link(from, to);
    }
    bool rename(const std::string& from, const std::string& to) override {
        return step("rename") && FileOps::rename(from, to);
    }
    bool remove(const std::string& path) override { return step("remove") && FileOps::remove(path); }

private:
    bool step(const std::string& op) {
        if (budget_-- == 0) throw Killed{};
        return op != failing_;
    }
    int budget_;
    std::string failing_;
};

constexpr std::array<const char*, MODULE_COUNT> MODULE_TEXT = {"Zeiten", "Sterne", "Menschen", "Wetter"};

// Module `installed` as ziru.exe, the others under their parked names; each file holds its name.
void writeInstallation(const WorkDir& dir, size_t installed) {
    for (size_t i = 0; i < MODULE_COUNT; ++i) dir.write(i == installed ? MODULE_PROGRAM : PARKED_NAMES[i], MODULE_TEXT[i]);
}

// The module names in ziru.exe and the four parked names, "-" for a missing one.
std::string installationOf(const WorkDir& dir) {
    std::string out = dir.exists(MODULE_PROGRAM) ? dir.read(MODULE_PROGRAM) : "-";
    for (const char* p : PARKED_NAMES) out += std::string(" ") + (dir.exists(p) ? dir.read(p) : "-");
    return out;
}

// A rotation stopped before each of its steps, from each installed module: ziru.exe is there
// at once, and the next tool box (the repair when all four are parked) leaves a correct
// installation without losing a module.
TEST_F(RotationFiles, StoppedAtAnyStepTheInstallationSurvives) {
    struct Case {
        size_t installed;
        int stopBefore;
        const char *failing, *afterStop, *afterNextStart;
    };
    const Case cases[] = {
        {0, 0, "", "Zeiten - Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {0, 1, "", "Zeiten Zeiten Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {0, 2, "", "Sterne Zeiten - Menschen Wetter", "Sterne Zeiten - Menschen Wetter"},
        {1, 1, "", "Sterne Zeiten Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {1, 2, "", "Menschen Zeiten Sterne - Wetter", "Menschen Zeiten Sterne - Wetter"},
        {2, 1, "", "Menschen Zeiten Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {3, 1, "", "Wetter Zeiten Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {3, 2, "", "Zeiten - Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        // installing failed, stopped before the parked name is removed again, and after
        {0, 2, "rename", "Zeiten Zeiten Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
        {0, 3, "rename", "Zeiten - Sterne Menschen Wetter", "Zeiten - Sterne Menschen Wetter"},
    };
    for (const Case& c : cases) {
        for (const char* f : {MODULE_PROGRAM, PARKED_NAMES[0], PARKED_NAMES[1], PARKED_NAMES[2], PARKED_NAMES[3]})
            fs::remove(dir_.file(f));
        writeInstallation(dir_, c.installed);
        StoppingOps killed(c.stopBefore, c.failing);
        try {
            rotate(*rotationFor(lookUpPresence()), killed);
        } catch (const StoppingOps::Killed&) {
        }
        EXPECT_EQ(installationOf(dir_), c.afterStop) << c.installed << " stopped before step " << c.stopBefore;
        const Presence found = lookUpPresence();
        if (found.allParked()) {
            StoppingOps beforeRepair(0);
            EXPECT_THROW(repairInstallation(beforeRepair), StoppingOps::Killed);
            EXPECT_EQ(installationOf(dir_), c.afterStop) << "the repair is one step";
            EXPECT_TRUE(repairInstallation());
        }
        EXPECT_EQ(installationOf(dir_), c.afterNextStart) << c.installed << " stopped before step " << c.stopBefore;
        EXPECT_FALSE(lookUpPresence().allParked());
    }
}

// Two renames, as rotations used to park, left all four parked and no ziru.exe when killed
// between them: the repair installs Zeiten.
TEST_F(RotationFiles, TheRepairWithoutZiruExe) {
    writeInstallation(dir_, 1);
    fs::rename(dir_.file("ziru.exe"), dir_.file("v.ey"));
    ASSERT_TRUE(lookUpPresence().allParked());
    EXPECT_TRUE(repairInstallation());
    EXPECT_EQ(installationOf(dir_), "Zeiten - Sterne Menschen Wetter");
}

TEST_F(RotationFiles, FailedStepsChangeNothing) {
    struct Case {
        const char* setUp;  // "dir": v.ex is a directory; else the operation that fails
        RotationResult result;
    };
    const Case cases[] = {
        {"dir", RotationResult::NotParked},
        {"link", RotationResult::NotParked},
        {"rename", RotationResult::Failed},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_.file("v.ex"));
        writeInstallation(dir_, 0);
        const bool dir = std::string(c.setUp) == "dir";
        if (dir) fs::create_directory(dir_.file("v.ex"));
        StoppingOps ops(-1, dir ? "" : c.setUp);
        EXPECT_EQ(rotate(*rotationFor(lookUpPresence()), ops), c.result) << c.setUp;
        EXPECT_EQ(dir_.read("ziru.exe"), "Zeiten") << c.setUp;
        EXPECT_EQ(dir_.read("v.ey"), "Sterne") << c.setUp;
        EXPECT_EQ(fs::is_directory(dir_.file("v.ex")), dir) << c.setUp;
        EXPECT_FALSE(rotationMessage(c.result, *rotationFor(installed(0))).empty());
    }
    EXPECT_EQ(rotationMessage(RotationResult::NotParked, *rotationFor(installed(0))),
              "Das Uhrmodul kann nicht als v.ex abgelegt werden; das Ziffernblatt bleibt, wie es ist.\n"
              " Das installierte Uhrmodul wird wieder gestartet.");
}

// Only the working directory counts: files of those names along PATH are no parked modules.
TEST_F(RotationFiles, PresenceIgnoresPath) {
    fs::create_directory(dir_.file("bin"));
    for (const char* f : {"v.ex", "v.ey", "v.ez", "v.ew", "direvu.exe"}) dir_.write(std::string("bin/") + f, "x");
    dir_.write("v.ez", "Menschen");
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", (dir_.file("bin").string() + ":" + oldPath).c_str(), 1);
    const Presence found = lookUpPresence();
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(found.parked, (std::array<bool, MODULE_COUNT>{false, false, true, false}));
    EXPECT_FALSE(found.companion);
}

TEST(SortLines, Cp437ByteOrder) {
    std::vector<std::string> lines = {"Öl", "über", "zebra", "Ähren", "z", "Zürich", "äpfel", "Aachen", "", "Aach"};
    sortLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Aach", "Aachen", "Zürich", "z", "zebra", "über", "äpfel", "Ähren",
                                               "Öl"}));
}

// Each typed text against its normal form; nullptr: refused.
template <size_t N>
void expectNormalised(std::optional<std::string> (*normalised)(std::string_view),
                      const std::pair<const char*, const char*> (&cases)[N]) {
    for (const auto& [typed, expected] : cases) {
        const std::optional<std::string> n = normalised(typed);
        if (expected) {
            EXPECT_EQ(n.value_or("none"), expected) << typed;
        } else {
            EXPECT_FALSE(n) << typed;
        }
    }
}

TEST(PcClockEntry, TypedTimes) {
    const std::pair<const char*, const char*> cases[] = {
        {"15:25", "15:25:00"}, {"23:11:02", "23:11:02"}, {"7", "07:00:00"}, {" 0:0:0 ", "00:00:00"},
        {"24:00", nullptr},    {"12:60", nullptr},       {"1:2:3:4", nullptr}, {"12:", nullptr},
        {":30", nullptr},      {"12.30", nullptr},       {"123:00", nullptr},  {"12:30; rm x", nullptr},
    };
    expectNormalised(normalisedTime, cases);
}

TEST(PcClockEntry, TypedDates) {
    const std::pair<const char*, const char*> cases[] = {
        {"24.12.2026", "2026-12-24"}, {"1.3.99", "1999-03-01"},   {"1-3-79", "2079-03-01"},
        {"29/2/2024", "2024-02-29"},  {"29.2.2027", nullptr},      {"31.4.2026", nullptr},
        {"1.1.1979", nullptr},        {"1.1.2100", nullptr},       {"1.13.2026", nullptr},
        {"0.1.2026", nullptr},        {"1.1.226", nullptr},        {"1.1", nullptr},
        {"1..2026", nullptr},         {"1.1.2026 --help", nullptr},
    };
    expectNormalised(normalisedDate, cases);
}

// Blanks to the width in characters, before or after the text.
std::string widened(const std::string& text, size_t width, bool right) {
    const std::string fill(std::max(width, plat::charCount(text)) - plat::charCount(text), ' ');
    return right ? fill + text : text + fill;
}

// A record in the fixed columns "%-25s %8s %10s %12s %8s", counted in characters.
std::string laid(const std::string& name, const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d = "") {
    return widened(name, 25, false) + " " + widened(a, 8, true) + " " + widened(b, 10, true) + " " +
           widened(c, 12, true) + " " + widened(d, 8, true);
}

const std::string SIXTY_CHAR_NAME = "Sechzig Zeichen fuer einen sehr, sehr langen Namen, gezaehlt";

// Each line comes back from the write-back as the clocks read it, laid out when it holds a
// record, and a second write-back changes nothing.
TEST(ListRecords, TheWriteBackKeepsWhatTheReaderReads) {
    struct Case {
        ListMode mode;
        std::string line, written;
    };
    const ListMode P = ListMode::Places, A = ListMode::Anniversaries;
    const Case cases[] = {
        {P, "Aachen                       -6.08      50.78            1        2", laid("Aachen", "-6.08", "50.78", "1", "2")},
        // The numbers from column 20, right after the 19 characters of the name.
        {P, "Bonn               -7.10 50.73 1 2", laid("Bonn", "-7.10", "50.73", "1", "2")},
        {P, "Bonn               -7.10,50.73,1,2", laid("Bonn", "-7.10", "50.73", "1", "2")},
        // A longitude longer than its column widens it; the zones as the reader's values.
        {P, "Sydney             -151.208333 -33.868 +10 011", laid("Sydney", "-151.208333", "-33.868", "10", "11")},
        // Single blanks: the clocks read "Aachen -6.08 50.78 " as the name and no zones.
        {P, "Aachen -6.08 50.78 1 2", "Aachen -6.08 50.78 1 2"},
        {P, "# meine Orte", "# meine Orte"},
        {P, "", ""},
        {A, "Albert Einstein 14 3 1879", laid("Albert Einstein", "14", "3", "1879")},
        {A, "Johann Wolfgang von Goethe 28 8 1749", laid("Johann Wolfgang von Goethe", "28", "8", "1749")},
        {A, "Neujahr 08 010 2000", laid("Neujahr", "8", "10", "2000")},
        {A, "Caesar 15 3 -44 Iden", laid("Caesar", "15", "3", "-44")},
        // Too long for the columns within the 78 characters the reader takes: one blank apart.
        {A, SIXTY_CHAR_NAME + "   1  1 2000", SIXTY_CHAR_NAME + " 1 1 2000"},
        {A, "Nur ein Name", "Nur ein Name"},
        {A, "Halb 24 12", "Halb 24 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string written = writtenLine(c.mode, c.line);
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(readsAlike(c.mode, c.line, written));
        EXPECT_EQ(writtenLine(c.mode, written), written);
        EXPECT_LE(plat::charCount(written), readerLineChars(c.mode));
    }
}

TEST(ListRecords, ReadsAlikeComparesWhatTheClocksRead) {
    EXPECT_TRUE(readsAlike(ListMode::Places, "Bonn               -7.10 50.73 1 2", laid("Bonn", "-7.1", "50.730", "1", "2")));
    EXPECT_FALSE(readsAlike(ListMode::Places, "Bonn               -7.10 50.73 1 2", laid("Bonn", "-7.10", "50.73", "1", "1")));
    EXPECT_FALSE(readsAlike(ListMode::Places, "Bonn               -7.10 50.73 1 2", "Bonn               -7.1"));
    EXPECT_FALSE(readsAlike(ListMode::Places, "Bonn               -7.10 50.73 1 2", ""));
    EXPECT_TRUE(readsAlike(ListMode::Anniversaries, "Einstein 14 3 1879", laid("Einstein", "14", "3", "1879")));
    EXPECT_FALSE(readsAlike(ListMode::Anniversaries, "Einstein 14 3 1879", laid("Einstein", "14", "3", "18")));
    EXPECT_FALSE(readsAlike(ListMode::Anniversaries, "Einstein 14 3 1879", "Einstein 14 3"));
    EXPECT_TRUE(readsAlike(ListMode::Anniversaries, "kein Eintrag", "auch keiner"));
}

// A typed record with blanks between the fields is laid out; one that would not read back as
// typed is refused with a message.
TEST(ListRecords, TypedRecords) {
    struct Case {
        ListMode mode;
        std::string typed;
        std::string line;  // "": refused
    };
    const ListMode P = ListMode::Places, A = ListMode::Anniversaries;
    const Case cases[] = {
        {P, "Görlitz-Süd -14.99 51.15 1 2", laid("Görlitz-Süd", "-14.99", "51.15", "1", "2")},
        {P, "  Neustadt               -8.14 49.35 1 2  ", laid("Neustadt", "-8.14", "49.35", "1", "2")},
        {P, "Genau neunzehn Zchn -8.14 49.35 -1 -2", laid("Genau neunzehn Zchn", "-8.14", "49.35", "-1", "-2")},
        {P, "Berlin 2 -13.4 52.5 1 2", laid("Berlin 2", "-13.4", "52.5", "1", "2")},
        {P, "Neustadt -8.14159265 49.35 1 2", laid("Neustadt", "-8.14159265", "49.35", "1", "2")},
        {P, "Am Rand 180.9 -90.9 -12 14", laid("Am Rand", "180.9", "-90.9", "-12", "14")},
        {P, "Zwanzig Zeichen Name -8.14 49.35 1 2", ""},
        {P, "Neustadt -8.14 49.35 1", ""},
        {P, "-8.14 49.35 1 2", ""},
        {P, "Neustadt -8,14 49.35 1 2", ""},
        {P, "Neustadt -8.14 49.35 1.5 2", ""},
        {P, "Neustadt -8.14 49.35 1e0 2", ""},
        {P, "", ""},
        // What the clocks would leave out of their lists.
        {P, "Zu weit 181 49.35 1 2", ""},
        {P, "Zu weit -8.14 -91 1 2", ""},
        {P, "Keine Zone -8.14 49.35 -13 2", ""},
        {P, "Keine Zone -8.14 49.35 1 99999", ""},
        {A, "Neujahr 1 1 2000", laid("Neujahr", "1", "1", "2000")},
        {A, "Neujahr                08 01 2000", laid("Neujahr", "8", "1", "2000")},
        {A, "Caesar 15 3 -44", laid("Caesar", "15", "3", "-44")},
        {A, "Johann Wolfgang von Goethe 28 8 1749", laid("Johann Wolfgang von Goethe", "28", "8", "1749")},
        {A, SIXTY_CHAR_NAME + " 1 1 2000", SIXTY_CHAR_NAME + " 1 1 2000"},
        {A, SIXTY_CHAR_NAME + "1234567890 1 1 2000", ""},
        {A, std::string(70, 'x') + " 1 1 2000", ""},  // longer than the reader takes
        {A, "Apollo 11 20 7 1969", ""},
        {A, "Neujahr 0x1 1 2000", ""},
        {A, "Neujahr 1 1", ""},
        {A, "Neujahr 1 1 2000 9", ""},  // "Neujahr 1" would be the name
        {A, "Neujahr 1 1 40000", ""},
        {A, "Neujahr 1.1.2000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedRecord r = typedRecord(c.mode, c.typed);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.problem.empty(), !c.line.empty()) << r.problem;
        EXPECT_LE(plat::charCount(r.problem), 79u) << r.problem;
    }
}

using ListWriteBack = InWorkDir;

// The list file as written and read again is what the clocks read, in their code page.
TEST_F(ListWriteBack, TheWriteBackReadsBackFromTheFile) {
    const std::vector<std::string> lines = {"Bonn               -7.10 50.73 1 2", "K\u00f6ln 1 1 2000", "Nur ein Name"};
    std::string error;
    ASSERT_TRUE(writeBack("ziru.jub", ListMode::Anniversaries, lines, &error)) << error;
    EXPECT_EQ(dir_.read("ziru.jub"),
              "Bonn               -7.10 50.73 1 2\r\n" + plat::toCp437(laid("K\u00f6ln", "1", "1", "2000")) +
                  "\r\nNur ein Name\r\n");
}

// Laid out, this file would read as UTF-8 (its only byte that is no UTF-8 goes with the text
// after a place's numbers, and "\xC3\xA4" in CP437 is also a UTF-8 "ä"): its lines are kept as
// they stand. Read as UTF-8, "├╢" is CP437 "\xC3\xB6", which is UTF-8 "ö": refused, unchanged.
TEST_F(ListWriteBack, AFileThatWouldReadInAnotherCodePageKeepsItsLinesOrIsRefused) {
    const std::string cp437 = "\xC3\xA4rger             -7.10 50.73 1 2\r\nBonn               -7.10 50.73 1 2 \xFF\r\n";
    const std::string utf8 = "\u251c\u2562rger             -7.10 50.73 1 2\r\n";
    struct Case {
        const std::string& bytes;
        const char* read;  // the first two characters as read
        bool written;
    };
    for (const Case& c : {Case{cp437, "\u251c\u00f1", true}, Case{utf8, "\u251c\u2562", false}}) {
        dir_.write("ziru.ort", c.bytes);
        const std::vector<std::string> lines = plat::readTextLines("ziru.ort").value();
        ASSERT_EQ(plat::cutChars(lines[0], 2), c.read);
        std::string error;
        EXPECT_EQ(writeBack("ziru.ort", ListMode::Places, lines, &error), c.written);
        EXPECT_EQ(error, c.written ? "" : "Der Datensatz 1 kann nicht so geschrieben werden, dass die Uhren ihn lesen.");
        EXPECT_EQ(dir_.read("ziru.ort"), c.bytes);
    }
}

// A read takes at most 79 characters with the line end.
TEST(InfoViewerReads, LongLinesTakeSeveralReads) {
    EXPECT_EQ(readsOfLine(0), 1u);
    EXPECT_EQ(readsOfLine(78), 1u);
    EXPECT_EQ(readsOfLine(79), 2u);
    EXPECT_EQ(readsOfLine(157), 2u);
    EXPECT_EQ(readsOfLine(158), 3u);
}

using RemovalFiles = InWorkDir;

// The desktop entry's path under dir/data, made XDG_DATA_HOME (unset again by the test).
fs::path desktopEntryIn(const WorkDir& dir) {
    fs::create_directories(dir.file("data/applications"));
    setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    return dir.file("data/applications/zyklora-uhr.desktop");
}

TEST_F(RemovalFiles, ListedNamesInAnyCaseAndNoDirectories) {
    for (const char* f : {"ZIRU.EXE", "14Tage.txt", "1Jahr.txt", "zir_u.pif", "ziru.ort", "eigene.txt", "ziru.exe.bak"})
        dir_.write(f, "x");
    fs::create_directory(dir_.file("ziru.dat"));
    fs::create_symlink("/etc/hostname", dir_.file("ziru.inf"));
    EXPECT_EQ(entriesToRemove(dir_.path().string()),
              (std::vector<std::string>{"ZIRU.EXE", "ziru.ort", "ziru.inf", "zir_u.pif", "14Tage.txt", "1Jahr.txt"}));
    EXPECT_EQ(removalList().size(), 32u);
    EXPECT_STREQ(removalList().front(), "ziru.exe");
    EXPECT_STREQ(removalList().back(), "qmv.exe");
}

TEST_F(RemovalFiles, TheDesktopEntryOnlyWhenItIsForThisDirectory) {
    const fs::path entry = desktopEntryIn(dir_);
    const std::string here = dir_.path().string();
    auto write = [&](const std::string& path) {
        std::ofstream(entry) << "[Desktop Entry]\nType=Application\nPath=" << path << "\nExec=" << path
                             << "/ziru.exe\n";
    };
    write(here);
    EXPECT_EQ(desktopEntryFor(here), entry.string());
    write(here + "/");
    EXPECT_EQ(desktopEntryFor(here), entry.string()) << "the same directory written another way";
    const fs::path odd = dir_.file("Uhr\\ mit\tTab");
    fs::create_directory(odd);
    std::ofstream(entry) << "[Desktop Entry]\nPath=" << dir_.path().string() << "/Uhr\\\\\\smit\\tTab\n";
    EXPECT_EQ(desktopEntryFor(odd.string()), entry.string()) << "escapes of the value undone";
    write("/tmp");
    EXPECT_EQ(desktopEntryFor(here), "");
    fs::remove(entry);
    EXPECT_EQ(desktopEntryFor(here), "");
    const fs::path real = dir_.file("real.desktop");
    std::ofstream(real) << "Path=" << here << "\n";
    fs::create_symlink(real, entry);
    EXPECT_EQ(desktopEntryFor(here), "") << "a link is no entry the set-up wrote";
    unsetenv("XDG_DATA_HOME");
}

// Only the Path key of the main group names the directory.
TEST_F(RemovalFiles, TheDesktopEntrysPathInItsMainGroupOnly) {
    const fs::path entry = desktopEntryIn(dir_);
    const std::string here = dir_.path().string();
    struct Case {
        std::string text;
        bool matches;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nName=Uhr\nPath=" + here + "\n", true},
        {"[Desktop Entry]\nPath = " + here + " \n", true},
        {"[Desktop Action neu]\nPath=/tmp\n[Desktop Entry]\nPath=" + here + "\n", true},
        {"Path=" + here + "\n[Desktop Entry]\nPath=/tmp\n", false},
        {"[Desktop Entry]\nPath=/tmp\n[Desktop Action neu]\nPath=" + here + "\n", false},
        {"[Desktop Entry]\nPath[de]=" + here + "\n# Path=" + here + "\nXPath=" + here + "\n", false},
        {"[Desktop Entry ]\nPath=" + here + "\n", false},
    };
    for (const Case& c : cases) {
        std::ofstream(entry) << c.text;
        EXPECT_EQ(desktopEntryFor(here), c.matches ? entry.string() : "") << c.text;
    }
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
