// The tool box as a program in a working directory set up with all five programs: the
// rotation of the modules in four runs, the repair (also of a rotation killed after parking),
// a rotation whose next module is missing or that cannot park, parked names along PATH,
// "i" of every module and "x" back, the companion box and the external editor.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/toolbox/installation.h"

namespace {

using namespace tbtest;

TEST(ToolboxMenu, ShowsTheMenuForTheInstalledModule) {
    Installation inst;
    const auto r = inst.run("");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(0))), 0.0);
}

TEST(ToolboxMenu, FourRotationsInFourRunsBringZeitenBack) {
    Installation inst;
    const std::string zeiten = inst.dir().read("ziru.exe");
    std::vector<Picture> own;
    for (const Module& m : MODULES) own.push_back(inst.modulePicture(m));
    for (size_t run = 1; run <= MODULES.size(); ++run) {
        const size_t now = run % MODULES.size();
        const auto r = inst.run("v");
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        std::vector<std::string> expected;
        for (size_t i = 0; i < MODULES.size(); ++i)
            if (i != now) expected.push_back(MODULES[i].parked);
        EXPECT_EQ(inst.parkedNames(), expected) << "run " << run;
        const Picture pic = inst.picture();
        const double mine = differing(pic, own[now]);
        EXPECT_LT(mine, 0.01) << "run " << run << ": the picture of " << MODULES[now].program;
        for (size_t other = 0; other < MODULES.size(); ++other) {
            if (other == now) continue;
            EXPECT_LT(mine, differing(pic, own[other])) << "run " << run << " is not " << MODULES[other].program;
        }
    }
    EXPECT_EQ(inst.dir().read("ziru.exe"), zeiten);
}

// All four parked: any key (Esc too) makes v.ex the installed module and starts it.
TEST(ToolboxMenu, RepairWithAllFourParked) {
    for (const char* key : {"{Esc}", "q", "v"}) {
        Installation inst;
        const Picture times = inst.modulePicture(MODULES[0]);
        fs::copy_file(programOf(MODULES[0]), inst.dir().file("v.ex"));
        inst.dir().write("ziru.exe", "#!/bin/sh\necho broken > broken.txt\n");
        const auto r = inst.run(key);
        ASSERT_FALSE(r.timedOut) << key;
        EXPECT_EQ(r.status, 0) << key;
        EXPECT_FALSE(inst.dir().exists("v.ex")) << key;
        EXPECT_FALSE(inst.dir().exists("broken.txt")) << key;
        EXPECT_EQ(inst.parkedNames(), (std::vector<std::string>{"v.ey", "v.ez", "v.ew"})) << key;
        EXPECT_LT(differing(inst.picture(), times), 0.01) << key;
    }
}

