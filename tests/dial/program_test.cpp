// The Times module as a program, headless with a set PC clock: snapshots of the dial for the
// days that matter (copied to the test output), the hotkey screen with Esc and another key, and
// the renewal at midnight with its greeting.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dial/dial_support.h"
#include "support/module_snapshot.h"

namespace {

using namespace dialtest;
using progtest::readPicture;
using progtest::surfaceOf;
using progtest::WorkDir;

// Runs the module with the place as home place at the PC instant with the keys and returns
// its last screen; the picture is kept in the test output under the name.
plat::Surface run(const ziru::Place& place, const plat::PcDateTime& at, const std::string& keys,
                  const std::string& name) {
    return progtest::runModule("zeiten", place, at, keys, "program_" + name);
}

bool hotkeyScreenShown(const plat::Surface& s) {
    return textMatch(s, 230, 105, "Funktionstasten", NOTE, 3) > SHOWN &&
           textMatch(s, 127, 370, "[ esc ] =   Ende / zurück", KEY_LINE, 10) > SHOWN;
}

TEST(TimesProgram, KoelnAfternoonListsTheEventsAndTheCurrentTime) {
    const plat::Surface s = run(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, "{Wait:1.2}", "koeln_2000-06-21_1400");
    EXPECT_GT(textMatch(s, 60, 85, "Mondaufgang", ROW_LABEL, 0), SHOWN);
    EXPECT_GT(textMatch(s, 60, 185, "Mittag", ROW_LABEL, 0), SHOWN);
    EXPECT_GT(textMatch(s, 61, 201, "UTC+", ZONE, 7), SHOWN);
    EXPECT_GT(textMatch(s, 85, 201, "2", ZONE, 7), SHOWN);
    EXPECT_GT(textMatch(s, 60, 225, "Sonnenuntergang", ROW_LABEL, 0), SHOWN);
    EXPECT_GT(textMatch(s, 396, 282, "14", CLOCK, 14), SHOWN);
    EXPECT_EQ(s.pixel(400, 325), 9);   // the seconds disc
}

TEST(TimesProgram, HandStraightUpAtLocalMeanNoon) {
    const plat::Surface s = run(dialtest::KOELN, {2000, 6, 21, 13, 32, 9, 0}, "", "koeln_mean_noon");
    for (int y = 115; y < 140; y += 4) EXPECT_EQ(s.pixel(400, y), 4) << y;
    for (int y = 165; y < 230; y += 4) EXPECT_EQ(s.pixel(400, y), 4) << y;
}

TEST(TimesProgram, PolarDayAndTwilightAtNoon) {
    const plat::Surface day = run(dialtest::NORTH_70, {2000, 6, 25, 14, 0, 0, 0}, "", "70n_2000-06-25");
    EXPECT_GT(textMatch(day, 80, 240, "immer hell", NOTE, 14), SHOWN);
    EXPECT_EQ(dialtest::countOnRing(day, 9, 50, 169), 0);
    EXPECT_EQ(dialtest::countOnRing(day, 0, 50, 169) < 400, true);   // shadows of texts only

    const plat::Surface night = run(dialtest::NORTH_70, {2000, 12, 15, 11, 0, 0, 0}, "", "70n_2000-12-15");
    EXPECT_GT(textMatch(night, 80, 240, "Dämmerlicht", NOTE, 11), SHOWN);
    EXPECT_EQ(dialtest::countOnRing(night, 9, 50, 169), 0);
    EXPECT_GT(dialtest::countOnRing(night, 0, 50, 169), 40000);
}

TEST(TimesProgram, NoMoonArcOnADayWithoutMoonriseOrMoonset) {
    const plat::Surface s = run(dialtest::TROMSOE, {2006, 3, 22, 12, 0, 0, 0}, "", "tromsoe_2006-03-22");
    EXPECT_EQ(dialtest::countOnRing(s, 3, 141, 147), 0);
    EXPECT_GT(textMatch(s, 80, 240, "Mond geht nicht auf", NOTE, 11), SHOWN);
}

TEST(TimesProgram, Year1900ShowsOrtszeit) {
    const plat::Surface s = run(dialtest::KOELN, {1900, 5, 15, 10, 30, 0, 0}, "", "koeln_1900-05-15");
    int found = 0;
    for (int y = 80; y <= 240; y += 20) found += textMatch(s, 61, y + 1, "Ortszeit", ZONE, 7) > SHOWN;
    EXPECT_EQ(found, 1);
    EXPECT_GT(textMatch(s, 160, 40, "1900", TextStyle{6, R, B}, 14), SHOWN);
}

TEST(TimesProgram, ChineseYearAroundItsNewYear) {
    const plat::Surface feb1 = run(dialtest::KOELN, {2000, 2, 1, 12, 0, 0, 0}, "", "koeln_2000-02-01");
    EXPECT_GT(textMatch(feb1, 156, 299, "Hase", SIGN_RIGHT, 13), SHOWN);
    EXPECT_GT(textMatch(feb1, 6, 299, "E-", SIGN_LEFT, 5), SHOWN);
    const plat::Surface feb20 = run(dialtest::KOELN, {2000, 2, 20, 12, 0, 0, 0}, "", "koeln_2000-02-20");
    EXPECT_GT(textMatch(feb20, 156, 299, "Drache", SIGN_RIGHT, 13), SHOWN);
    EXPECT_GT(textMatch(feb20, 6, 299, "M+", SIGN_LEFT, 5), SHOWN);
}

TEST(TimesProgram, ShadowFactorOneAtFortyFiveDegrees) {
    // The minute of the morning at which the Sun's rounded altitude reaches 45 degrees.
    ziru::ClockState st;
    plat::PcDateTime at = firstMinuteWithSunAt(KOELN, {2000, 6, 21, 0, 0, 0, 0}, 6, 13, 45, &st);
    at.second = 20;   // well inside the minute, so that the program sees the same altitude
    const plat::Surface s = run(dialtest::KOELN, at, "", "koeln_shadow_factor_45");
    EXPECT_GT(textMatch(s, 295, 476, "45", SMALL_RIGHT, 14), SHOWN);
    EXPECT_GT(textMatch(s, 502, 476, "1", SMALL_RIGHT, 7), SHOWN);
    EXPECT_GT(textMatch(s, 507, 476, "00", SMALL_LEFT, 7), SHOWN);
    EXPECT_GT(textMatch(s, 410, 476, "Schattenfaktor", SMALL_LEFT, 7), SHOWN);
}

TEST(TimesProgram, KeysWithoutMeaningShowTheHotkeyScreen) {
    // Each key once the dial stands on the screen; the screen stays until the next key.
    for (const std::string key : {"h", "q", "{F1}"}) {
        const plat::Surface s = run(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, "{Wait:0.3}" + key,
                                    "hotkeys_" + (key[0] == '{' ? std::string("F1") : key));
        EXPECT_TRUE(hotkeyScreenShown(s)) << key;
        EXPECT_GT(textMatch(s, 80, 12, "Mittwoch", WEEKDAY, 14), SHOWN) << key;
    }
}

TEST(TimesProgram, EscOnTheHotkeyScreenGoesBackToTodayAnyOtherKeyRedraws) {
    // Five days on, then the hotkey screen, each key after the dial stands on the screen.
    const std::string keys = "{Wait:0.3}+5{Enter}{Wait:0.3}h{Wait:0.3}";
    const plat::Surface later = run(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, keys + "x", "hotkeys_other_key");
    EXPECT_FALSE(hotkeyScreenShown(later));
    EXPECT_GT(textMatch(later, 14, 33, "26", LARGE_CENTRED, 14), SHOWN);
    EXPECT_GT(textMatch(later, 396, 282, "14", CLOCK, 14), SHOWN);

    const plat::Surface today = run(dialtest::KOELN, {2000, 6, 21, 14, 0, 0, 0}, keys + "{Esc}", "hotkeys_esc");
    EXPECT_FALSE(hotkeyScreenShown(today));
    EXPECT_GT(textMatch(today, 14, 33, "21", LARGE_CENTRED, 14), SHOWN);
    EXPECT_LT(textMatch(today, 14, 33, "26", LARGE_CENTRED, 14), NOT_SHOWN);
    EXPECT_GT(textMatch(today, 396, 282, "14", CLOCK, 14), SHOWN);
}

// Keys typed before the first tick: after the hotkey screen the dial shows the PC's time, as it
// does when the keys come one by one.
TEST(TimesProgram, KeysTypedAtOnceShowThePcTimeAfterTheHotkeyScreen) {
    const plat::Surface s = run(dialtest::KOELN, {2000, 6, 21, 14, 25, 0, 0}, "hx", "hotkeys_typed_at_once");
    EXPECT_FALSE(hotkeyScreenShown(s));
    EXPECT_GT(textMatch(s, 396, 282, "14", CLOCK, 14), SHOWN);
    EXPECT_LT(textMatch(s, 396, 282, "00", CLOCK, 14), NOT_SHOWN);
}

TEST(TimesProgram, RenewsItselfAtMidnightAndGreets) {
    WorkDir dir("midnight");
    dir.copyData("ziru.ort");
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    // The started program is the module under another name; ziru.exe notes when it is started
    // and starts the module again.
    std::filesystem::copy_file(std::filesystem::path(ZIRU_BIN_DIR) / "zeiten", dir.file("zeiten.bin"));
    dir.write("ziru.exe", "#!/bin/sh\nprintf '%s' \"$ZIRU_CLOCK\" > renewed.txt\nexec ./zeiten.bin\n");
    std::filesystem::permissions(dir.file("ziru.exe"), std::filesystem::perms::owner_all);
    const std::string snapshot = dir.file("screen.png").string();
    const progtest::RunResult r = progtest::runHeadless(
        dir.file("zeiten.bin"), dir,
        {{"ZIRU_CLOCK", "2000-06-21 23:59:58"}, {"ZIRU_KEYS", "{Wait:4}"}, {"ZIRU_SNAPSHOT", snapshot}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(dir.exists("renewed.txt"));
    EXPECT_EQ(dir.read("renewed.txt").substr(0, 19), "2000-06-22 00:00:00");
    const progtest::Picture pic = readPicture(snapshot);
    ASSERT_TRUE(pic.ok);
    std::filesystem::copy_file(snapshot, std::string(ZIRU_TEST_OUTPUT_DIR) + "/program_midnight_greeting.png",
                               std::filesystem::copy_options::overwrite_existing);
    const plat::Surface s = surfaceOf(pic);
    EXPECT_GT(textMatch(s, 320, 100, "GUTEN  MORGEN !", LARGE_CENTRED, 10), SHOWN);
    EXPECT_GT(textMatch(s, 175, 308, "Nach 60 Sekunden geht es weiter:", LARGE_CENTRED, 10), SHOWN);
}

TEST(TimesProgram, TypedInMidnightShowsNoGreetingAndNoSeconds) {
    const plat::Surface s = run(dialtest::KOELN, {2000, 6, 21, 10, 0, 0, 0}, "u0:00{Enter}{Wait:2.2}", "typed_midnight");
    EXPECT_LT(textMatch(s, 320, 100, "GUTEN  MORGEN !", LARGE_CENTRED, 10), NOT_SHOWN);
    EXPECT_GT(textMatch(s, 396, 282, "0", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(s, 378, 282, "0", CLOCK, 14), SHOWN);
    // The seconds disc is renewed, but without its figure.
    EXPECT_EQ(s.pixel(400, 325), 9);
    EXPECT_EQ(countColour(s, 10, 360, 284, 440, 330), 0);
}

}  // namespace
