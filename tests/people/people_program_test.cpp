// The People module as a program, headless with a set PC clock: its dial as the dial tests
// draw it, "t" twice back to today, the date note on the zone, the period with weeks and the
// "Apropos" block, the 14-day table with the "Zeichen" column, the first run and Esc.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "people/people_support.h"
#include "platform/textfile.h"
#include "support/console_picture.h"
#include "support/module_snapshot.h"
#include "support/program_run.h"

namespace {

using dialtest::SHOWN;
using dialtest::textMatch;
using progtest::consoleRowOf;
using progtest::Picture;
using progtest::WorkDir;
using namespace peopletest;

constexpr const char* SNAPSHOT = "screen.png";

// Menschen installed as ziru.exe with the place list and a home place, the timer switched off.
struct PeopleRun {
    WorkDir dir{"menschen"};
    progtest::RunResult result;

    explicit PeopleRun(const ziru::Place& home = dialtest::KOELN) {
        dir.installModule("menschen");
        dir.copyData("ziru.ort");
        dir.write("ziru.jub", "");
        dir.homePlace(home.name, home.longitude, home.latitude, home.zoneJanuary, home.zoneJune);
    }
    void start(const std::string& keys, const plat::PcDateTime& at) {
        result = progtest::runClock(dir, {{"ZIRU_CLOCK", progtest::clockSetting(at)},
                                          {"ZIRU_KEYS", keys},
                                          {"ZIRU_SNAPSHOT", dir.file(SNAPSHOT).string()},
                                          {"ZIRU_VIEWER", "true"}});
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.status, 0);
    }
    Picture picture() const { return progtest::readPicture(dir.file(SNAPSHOT)); }
    // The picture, also kept in the test output under the name.
    plat::Surface screen(const std::string& name) const {
        return progtest::keptSnapshot(dir.file(SNAPSHOT).string(), "program_menschen_" + name);
    }
};