// No parked file: nothing is renamed, a message says so, and the installed module starts again.
TEST(ToolboxMenu, RotationWithoutTheNextModuleRenamesNothing) {
    Installation inst;
    const Picture times = inst.modulePicture(MODULES[0]);
    for (const char* parked : {"v.ey", "v.ez", "v.ew"}) fs::remove(inst.dir().file(parked));
    const std::string installed = inst.dir().read("ziru.exe");

    auto r = inst.run("v");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(inst.dir().read("ziru.exe"), installed);
    EXPECT_TRUE(inst.parkedNames().empty());
    const Picture msg = inst.picture();
    EXPECT_TRUE(rowShows(msg, 2, " Die Datei v.ey fehlt; das Ziffernblatt bleibt, wie es ist.", 12)) << "message";
    EXPECT_TRUE(rowShows(menuPicture(parkedAllBut(0)), 8, std::string(22, ' ') + "[ v ]  = Zeiten => Sterne => Wetter", 11));

    r = inst.run("v{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(inst.dir().read("ziru.exe"), installed);
    EXPECT_LT(differing(inst.picture(), times), 0.01);
}

// A rotation killed after parking Zeiten leaves it as ziru.exe and v.ex at once: the clock
// starts, and the next tool box drops the second name so that rotations go on.
TEST(ToolboxMenu, ARotationKilledAfterParkingStartsAndIsRepaired) {
    Installation inst;
    const Picture times = inst.modulePicture(MODULES[0]);
    fs::create_hard_link(inst.dir().file("ziru.exe"), inst.dir().file("v.ex"));
    auto r = progtest::runHeadless(inst.dir().file("ziru.exe"), inst.dir(),
                                   {{"ZIRU_KEYS", ""}, {"ZIRU_CLOCK", CLOCK}, {"ZIRU_SNAPSHOT", inst.snapshot().string()}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_LT(differing(inst.picture(), times), 0.01);

    r = inst.run("{Esc}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(inst.parkedNames(), (std::vector<std::string>{"v.ey", "v.ez", "v.ew"}));
    EXPECT_LT(differing(inst.picture(), times), 0.01);
    r = inst.run("v");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(inst.parkedNames(), (std::vector<std::string>{"v.ex", "v.ez", "v.ew"}));
}

// v.ex a directory: Zeiten cannot be parked, so nothing is installed and a message says so.
TEST(ToolboxMenu, ARotationThatCannotParkInstallsNothing) {
    Installation inst;
    const Picture times = inst.modulePicture(MODULES[0]);
    const std::string zeiten = inst.dir().read("ziru.exe");
    fs::create_directory(inst.dir().file("v.ex"));
    auto r = inst.run("v");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(rowShows(inst.picture(), 2, " Das Uhrmodul kann nicht als v.ex abgelegt werden; das Ziffernblatt bleibt, wie es ist.", 12));
    r = inst.run("v{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(inst.dir().read("ziru.exe") == zeiten) << "Zeiten stays installed";
    EXPECT_EQ(inst.parkedNames(), (std::vector<std::string>{"v.ex", "v.ey", "v.ez", "v.ew"}));
    EXPECT_TRUE(fs::is_directory(inst.dir().file("v.ex"))) << "v.ex is still only the directory";
    EXPECT_LT(differing(inst.picture(), times), 0.01);
}

// A v.ey elsewhere on PATH does not make Sterne look parked: no repair, Sterne stays installed.
TEST(ToolboxMenu, ParkedNamesAlongPathDoNotCount) {
    Installation inst;
    inst.install(1);
    const std::string sterne = inst.dir().read("ziru.exe");
    WorkDir bin{"toolbox-path"};
    bin.write("v.ey", "elsewhere");
    const std::string path = bin.path().string() + ":" + std::getenv("PATH");
    auto r = inst.run("", {{"PATH", path}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(1))), 0.0);
    r = inst.run("{Esc}", {{"PATH", path}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(saysCiao(inst.picture()));
    EXPECT_TRUE(inst.dir().read("ziru.exe") == sterne) << "Sterne stays installed";
    EXPECT_EQ(inst.parkedNames(), (std::vector<std::string>{"v.ex", "v.ez", "v.ew"}));
}

TEST(ToolboxMenu, IFromEveryModuleReachesTheMenuAndXReturnsToIt) {
    Installation inst;
    for (size_t i = 0; i < MODULES.size(); ++i) {
        inst.install(i);
        const Picture own = inst.modulePicture(MODULES[i]);
        auto r = inst.run("i", {}, "ziru.exe");
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(i))), 0.0) << MODULES[i].program;

        r = inst.run("ix", {}, "ziru.exe");
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        EXPECT_LT(differing(inst.picture(), own), 0.01) << MODULES[i].program;
        EXPECT_FALSE(inst.dir().exists(MODULES[i].parked));
    }
}

TEST(ToolboxMenu, CompanionBoxSaysItIsNotPartOfThisEditionAndTheMenuComesBack) {
    Installation inst;
    auto r = inst.run("t");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const Picture box = inst.picture();
    EXPECT_GT(box.count(1, 5 * 8, 7 * 16, 75 * 8 - 1, 20 * 16 - 1), 60000) << "the blue box";

    r = inst.run("t{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(0))), 0.0);
}

// With the companion program found, the menu says so, and key t ends at the farewell screen
// after its box.
TEST(ToolboxMenu, CompanionPresentEndsAfterItsBox) {
    Installation inst;
    inst.dir().write("direvu.exe", "");
    toolbox::Presence found = parkedAllBut(0);
    found.companion = true;
    auto r = inst.run("");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(differing(inst.picture(), menuPicture(found)), 0.0);
    EXPECT_TRUE(cellsShow(menuPicture(found), 2, 11, "Einstellungen: (Sie besitzen aber auch das komfortablere DIREVU!)", 7));
    r = inst.run("t");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(cellsShow(inst.picture(), 28, 12, "DIREVU für Windows ist vorhanden.", 12, 1));
    r = inst.run("t{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(cellsShow(inst.picture(), 20, 11, "Ciao", 10)) << "the farewell in the box's window";
}

// The exit menu after a function: "i" a fresh tool box, "x" the clock, other keys ask again.
TEST(ToolboxMenu, ExitMenuKeys) {
    Installation inst;
    auto r = inst.run("6{Esc}aqi");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(0))), 0.0);
    r = inst.run("6{Esc}ax");
    ASSERT_FALSE(r.timedOut);
    EXPECT_LT(differing(inst.picture(), inst.modulePicture(MODULES[0])), 0.01);
    r = inst.run("6{Esc}aa");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(saysCiao(inst.picture()));
}

// Without ziru.exe, "x" says that the clock does not start, then the farewell screen.
TEST(ToolboxMenu, AClockThatDoesNotStartIsReported) {
    Installation inst;
    fs::remove(inst.dir().file("ziru.exe"));
    auto r = inst.run("x");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(cellsShow(inst.picture(), 1, 19, " Das Programm ziru.exe fehlt oder startet nicht.", 12));
    r = inst.run("x{Enter}");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(saysCiao(inst.picture()));
}

// Keys 2 and 3: the editor's words, then the copy of the list file as its last argument; then
// the menu comes back.
TEST(ToolboxMenu, KeysTwoAndThreeStartTheEditorWithTheListFile) {
    Installation inst;
    inst.dir().write("editor", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> edited.txt\n");
    fs::permissions(inst.dir().file("editor"), fs::perms::owner_all);
    const std::string editor = inst.dir().file("editor").string() + " --flag 'two words'";
    for (const char* key : {"2", "3"}) {
        const auto r = inst.run(key, {{"ZIRU_EDITOR", editor}});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(differing(inst.picture(), menuPicture(parkedAllBut(0))), 0.0) << "the menu again";
    }
    std::istringstream log(inst.dir().read("edited.txt"));
    std::vector<std::string> args;
    for (std::string l; std::getline(log, l);) args.push_back(l);
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 2), (std::vector<std::string>{"--flag", "two words"}));
    EXPECT_EQ(fs::path(args[2]).filename(), "ziru.ort");
    EXPECT_EQ(fs::path(args[5]).filename(), "ziru.jub");

    const auto r = inst.run("2", {{"ZIRU_EDITOR", "no-such-editor-anywhere"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(saysCiao(inst.picture())) << "a message waits for a key first";
}

}  // namespace
