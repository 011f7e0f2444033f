// The information viewer (paging, printer, missing file), the PC time and date with a
// recording clock-setting command, and both answers of the removal, through the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "tests/toolbox/installation.h"

namespace {

using namespace tbtest;

// Runs the tool box program with scripted keys and judges it by the final picture, the exit status
// and the files left in its directory. Each run begins again at the main menu, while the files
// written or removed stay for the next run of the same test. The fixtures put their files in place
// first; the printer and the clock setter are replaced by commands passed through the environment,
// so their effects land in files the tests can read. Expected screens are drawn on a separate text
// console and compared pixel by pixel, or light red pixels are counted.
constexpr int VIEWER_COLOUR = 7, VIEWER_BACKGROUND = 1;

// The number in a line equals its position, so the text found in a screen row tells which page is
// up. Every line ends in CR LF, the last one too.
std::string numberedLines(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "Zeile " + std::to_string(i) + "\r\n";
    return s;
}

class InfoViewer : public testing::Test {
protected:
    Installation inst_;
    void SetUp() override { inst_.dir().write("ziru.inf", numberedLines(30)); }
    // Each call is a complete new run, so a longer key string repeats the shorter one from the
    // start and stops one step later.
    Picture after(const std::string& keys, int status = 0) {
        const auto r = inst_.run(keys);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, status) << keys;
        return inst_.picture();
    }
};

// Menu key 1, viewer key 1, the key after the paging note; then 24 reads fill a page.
TEST_F(InfoViewer, ThirtyLinesPauseOnceAfter24ForTwoKeys) {
    Picture pic = after("11x");
    EXPECT_TRUE(rowShows(pic, 1, "Zeile 1", VIEWER_COLOUR, VIEWER_BACKGROUND));
    EXPECT_TRUE(rowShows(pic, 24, "Zeile 24", VIEWER_COLOUR, VIEWER_BACKGROUND));
    pic = after("11xa");
    EXPECT_TRUE(rowShows(pic, 24, "Zeile 24", VIEWER_COLOUR, VIEWER_BACKGROUND)) << "one key is not enough";
    pic = after("11xab");
    EXPECT_TRUE(rowShows(pic, 1, "Zeile 25", VIEWER_COLOUR, VIEWER_BACKGROUND));
    EXPECT_TRUE(rowShows(pic, 6, "Zeile 30", VIEWER_COLOUR, VIEWER_BACKGROUND));
    EXPECT_TRUE(rowShows(pic, 7, "", VIEWER_COLOUR, VIEWER_BACKGROUND));
    TextScreen exitMenu;
    exitMenu.console.textColour(14);
    exitMenu.console.clear();
    toolbox::drawExitMenu(exitMenu.console);
    EXPECT_EQ(differing(after("11xabc"), pictureOf(exitMenu.surface)), 0.0) << "the exit menu after one more key";
    EXPECT_TRUE(saysCiao(after("11xabca")));
}

