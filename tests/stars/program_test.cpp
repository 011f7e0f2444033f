// The Stars module as a program, headless in a temporary working directory with a set PC clock:
// snapshots of the cases that matter (kept in the test output), the first run, the view key,
// a key without a meaning, the 14-day table, the countdown in the Stars style, and Esc.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/tables.h"
#include "stars/stars_support.h"
#include "support/module_snapshot.h"

namespace {

using namespace startest;
using progtest::WorkDir;

constexpr int TITLE_X = 430, TITLE_Y = 467;
const char* const STAR_TITLE = "STERNE    [s] -> Sternzeichen";
const char* const ZODIAC_TITLE = "STERNZEICHEN   [s] -> Sterne";

plat::Surface run(const Place& place, const PcDateTime& at, const std::string& keys, const std::string& name) {
    return progtest::runModule("sterne", place, at, keys, "program_sterne_" + name);
}

bool samePicture(const plat::Surface& a, const plat::Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// ziru.exe as a wrapper that notes every start of the module.
void installCountingSterne(const WorkDir& dir) {
    dir.write("ziru.exe", "#!/bin/sh\necho start >> starts.log\nexec \"" + std::string(ZIRU_BIN_DIR) + "/sterne\"\n");
    std::filesystem::permissions(dir.file("ziru.exe"), std::filesystem::perms::owner_all);
}

// Every full redraw brings the seconds and "[m]" with it: at a start at second 0, and after a
// redraw within the second the dial was first drawn in ("s" recomputes, a key after a key
// without a meaning redraws).
TEST(StarsProgram, TheSecondsComeWithEveryRedraw) {
    struct Case {
        int16_t second;
        const char* keys;
        const char* digits;
    } cases[] = {{0, "", "0"}, {20, "{Wait:0.2}s", "20"}, {20, "{Wait:0.2}qw", "20"}};
    for (const Case& c : cases) {
        const plat::Surface s = run(KOELN, {2026, 5, 23, 15, 42, c.second, 0}, c.keys,
                                    "seconds_" + std::to_string(c.second) + "_" + std::to_string(std::strlen(c.keys)));
        EXPECT_GT(textMatch(s, 361, 309, c.digits, SECONDS, 14), SHOWN) << c.keys;
        EXPECT_GT(textMatch(s, 609, 467, "[m]", LABEL6, 7), SHOWN) << c.keys;
    }
}

TEST(StarsProgram, SnapshotsOfTheCases) {
    const plat::Surface stars = run(KOELN, {2000, 6, 21, 14, 0, 20, 0}, "", "koeln_1400");
    EXPECT_GT(textMatch(stars, TITLE_X, TITLE_Y, STAR_TITLE, LABEL6, 7), SHOWN);
    EXPECT_GT(textMatch(stars, 320, 201, "S", LABEL6, 15), SHOWN);
    EXPECT_GT(textMatch(stars, 325 - 6, 294 - 12, "Mittag", EVENT_LABEL, 7), SHOWN);
    EXPECT_GT(textMatch(stars, 361, 309, "20", SECONDS, 14), SHOWN);

    const plat::Surface south = run(SYDNEY, {2000, 6, 21, 14, 0, 20, 0}, "", "sydney_1400");
    EXPECT_GT(textMatch(south, 320, 201, "N", LABEL6, 15), SHOWN);
    EXPECT_GT(textMatch(south, 320, 417, "S", LABEL6, 15), SHOWN);

    const plat::Surface night = run(KOELN, {2000, 6, 21, 23, 40, 20, 0}, "", "koeln_2340");
    EXPECT_GT(textMatch(night, 325 - 6, 294 - 12, "Mitternacht", EVENT_LABEL, 7), SHOWN);

    const plat::Surface morning = run(KOELN, {2000, 6, 21, 9, 5, 20, 0}, "", "koeln_0905");
    for (const auto& [dx, dy, glyph] : {std::tuple{-3, 0, "9"}, {-15, 0, "0"}, {9, -1, ":"}, {19, 0, "0"}, {31, 0, "5"}})
        EXPECT_GT(textMatch(morning, 308 + dx, 308 + dy, glyph, CLOCK, 14), SHOWN) << dx;

    // The Sun disc straight above the centre at 12:00 local mean time, to its right at 18:00:
    // its centre in the fill colour, the white outline 8 pixels away on each side.
    for (const auto& [at, name] : {std::pair{PcDateTime{2000, 3, 20, 12, 0, 0, 0}, "greenwich_1200"},
                                   std::pair{PcDateTime{2000, 6, 21, 18, 0, 0, 0}, "greenwich_1800"}}) {
        const plat::Surface s = run(GREENWICH, at, "", name);
        const ziru::DialPoint sun = ziru::skyBodiesOf(starsAt(GREENWICH, at), STARS_PROFILE).sunPoint;
        EXPECT_TRUE(at.hour == 12 ? sun.x == CX && sun.y < CY - 120 : sun.y == CY && sun.x > CX + 120) << name;
        EXPECT_EQ(s.pixel(sun.x, sun.y), 14) << name;
        for (const auto& [dx, dy] : {std::pair{8, 0}, {-8, 0}, {0, 8}, {0, -8}}) {
            EXPECT_EQ(s.pixel(sun.x + dx, sun.y + dy), 15) << name << " " << dx << " " << dy;
        }
    }
}

TEST(StarsProgram, PolarDayAndPolarNight) {
    const plat::Surface day = run(NORTH_70, {2000, 6, 25, 14, 0, 20, 0}, "", "70n_2000-06-25");
    EXPECT_GT(textMatch(day, 10, 60, "immer Sonne", NOTE, 0), SHOWN);
    EXPECT_LT(textMatch(day, 325 - 6, 294 - 12, "Mittag", EVENT_LABEL, 7), NOT_SHOWN);
    EXPECT_LT(textMatch(day, CX, 335, "Sonne", EVENT_LABEL, 7), NOT_SHOWN);

    // Twilight all day: near the pole a few weeks after the autumn equinox, when the Sun circles
    // between -0.85 and -6.5 degrees. At 70 degrees in December the Sun still crosses -6.5.
    const plat::Surface twilight = run(NORTH_89, {2000, 10, 5, 11, 0, 20, 0}, "", "89n_2000-10-05");
    EXPECT_GT(textMatch(twilight, 10, 60, "keine Sonne", NOTE, 0), SHOWN);
    EXPECT_GT(textMatch(twilight, 10, 75, "Dämmerlicht", NOTE, 0), SHOWN);
    const plat::Surface december = run(NORTH_70, {2000, 12, 15, 11, 0, 20, 0}, "", "70n_2000-12-15");
    EXPECT_GT(textMatch(december, 10, 60, "keine Sonne", NOTE, 0), SHOWN);
    EXPECT_EQ(countColour(december, 0, 0, 65, 150, 80), 0);

    const plat::Surface dark = run(NORTH_80, {2000, 12, 21, 11, 0, 20, 0}, "", "80n_2000-12-21");
    EXPECT_GT(textMatch(dark, 10, 60, "keine Sonne", NOTE, 0), SHOWN);
    EXPECT_GT(textMatch(dark, 10, 75, "dauernd dunkel", NOTE, 0), SHOWN);
}

TEST(StarsProgram, FirstRunEndsWithStatusZeroAfterWritingTheSettings) {
    WorkDir dir("sterne-first-run");
    installCountingSterne(dir);
    dir.write("ziru.bis", "\r\n0\r\n0\r\n0\r\n");
    dir.write("ziru.ort", "Anderswo                     -13.40      52.52            1        2\r\n"
                          "Testort                       -7.82      48.00            1        2\r\n");
    const std::string snapshot = dir.file("screen.png").string();
    // The greeting's key, place 2, the key after the closing box; then nothing more.
    const progtest::RunResult r = progtest::runClock(
        dir, {{"ZIRU_CLOCK", "2024-06-21 12:00:00"}, {"ZIRU_KEYS", "x2{Enter}y"}, {"ZIRU_SNAPSHOT", snapshot}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("ziru.dat"), "Testort            \r\n-7.820000\r\n48.000000\r\n1\r\n2\r\n");
    EXPECT_EQ(dir.read("starts.log"), "start\n");   // not started anew
    const plat::Surface s = progtest::keptSnapshot(snapshot, "program_sterne_first_run");
    EXPECT_GT(textMatch(s, 320, 280, "Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.", LABEL6, 14), SHOWN);
    EXPECT_GT(textMatch(s, 320, 300, "Weiter mit beliebiger Taste.", LABEL6, 14), SHOWN);
}

TEST(StarsProgram, STogglesTheView) {
    const PcDateTime at{2000, 6, 21, 14, 0, 20, 0};
    const plat::Surface once = run(KOELN, at, "{Wait:0.3}s", "view_s");
    EXPECT_GT(textMatch(once, TITLE_X, TITLE_Y, ZODIAC_TITLE, LABEL6, 7), SHOWN);
    const plat::Surface twice = run(KOELN, at, "{Wait:0.3}s{Wait:0.3}s", "view_ss");
    EXPECT_GT(textMatch(twice, TITLE_X, TITLE_Y, STAR_TITLE, LABEL6, 7), SHOWN);
}

TEST(StarsProgram, AKeyWithoutAMeaningDrawsNothingAndWaits) {
    const PcDateTime at{2000, 6, 21, 14, 0, 10, 0};
    const plat::Surface dial = run(KOELN, at, "{Wait:0.3}", "before_key");
    // During the wait after "h" the seconds do not go on: the screen stays as it was.
    const plat::Surface waiting = run(KOELN, at, "{Wait:0.3}h{Wait:1.5}", "key_without_meaning");
    EXPECT_TRUE(samePicture(dial, waiting));

    // Then Esc restarts (back to today), any other key redraws the dial.
    const std::string keys = "{Wait:0.3}+5{Enter}{Wait:0.3}h{Wait:0.3}";
    const plat::Surface redrawn = run(KOELN, at, keys + "q", "key_then_other");
    EXPECT_GT(textMatch(redrawn, 319, 238, "26", {4, C, C}, 7), SHOWN);
    const plat::Surface today = run(KOELN, at, keys + "{Esc}", "key_then_esc");
    EXPECT_GT(textMatch(today, 319, 238, "21", {4, C, C}, 7), SHOWN);
}

TEST(StarsProgram, DayStepQuestionsInTheUpperLeftCorner) {
    const PcDateTime at{2000, 6, 21, 14, 0, 20, 0};
    const struct {
        const char* key;
        const char* question;
        int right;
    } cases[] = {{"+", "plus wie viele Tage = ?", 170}, {"-", "minus wie viele Tage = ?", 176}};
    for (const auto& c : cases) {
        // The script ends while the answer is awaited: the question stands on the dial.
        const plat::Surface s = run(KOELN, at, std::string("{Wait:0.3}") + c.key, std::string("question_") + c.question[0]);
        EXPECT_GT(textMatch(s, 9, 43, c.question, {5, L, B}, 15), SHOWN) << c.key;
        const int bar = (c.right - 3 + 1) * (48 - 31 + 1);
        EXPECT_GT(countColour(s, 4, 3, 31, c.right, 48), bar * 3 / 4) << c.key;
        EXPECT_EQ(countColour(s, 4, c.right + 1, 31, c.right + 1, 48), 0) << c.key;
    }
}

TEST(StarsProgram, CountdownInTheStarsStyle) {
    WorkDir dir("sterne-timer");
    dir.installModule("sterne");
    dir.copyData("ziru.ort");
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    dir.write("ziru.bis", "Urlaub\r\n26\r\n6\r\n2000\r\n");
    const std::string snapshot = dir.file("screen.png").string();
    const progtest::RunResult r =
        progtest::runClock(dir, {{"ZIRU_CLOCK", "2000-06-21 14:00:20"}, {"ZIRU_SNAPSHOT", snapshot}});
    EXPECT_EQ(r.status, 0);
    const plat::Surface s = progtest::keptSnapshot(snapshot, "program_sterne_timer");
    const TextStyle timer{5, R, B};
    EXPECT_GT(textMatch(s, 639, 11, "Urlaub", timer, 15), SHOWN);
    EXPECT_GT(textMatch(s, 636, 27, "in", timer, 15), SHOWN);
    EXPECT_GT(textMatch(s, 636, 46, "5", timer, 15), SHOWN);
    EXPECT_GT(textMatch(s, 636, 63, "Tagen", timer, 15), SHOWN);
}

TEST(StarsProgram, FourteenDayTableFile) {
    std::string tables[2];
    const char* programs[2] = {"sterne", "zeiten"};
    for (int i = 0; i < 2; ++i) {
        WorkDir dir("sterne-table");
        dir.installModule(programs[i]);
        dir.copyData("ziru.ort");
        dir.homePlace("Köln", -6.96, 50.94, 1, 2);
        dir.write("viewer.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > viewed.tmp\nmv viewed.tmp viewed.txt\n");
        std::filesystem::permissions(dir.file("viewer.sh"), std::filesystem::perms::owner_all);
        const progtest::RunResult r = progtest::runClock(
            dir, {{"ZIRU_CLOCK", "2000-06-21 12:00:00"}, {"ZIRU_KEYS", "{Wait:0.3}dc"},
                  {"ZIRU_VIEWER", dir.file("viewer.sh").string()}});
        EXPECT_EQ(r.status, 0) << programs[i];
        EXPECT_EQ(progtest::awaitFile(dir.file("viewed.txt")), "14Tage.txt\n") << programs[i];
        tables[i] = dir.read("14Tage.txt");
    }
    // The Stars table has the Times columns (the day length, no signs).
    EXPECT_EQ(tables[0].rfind("2000... K\xC3\xB6ln\n", 0), 0u);
    EXPECT_NE(tables[0].find("21.06.  Mi    4:26    5:18 - 21:50    22:41"), std::string::npos);
    EXPECT_EQ(tables[0], tables[1]);
}

TEST(StarsProgram, TableMenuWithTheStarsOptions) {
    const ClockState st = starsAt(KOELN, {2000, 6, 21, 12, 0, 0, 0});
    const std::string menu = ziru::tableMenuText(st, STARS_PROFILE);
    for (const char* line : {"           [d] Ausgabe  1Jahr.txt     ( 365 Tage )\n",
                             "           [c] Ausgabe 14Tage.txt     (  14 Tage )\n",
                             "           [b] Ausgabe LPT1-Druck     (  14 Tage )\n",
                             "           [a] Ausgabe Bildschirm     (  14 Tage )\n"})
        EXPECT_NE(menu.find(line), std::string::npos) << line;
    EXPECT_EQ(menu.find("Courier"), std::string::npos);
}

TEST(StarsProgram, EscEndsWithStatusZero) {
    WorkDir dir("sterne-esc");
    dir.installModule("sterne");
    dir.copyData("ziru.ort");
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    const auto start = std::chrono::steady_clock::now();
    // Without the Esc the script would keep the module running for its whole wait.
    const progtest::RunResult r =
        progtest::runClock(dir, {{"ZIRU_CLOCK", "2000-06-21 12:00:00"}, {"ZIRU_KEYS", "{Wait:0.3}{Esc}{Wait:20}"}});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
