// The list files as a user keeps them, through the tool box program: two tool boxes at once,
// a read-only list, a list that is a link, CR-only line ends and a list too large to read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "tests/toolbox/installation.h"
#include "toolbox/list_files.h"

namespace {

using namespace tbtest;

std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string s;
    for (const std::string& l : lines) s += l + end;
    return s;
}

const std::vector<std::string> PLACES = {
    "Wien                   -16.37 48.21 1 2",
    "Aachen                 -6.08 50.78 1 2",
    "K\x94ln                   -6.96 50.94 1 2",
};
// The same in the fixed column layout.
const std::vector<std::string> PLACES_LAID = {
    "Wien                        -16.37      48.21            1        2",
    "Aachen                       -6.08      50.78            1        2",
    "K\x94ln                         -6.96      50.94            1        2",
};
const std::vector<std::string> PLACES_SORTED = {PLACES[1], PLACES[2], PLACES[0]};
const std::string ANNIVERSARIES = "Goethe                 28 8 1749\r\nMozart                 27 1 1756\r\n";

// The message of a cleared screen, row 2 from column 1 in light red.
bool saysFirst(const Picture& pic, const std::string& text) { return cellsShow(pic, 1, 2, " " + text, 12); }

bool waitFor(const WorkDir& dir, const char* name) {
    for (int i = 0; i < 500 && !dir.exists(name); ++i) usleep(20000);
    return dir.exists(name);
}

// While one tool box waits at the final question of the place list, with its list.txt
// written, a second one edits a list: it is told that the lists are being edited, changes
// nothing, and the first one's write-back takes its own records.
TEST(TwoToolBoxes, TheSecondOneChangesNothing) {
    const struct {
        const char* keys;
        const char* what;
    } seconds[] = {
        {"7{Esc}n", "the anniversary list"},
        {"6{Enter}-{Esc}a", "the same list, deleting a record, then keeping the old list"},
        {"4", "sorting the same list"},
    };
    for (const auto& second : seconds) {
        Installation inst;
        inst.dir().write("ziru.ort", joined(PLACES, "\r\n"));
        inst.dir().write("ziru.jub", ANNIVERSARIES);
        WorkDir other("toolbox-second");
        progtest::RunResult first;
        std::thread firstRun([&] { first = inst.run("6{Esc}{Wait:4}n"); });
        ASSERT_TRUE(waitFor(inst.dir(), "list.txt")) << second.what;
        auto runSecond = [&](const std::string& keys) {
            return progtest::runHeadless(inst.dir().file("ziru_h.exe"), inst.dir(),
                                         {{"ZIRU_KEYS", keys},
                                          {"ZIRU_CLOCK", CLOCK},
                                          {"ZIRU_SNAPSHOT", other.file("second.png").string()}});
        };
        const auto r = runSecond(second.keys);
        const auto shown = runSecond(std::string(second.keys, 1));
        const Picture message = progtest::readPicture(other.file("second.png"));
        firstRun.join();
        ASSERT_FALSE(first.timedOut || r.timedOut || shown.timedOut) << second.what;
        EXPECT_EQ(r.status, 0) << second.what;
        EXPECT_TRUE(saysFirst(message, toolbox::LISTS_BUSY)) << second.what;
        EXPECT_EQ(inst.dir().read("ziru.ort"), joined(PLACES_LAID, "\r\n")) << second.what;
        EXPECT_EQ(inst.dir().read("ziru.jub"), ANNIVERSARIES) << second.what;
        EXPECT_EQ(inst.dir().read("list.txt"), joined(PLACES, "\r\n")) << second.what;
    }
}

// Written through the write-back (6), the sorter (4) and the external editor (2).
constexpr const char* LIST_WRITERS[] = {"6{Esc}n", "4", "2"};

// A changing editor for key 2: every "Wien" becomes "Linz".
constexpr const char* CHANGING_EDITOR = "#!/bin/sh\nfor f; do :; done\nsed -i 's/Wien/Linz/' \"$f\"\n";