TEST_F(InfoViewer, PrinterAfterNPrintsNothingAndAfterJPrintsTheFile) {
    // dd creates its output file as soon as it runs, so a missing printed.bin means the command
    // was not started at all.
    const std::string printer = "dd status=none of=" + inst_.dir().file("printed.bin").string();
    auto r = inst_.run("19n", {{"ZIRU_PRINTER", printer}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(inst_.dir().exists("printed.bin"));
    // The file in its code page (CP437, CR LF); the job in UTF-8 with LF, for the print system.
    const std::string stored = numberedLines(3) + "F\x81r die Uhr: \x84\x94\x81\xE1 \xF8\r\n";
    inst_.dir().write("ziru.inf", stored);
    // The refusal and the consent come in one run: 9 then n declines, and the viewer must still
    // accept 9 then j.
    r = inst_.run("19n9j", {{"ZIRU_PRINTER", printer}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(inst_.dir().read("printed.bin"), "Zeile 1\nZeile 2\nZeile 3\nFür die Uhr: äöüß °\n");
    EXPECT_EQ(inst_.dir().read("ziru.inf"), stored);
}

TEST_F(InfoViewer, AFailingPrinterIsReported) {
    const Picture pic = [&] {
        const auto r = inst_.run("19j", {{"ZIRU_PRINTER", "false"}});
        EXPECT_FALSE(r.timedOut);
        return inst_.picture();
    }();
    // Pixel rows 16 to 47 are console rows 2 and 3. Counting colour 12 leaves the wording of the
    // message open.
    EXPECT_GT(pic.count(12, 0, 16, 639, 47), 300) << "the message in light red";
}

TEST_F(InfoViewer, AMissingFileEndsTheToolBoxWithStatusOne) {
    fs::remove(inst_.dir().file("ziru.inf"));
    const Picture pic = after("11xx", 1);
    // The whole of row 15 is compared, so the text must start at column 30 and the rest of the row
    // must be blank.
    TextScreen ref;
    ref.console.gotoXY(30, 15);
    ref.console.textColour(12);
    ref.console.print("Die INFO - DATEI  FEHLT ?!");
    EXPECT_EQ(rowPixels(pic, 15), rowPixels(ref.surface, 15));
}

class PcClockSetting : public testing::Test {
protected:
    Installation inst_;
    std::string recorder_;
    void SetUp() override {
        // Each argument gets a line of its own, which shows whether date and time arrive as one
        // argument or two. The script appends, so a second call would show up as well.
        inst_.dir().write("record", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> set.txt\n");
        fs::permissions(inst_.dir().file("record"), fs::perms::owner_all);
        // The fixed argument shows that the setting is split into words and the time is added
        // after them.
        recorder_ = inst_.dir().file("record").string() + " set-time";
    }
    // Returns the whole log, not just this run's part; set.txt has to be removed between two calls
    // that record something.
    std::string set(const std::string& keys, const std::string& command) {
        const auto r = inst_.run(keys, {{"ZIRU_SET_CLOCK", command}});
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        return inst_.dir().exists("set.txt") ? inst_.dir().read("set.txt") : "(nothing run)";
    }
};

TEST_F(PcClockSetting, TimeAndDateGoToTheCommandInItsForm) {
    // Seconds left out are passed as 00.
    EXPECT_EQ(set("u15:25{Enter}", recorder_), "set-time\n15:25:00\n");
    fs::remove(inst_.dir().file("set.txt"));
    EXPECT_EQ(set("u25:00{Enter}7:5:3{Enter}", recorder_), "set-time\n07:05:03\n") << "asked again";
    fs::remove(inst_.dir().file("set.txt"));
    // The date with the time of day of the (set) PC clock, which started at 14:25:10.
    EXPECT_EQ(set("d24.12.2026{Enter}", recorder_).substr(0, 26), "set-time\n2026-12-24 14:25:");
    fs::remove(inst_.dir().file("set.txt"));
    // 2027 is no leap year, so 29.2. is asked again; the year 99 becomes 1999.
    EXPECT_EQ(set("d29.2.2027{Enter}1.3.99{Enter}", recorder_).substr(0, 26), "set-time\n1999-03-01 14:25:");
}

TEST_F(PcClockSetting, EnterAloneRunsNothingAndTheMenuComesBack) {
    EXPECT_EQ(set("u{Enter}", recorder_), "(nothing run)");
    EXPECT_EQ(differing(inst_.picture(), menuPicture(parkedAllBut(0))), 0.0);
    // Blanks alone count as an empty answer.
    EXPECT_EQ(set("d  {Enter}", recorder_), "(nothing run)");
}

// One command starts and fails, the other cannot be started. Both must be reported from row 8
// downwards, and set() still expects exit status 0.
TEST_F(PcClockSetting, ARefusalIsReported) {
    for (const char* command : {"false", "no-such-clock-command"}) {
        set("u15:25{Enter}", command);
        EXPECT_GT(inst_.picture().count(12, 0, 7 * 16, 639, 399), 500) << command << ": a message in light red";
    }
}

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class Removal : public testing::Test {
protected:
    Installation inst_;
    WorkDir outside_{"toolbox-outside"};
    void SetUp() override {
        const WorkDir& d = inst_.dir();
        d.write("14Tage.txt", "table");
        d.write("1Jahr.txt", "table");
        d.write("list.dat", "x");
        d.write("list.txt", "x");
        d.write("Ah_so_~1.txt", "note");
        d.write("meine-notizen.txt", "mine");
        outside_.write("target.txt", "outside");
        // The link bears a name that the removal deletes, but its target lies in another
        // directory.
        fs::create_symlink(outside_.file("target.txt"), d.file("ziru.htm"));
    }
};

TEST_F(Removal, JThenJKeepsEverything) {
    const std::set<std::string> before = filesIn(inst_.dir().path());
    // The second question turns the answer round: j keeps the files there, while n deletes them.
    const auto r = inst_.run("*jj");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(filesIn(inst_.dir().path()), before);
    EXPECT_TRUE(fs::exists(inst_.desktopEntry()));
}

TEST_F(Removal, JThenAnotherKeyRemovesExactlyTheListedFilesAndTheDesktopEntry) {
    const auto r = inst_.run("*jn");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    // Comparing the complete set catches a file left over as well as one deleted too many.
    EXPECT_EQ(filesIn(inst_.dir().path()), (std::set<std::string>{"das_wars.txt", "meine-notizen.txt"}));
    EXPECT_FALSE(fs::exists(inst_.desktopEntry()));
    EXPECT_EQ(outside_.read("target.txt"), "outside") << "the link is removed, not what it points to";
}

TEST_F(Removal, ADesktopEntryForAnotherDirectoryStays) {
    std::ifstream in(inst_.desktopEntry());
    std::string entry((std::istreambuf_iterator<char>(in)), {});
    const std::string key = "Path=" + inst_.dir().path().string();
    // If the entry has no such Path line, find gives npos and replace throws, so the test cannot
    // pass with an unchanged entry.
    entry.replace(entry.find(key), key.size(), "Path=" + outside_.path().string());
    std::ofstream(inst_.desktopEntry()) << entry;
    const auto r = inst_.run("*jn");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(fs::exists(inst_.desktopEntry()));
    EXPECT_FALSE(inst_.dir().exists("ziru.exe"));
}

// A file that cannot be deleted: made immutable (as root, whom permissions do not stop) or
// kept by a directory without write permission; undone when the test ends.
class Undeletable {
public:
    explicit Undeletable(const fs::path& file) : file_(file) {
        if (geteuid() == 0) {
            ok_ = plat::runProgram({"chattr", "+i", file_.string()}) == 0;
        } else {
            // Deleting a file needs write permission on its directory, so this protects everything
            // in the directory, not just the one file.
            fs::permissions(file_.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
            ok_ = true;
        }
    }
    ~Undeletable() {
        if (geteuid() == 0) {
            plat::runProgram({"chattr", "-i", file_.string()});
        } else {
            fs::permissions(file_.parent_path(), fs::perms::owner_write, fs::perm_options::add);
        }
    }
    // A copy's destructor would lift the protection while the other object still relies on it.
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;
    bool ok() const { return ok_; }

private:
    fs::path file_;
    bool ok_ = false;
};

TEST_F(Removal, AFileThatCannotBeDeletedIsNamed) {
    // Made after SetUp, which could not write its files into a protected directory. As a local it
    // is destroyed before the fixture's inst_, so the protection is gone by then.
    const Undeletable keep(inst_.dir().file("ziru.ort"));
    if (!keep.ok()) GTEST_SKIP() << "chattr +i does not work on this file system";
    const auto r = inst_.run("*jn{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(inst_.dir().exists("ziru.ort"));
    const Picture pic = inst_.picture();
    if (geteuid() == 0) {  // only ziru.ort stays
        EXPECT_TRUE(rowShows(pic, 2, " Diese Datei konnte nicht gelöscht werden: ziru.ort.", 12, 0));
        EXPECT_TRUE(rowShows(pic, 3, " Weiter mit beliebiger Taste.", 12, 0));
        EXPECT_FALSE(inst_.dir().exists("ziru.exe"));
    } else {  // nothing in the directory goes
        // Just the start of the list is checked, from column 2 on, since many more names follow.
        EXPECT_TRUE(cellsShow(pic, 2, 2, "Diese Dateien konnten nicht gelöscht werden: ziru.exe,", 12, 0));
    }
}

// The key that declines is taken as a menu key: n leads to the farewell, x to the clock, whose
// picture is 480 pixels high unlike the text screen.
TEST_F(Removal, AnotherFirstAnswerGoesOnInTheMenu) {
    auto r = inst_.run("*n");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(saysCiao(inst_.picture()));
    r = inst_.run("*x");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(inst_.picture().height, 480) << "x starts the clock";
    EXPECT_TRUE(inst_.dir().exists("ziru.exe"));
}

}  // namespace
