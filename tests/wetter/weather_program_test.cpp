// The Weather module as a program, headless with a set PC clock: the two zodiac modes, the
// 14-day table with its sign column and its menu, the first run ending the program, Esc, the
// day-step question at the top left and the coordinates prompts.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dial/dial_support.h"
#include "platform/textfile.h"
#include "support/console_picture.h"
#include "support/module_snapshot.h"
#include "support/program_run.h"

namespace {

using namespace dialtest;
using progtest::WorkDir;

constexpr const char* CLOCK = "2026-12-24 09:05:00";

class WeatherProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.installModule("wetter");
        dir_.copyData("ziru.ort");
        dir_.homePlace("Köln", -6.96, 50.94, 1, 2);
    }

    // Runs the module with the keys, expecting status 0; the last screen is kept in the test
    // output under the name.
    plat::Surface run(const std::string& keys, const std::string& name) {
        const std::string snapshot = dir_.file("screen.png").string();
        const progtest::RunResult r = progtest::runClock(
            dir_, {{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", keys}, {"ZIRU_SNAPSHOT", snapshot}, {"ZIRU_VIEWER", "true"}});
        EXPECT_FALSE(r.timedOut) << keys;
        EXPECT_EQ(r.status, 0) << keys;
        return progtest::keptSnapshot(snapshot, "program_weather_" + name);
    }

    WorkDir dir_{"wetter"};
};

constexpr TextStyle TITLE{5, C, C};

TEST_F(WeatherProgram, SwitchesBetweenConstellationsAndSigns) {
    struct Case {
        const char* keys;
        const char* title;
        const char* otherTitle;
    };
    for (const Case& c : {Case{"", "Wahre Sternbilder", "Sternzeichen"}, Case{"s", "Sternzeichen", "Wahre Sternbilder"},
                          Case{"ss", "Wahre Sternbilder", "Sternzeichen"}}) {
        const plat::Surface s = run(c.keys, std::string("keys_") + c.keys);
        EXPECT_GT(textMatch(s, 82, 447, c.title, TITLE, 11), SHOWN) << c.keys;
        EXPECT_LT(textMatch(s, 82, 447, c.otherTitle, TITLE, 11), NOT_SHOWN) << c.keys;
        EXPECT_GT(textMatch(s, 71, 54, "09", {7, R, C}, 11), SHOWN) << c.keys;
        EXPECT_GT(textMatch(s, 105, 54, "05", {7, R, C}, 11), SHOWN) << c.keys;
    }
}

TEST_F(WeatherProgram, FourteenDayTableHasTheSignColumn) {
    run("dc", "table");
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(dir_.file("14Tage.txt").string());
    ASSERT_TRUE(lines.has_value());
    ASSERT_GT(lines->size(), 6u);
    EXPECT_EQ((*lines)[1], "DATUM         Tag  >  ===SONNE====  > Nacht    Zeichen           MOND        ");
    // Each row: the Sun's and the Moon's region abbreviations around a slash, then the phase.
    const char* const abbreviations[12] = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir",
                                           "Lib", "Sco", "Sgt", "Cap", "Aqr", "Psc"};
    int rows = 0;
    for (const std::string& line : *lines) {
        const size_t slash = line.find('/');
        if (slash == std::string::npos || slash < 3 || slash + 4 > line.size()) continue;
        ++rows;
        const std::string sun = line.substr(slash - 3, 3), moon = line.substr(slash + 1, 3);
        int known = 0;
        for (const char* a : abbreviations) known += (sun == a) + (moon == a);
        EXPECT_EQ(known, 2) << line;
    }
    EXPECT_EQ(rows, 14);
    // On 24 December the Sun stands in the constellation of Sagittarius (the start mode).
    EXPECT_NE((*lines)[4].find("Sgt/"), std::string::npos) << (*lines)[4];
}

TEST_F(WeatherProgram, FirstRunEndsTheProgram) {
    std::filesystem::remove(dir_.file("ziru.dat"));
    dir_.write("ziru.exe", "#!/bin/sh\necho start >> starts.log\nexec \"" + std::string(ZIRU_BIN_DIR) + "/wetter\"\n");
    std::filesystem::permissions(dir_.file("ziru.exe"), std::filesystem::perms::owner_all);
    const plat::Surface s = run("x2{Enter}y", "first_run");
    EXPECT_EQ(dir_.read("starts.log"), "start\n");
    EXPECT_EQ(dir_.read("ziru.dat").substr(0, 7), "Aarau  ");   // entry 2 of the place list
    EXPECT_GT(textMatch(s, 320, 280, "Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.", {6, C, C}, 14), SHOWN);
}

TEST_F(WeatherProgram, EscEndsAtOnce) {
    // Esc after the first dial: the "s" after it is never read.
    const plat::Surface s = run("{Wait:1.2}{Esc}s", "esc");
    EXPECT_GT(textMatch(s, 82, 447, "Wahre Sternbilder", TITLE, 11), SHOWN);
}

TEST_F(WeatherProgram, KeyWithoutMeaningWaitsWithoutDrawing) {
    // No hotkey screen: the dial stays as it was while the module waits for a key.
    const plat::Surface s = run("{Wait:1.2}h", "key_without_meaning");
    EXPECT_GT(textMatch(s, 82, 447, "Wahre Sternbilder", TITLE, 11), SHOWN);
    EXPECT_GT(textMatch(s, 80, 85, "Astrometeorologie", {4, C, B}, 7), SHOWN);
}

TEST_F(WeatherProgram, DayStepQuestionAtTheTopLeft) {
    const plat::Surface plus = run("+", "plus");
    EXPECT_EQ(plus.pixel(160, 3), 4);
    EXPECT_NE(plus.pixel(172, 3), 4);
    EXPECT_GT(textMatch(plus, 9, 10, "plus wie viele Tage = ?", {5, L, B}, 15), SHOWN);
    const plat::Surface minus = run("-", "minus");
    EXPECT_EQ(minus.pixel(175, 16), 4);
    EXPECT_GT(textMatch(minus, 9, 10, "minus wie viele Tage = ?", {5, L, B}, 15), SHOWN);
}

TEST_F(WeatherProgram, TableMenuAndCoordinatesPromptsOfTheModule) {
    run("d", "table_menu");
    progtest::Picture menu = progtest::readPicture(dir_.file("screen.png"));
    ASSERT_TRUE(menu.ok);
    const int b = progtest::consoleRowOf(menu, "           [b] Ausgabe LPT1-Drucker (  14 Tage )");
    EXPECT_GT(b, 0);
    EXPECT_EQ(progtest::consoleRowOf(menu, "           [c] Ausgabe 14Tage.txt   (  14 Tage )"), b - 1);

    run("kjOrt{Enter}7{Enter}", "coordinates");
    const progtest::Picture prompts = progtest::readPicture(dir_.file("screen.png"));
    ASSERT_TRUE(prompts.ok);
    const int longitude = progtest::consoleRowOf(prompts, "\tBeobachtungsort:  Länge ( östlich negativ ) ... 7");
    EXPECT_GT(longitude, 0);
    EXPECT_EQ(progtest::consoleRowOf(prompts, "\t                  Breite( südlich negativ ) ... "), longitude + 2);
}

}  // namespace