int differingPixels(const plat::Surface& a, const plat::Surface& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(PeopleProgram, DrawsTheDialOfItsStateInBothModes) {
    const plat::PcDateTime at{2000, 6, 21, 14, 0, 0, 0};
    for (ziru::ZodiacMode mode : {ziru::ZodiacMode::Signs, ziru::ZodiacMode::Constellations}) {
        SCOPED_TRACE(static_cast<int>(mode));
        PeopleRun run;
        run.start(mode == ziru::ZodiacMode::Signs ? "" : "s", at);
        const plat::Surface s = run.screen(mode == ziru::ZodiacMode::Signs ? "signs" : "constellations");
        const DrawnPeople d(dialtest::KOELN, at, mode);
        EXPECT_EQ(differingPixels(s, d.s), 0);
    }
}

// The lines stand on the console of the picture, each on a row of its own, in this order.
void expectRowsInOrder(const Picture& pic, const std::vector<std::string>& lines) {
    ASSERT_TRUE(pic.ok);
    int previous = 0;
    for (const std::string& line : lines) {
        const int row = consoleRowOf(pic, line);
        EXPECT_GT(row, previous) << line;
        previous = row;
    }
}

// The year in the time box.
bool yearShown(const plat::Surface& s, const char* year) { return textMatch(s, 116, 63, year, {5, L, B}, 0) > SHOWN; }

TEST(PeopleProgram, TheSecondTGoesBackToToday) {
    const plat::PcDateTime at{2000, 6, 21, 14, 0, 0, 0};
    PeopleRun own;
    own.start("t1.1.1990{Enter}{Enter}", at);
    const plat::Surface ownDate = own.screen("own_date");
    EXPECT_TRUE(yearShown(ownDate, "1990"));
    EXPECT_GT(textMatch(ownDate, 31, 63, "1", TIME, 0), SHOWN);

    PeopleRun back;
    back.start("t1.1.1990{Enter}{Enter}t", at);
    const plat::Surface today = back.screen("back_to_today");
    EXPECT_TRUE(yearShown(today, "2000"));
    EXPECT_GT(textMatch(today, 31, 63, "21", TIME, 0), SHOWN);
}

TEST(PeopleProgram, TheDateDialogSaysWhichTimeApplies) {
    struct Case {
        const char* typed;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"1.1.1919", {"\tEs gilt die normale Zeitzone, evt.mit Sommerzeit, laut Ortsdatei.", "\t\t\t\tWeiter mit [ENTER]"}},
        {"31.12.1918", {"\tEs gilt Ortszeit - - - Weiter mit [ENTER]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PeopleRun run;
        run.start(std::string("t") + c.typed + "{Enter}", {2000, 6, 21, 14, 0, 0, 0});
        expectRowsInOrder(run.picture(), c.lines);
    }
}

TEST(PeopleProgram, ThePeriodWithWeeksAndApropos) {
    PeopleRun run;
    run.start("a1.1.2001{Enter}", {2000, 1, 1, 12, 0, 0, 0});
    expectRowsInOrder(run.picture(), {
        "\t    Ausgangsdatum   :   01.01.2000",
        "\t    Tage            :   366",
        "\t    Wochen          :   52.29",
        "\t    tropische Jahre :   1.00",
        " Apropos:",
        " ========",
        " Laut Psalmen 90;10 dauert ein Menschenleben 70-80 Jahre.",
        " Erstaunlich, wenn man bedenkt, dass das schon vor einigen",
        " tausend Jahren galt. - Dazu ein paar interessante Zahlen:",
        " 70 Jahre sind 10 x 365,25 Wochen.",
        " Ein Jahr dauert 365,25 Tage.",
    });
}

TEST(PeopleProgram, TheFourteenDayTableHasTheSignsOfSunAndMoon) {
    PeopleRun run;
    run.start("dc", {2000, 5, 1, 12, 0, 0, 0});
    const std::vector<std::string> lines =
        plat::readTextLines(run.dir.file("14Tage.txt").string()).value_or(std::vector<std::string>{});
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[1], "DATUM         Tag  >  ===SONNE====  > Nacht    Zeichen           MOND        ");
    const std::set<std::string> codes = {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir",
                                         "Lib", "Sco", "Sgt", "Cap", "Aqr", "Psc"};
    std::set<std::string> moonSigns;
    int rows = 0;
    for (const std::string& line : lines) {
        if (line.size() < 10 || line[2] != '.' || line[5] != '.') continue;
        ++rows;
        // "%02i.%02i.%4s" and "%5i:%02i  %3i:%02i - %2i:%02i  %4i:%02i", then "%7s/%3s".
        const std::string sun = line.substr(43, 7), moon = line.substr(51, 3);
        EXPECT_EQ(line[50], '/') << line;
        EXPECT_EQ(sun, "    Tau") << line;   // the Sun stays in Stier from 1 to 14 May
        EXPECT_TRUE(codes.count(moon)) << line;
        moonSigns.insert(moon);
    }
    EXPECT_EQ(rows, 14);
    EXPECT_GE(moonSigns.size(), 5u);   // the Moon passes half the zodiac in two weeks
}

TEST(PeopleProgram, TheFirstRunEndsWithStatusZero) {
    WorkDir dir("menschen-first");
    dir.installModule("menschen");
    dir.copyData("ziru.ort");
    dir.write("ziru.bis", "\r\n0\r\n0\r\n0\r\n");
    const progtest::RunResult r = progtest::runClock(
        dir, {{"ZIRU_CLOCK", "2000-06-21 14:00:00"}, {"ZIRU_KEYS", " 1{Enter} "}, {"ZIRU_SNAPSHOT", dir.file(SNAPSHOT).string()}});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(dir.exists("ziru.dat"));
    const Picture pic = progtest::readPicture(dir.file(SNAPSHOT));
    ASSERT_TRUE(pic.ok);
    const plat::Surface s = surfaceOf(pic);
    EXPECT_GT(textMatch(s, 320, 280, "Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.", {6, C, C}, 14), SHOWN);
    EXPECT_GT(textMatch(s, 320, 300, "Weiter mit beliebiger Taste.", {6, C, C}, 14), SHOWN);
}

TEST(PeopleProgram, EscEndsWithStatusZero) {
    PeopleRun run;
    run.start("{Esc}", {2000, 6, 21, 14, 0, 0, 0});
    // Ended at once, before any dial was drawn.
    EXPECT_LT(textMatch(run.screen("esc"), 226, 241, "ASZENDENT", SMALL, 11), dialtest::NOT_SHOWN);
}

}  // namespace