class ListFiles : public testing::Test {
protected:
    Installation inst_;
    WorkDir elsewhere_{"toolbox-elsewhere"};
    void SetUp() override {
        inst_.dir().write("editor", CHANGING_EDITOR);
        fs::permissions(inst_.dir().file("editor"), fs::perms::owner_all);
    }
    progtest::RunResult run(const std::string& keys) {
        auto r = inst_.run(keys, {{"ZIRU_EDITOR", inst_.dir().file("editor").string()}});
        EXPECT_FALSE(r.timedOut) << keys;
        EXPECT_EQ(r.status, 0) << keys;
        return r;
    }
};

TEST_F(ListFiles, AReadOnlyListIsNotReplaced) {
    for (const char* keys : LIST_WRITERS) {
        inst_.dir().write("ziru.ort", joined(PLACES, "\r\n"));
        chmod(inst_.dir().file("ziru.ort").c_str(), 0444);
        run(keys);  // they end at the message, which waits for a key
        EXPECT_EQ(inst_.dir().read("ziru.ort"), joined(PLACES, "\r\n")) << keys;
        EXPECT_EQ(fs::status(inst_.dir().file("ziru.ort")).permissions(), fs::perms(0444)) << keys;
        EXPECT_TRUE(saysFirst(inst_.picture(), "Die Datei ziru.ort kann nicht geschrieben werden: die Datei ist"))
            << keys;
        fs::remove(inst_.dir().file("ziru.ort"));
    }
}

// A list kept elsewhere through a link: the target gets the new list, the link stays.
TEST_F(ListFiles, AListThatIsALinkIsWrittenThroughToItsTarget) {
    std::vector<std::string> changed = PLACES;
    changed[0].replace(0, 4, "Linz");
    const struct {
        const char* keys;
        std::string expected;
    } cases[] = {
        {"6{Esc}n", joined(PLACES_LAID, "\r\n")},
        {"4", joined(PLACES_SORTED, "\r\n")},
        {"2", joined(changed, "\r\n")},
    };
    const fs::path target = elsewhere_.file("orte.txt");
    for (const auto& c : cases) {
        elsewhere_.write("orte.txt", joined(PLACES, "\r\n"));
        fs::remove(inst_.dir().file("ziru.ort"));
        fs::create_symlink(target, inst_.dir().file("ziru.ort"));
        run(c.keys);
        EXPECT_TRUE(fs::is_symlink(inst_.dir().file("ziru.ort"))) << c.keys;
        EXPECT_EQ(elsewhere_.read("orte.txt"), c.expected) << c.keys;
    }
}

// An old Mac's line ends: three records, not one.
TEST_F(ListFiles, CrOnlyLineEndsAreLines) {
    inst_.dir().write("ziru.ort", joined(PLACES, "\r"));
    run("6{Esc}n");
    EXPECT_EQ(inst_.dir().read("ziru.ort"), joined(PLACES_LAID, "\r\n"));
    inst_.dir().write("ziru.ort", joined(PLACES, "\r"));
    run("4");
    EXPECT_EQ(inst_.dir().read("ziru.ort"), joined(PLACES_SORTED, "\r\n"));
}

TEST_F(ListFiles, AListTooLargeToReadSaysSoAndStays) {
    const std::string huge = joined(PLACES, "\r\n") + std::string(plat::MAX_TEXT_FILE_BYTES, ' ');
    for (const char* keys : {"6", "4", "2"}) {
        inst_.dir().write("ziru.ort", huge);
        run(keys);
        EXPECT_TRUE(saysFirst(inst_.picture(), "Die Datei ziru.ort ist zu groß (mehr als 16 MB).")) << keys;
        EXPECT_EQ(inst_.dir().read("ziru.ort").size(), huge.size()) << keys;
    }
}

}  // namespace
