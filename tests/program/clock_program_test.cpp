// The Times module as a program: started headless in a working directory with scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/surface.h"
#include "support/module_snapshot.h"
#include "support/pixels.h"
#include "support/program_run.h"

namespace {

using progtest::Picture;
using progtest::readPicture;
using progtest::runClock;
using progtest::WorkDir;

WorkDir& prepared(WorkDir& dir) {
    dir.installZeiten();
    dir.copyData("ziru.ort");
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    return dir;
}

// Share of the pixels of text drawn like the dial's digital clock (font 2 size 9, right and
// bottom justified, yellow, one pixel right and down of the black shadow) that the picture has
// in yellow.
double clockTextMatch(const Picture& pic, const char* hour, const char* minute) {
    const int x = 400, y = 272;   // dial centre, 10 pixels up
    plat::Surface ref(640, 480);
    ref.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 9);
    ref.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    ref.setColour(14);
    ref.text(x - 5 + 1, y + 9 + 1, hour);
    ref.text(x + 14 + 1, y + 7 + 1, ":");
    ref.text(x + 46 + 1, y + 9 + 1, minute);
    return testsupport::inkShare(ref, 14, progtest::surfaceOf(pic), 14);
}

TEST(ClockProgram, EndsByItselfAndLeavesASnapshotOfTheClockTime) {
    WorkDir dir("snapshot");
    prepared(dir);
    const auto r = runClock(dir, {{"ZIRU_CLOCK", "2026-03-01 14:25:00"},
                                  {"ZIRU_KEYS", ""},
                                  {"ZIRU_SNAPSHOT", dir.file("z.png").string()}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const Picture pic = readPicture(dir.file("z.png"));
    ASSERT_TRUE(pic.ok);
    EXPECT_TRUE(pic.palette);
    EXPECT_EQ(pic.width, 640);
    EXPECT_EQ(pic.height, 480);
    EXPECT_EQ(pic.bitDepth, 4);
    EXPECT_LE(pic.paletteSize, 16);
    EXPECT_GT(clockTextMatch(pic, "14", "25"), 0.97);
    EXPECT_LT(clockTextMatch(pic, "13", "24"), 0.8);
}

TEST(ClockProgram, EscEndsWithStatusZero) {
    // The keys after Esc would set a new timer: they are not read, and the dial (drawn while the
    // script waits) is the last picture.
    WorkDir dir("esc");
    prepared(dir);
    const std::string timer = dir.read("ziru.bis");
    const auto r = runClock(dir, {{"ZIRU_CLOCK", "2026-03-01 14:25:00"},
                                  {"ZIRU_KEYS", "{Wait:0.2}{Esc}x1.1.2030{Enter}Ziel{Enter}"},
                                  {"ZIRU_SNAPSHOT", dir.file("end.png").string()}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("ziru.bis"), timer);
    const Picture pic = readPicture(dir.file("end.png"));
    ASSERT_TRUE(pic.ok);
    EXPECT_GT(clockTextMatch(pic, "14", "25"), 0.97);
}

TEST(ClockProgram, MissingToolboxGivesAMessageAndTheDialComesBack) {
    WorkDir dir("toolbox-missing");
    prepared(dir);
    auto r = runClock(dir, {{"ZIRU_KEYS", "i"}, {"ZIRU_SNAPSHOT", dir.file("msg.png").string()}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    // The message waits for a key on the text screen.
    EXPECT_EQ(readPicture(dir.file("msg.png")).height, 400);

    r = runClock(dir, {{"ZIRU_KEYS", "i{Enter}"}, {"ZIRU_SNAPSHOT", dir.file("dial.png").string()}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(readPicture(dir.file("dial.png")).height, 480);
}

TEST(ClockProgram, ToolboxReplacesTheModuleAndGetsTheRemainingKeys) {
    WorkDir dir("toolbox");
    prepared(dir);
    dir.write("ziru_h.exe", "#!/bin/sh\nprintf '%s' \"$ZIRU_KEYS\" > handed.txt\n");
    std::filesystem::permissions(dir.file("ziru_h.exe"), std::filesystem::perms::owner_all);
    const auto r = runClock(dir, {{"ZIRU_KEYS", "iab"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("handed.txt"), "ab");
}

TEST(ClockProgram, KeysWithoutMeaningShowTheHotkeysAndComeBack) {
    // Each key comes once the dial stands. The script ends at the hotkey screen's wait (its
    // picture is the last) or after the key that brings the dial back (Esc through a restart).
    auto snapshot = [](const std::string& keys) {
        WorkDir dir("keys");
        prepared(dir);
        const auto r = runClock(dir, {{"ZIRU_CLOCK", "2026-03-01 14:25:00"},
                                      {"ZIRU_KEYS", "{Wait:0.2}" + keys},
                                      {"ZIRU_SNAPSHOT", dir.file("end.png").string()}});
        EXPECT_FALSE(r.timedOut) << keys;
        EXPECT_EQ(r.status, 0) << keys;
        return readPicture(dir.file("end.png"));
    };
    // Share of the hotkey panel's grey in a strip that the dial fills with its blue background.
    auto panelShare = [](const Picture& pic) {
        constexpr int L = 170, T = 100, R = 225, B = 420;
        return static_cast<double>(pic.count(8, L, T, R, B)) / ((R - L + 1) * (B - T + 1));
    };
    const Picture hotkeys = snapshot("h");
    ASSERT_TRUE(hotkeys.ok);
    EXPECT_GT(panelShare(hotkeys), 0.8);
    for (const char* key : {"q", "{F1}", "Z", "ä"}) {
        const Picture shown = snapshot(key);
        ASSERT_TRUE(shown.ok) << key;
        EXPECT_EQ(shown.index, hotkeys.index) << key;
    }
    for (const char* keys : {"q ", "{F1} ", "Z{Enter}", "ä ", "h{Esc}"}) {
        const Picture back = snapshot(keys);
        ASSERT_TRUE(back.ok) << keys;
        EXPECT_GT(clockTextMatch(back, "14", "25"), 0.97) << keys;
        EXPECT_LT(panelShare(back), 0.05) << keys;
    }
}

TEST(ClockProgram, BadSettingsFilesDoNotCrashIt) {
    const std::string longLine(10000, 'x');
    const std::string cases[] = {
        "",
        std::string("\0\xff\x01\x80garbage\0\0", 13),
        "no line ends at all -7.0 50.9 1 2",
        longLine + "\r\n" + longLine + "\r\n" + longLine + "\n1\n2\n",
        "Name\r\nabc\r\n99999999999999999999\r\n70000\r\n-70000\r\n",
        "Name\n-7.0\n50.9\n1\n2\nZweiter\n400\n-95\n30\n-30\n",
    };
    for (const std::string& content : cases) {
        WorkDir dir("badsettings");
        prepared(dir);
        dir.write("ziru.dat", content);
        const auto r = runClock(dir, {{"ZIRU_KEYS", "{Esc}"}});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0) << content.substr(0, 40);
    }
}

}  // namespace
