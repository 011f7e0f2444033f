// The dialogs and reminders end to end: the Times module run headless in a temporary working
// directory with scripted keys; results read from the 14-day table file, ziru.bis and the
// snapshot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dial/dial_kit.h"
#include "headless.h"
#include "platform/surface.h"
#include "platform/textfile.h"
#include "support/console_picture.h"
#include "support/module_snapshot.h"
#include "support/pixels.h"
#include "support/program_run.h"
#include "zeiten/dial_routines.h"

namespace {

using progtest::consoleRowShows;
using progtest::Picture;
using progtest::WorkDir;
using ::testing::HasSubstr;

// Both names are relative to the run's own directory, and both are listed in KNOWN_FILES, as the
// program is expected to leave them there.
constexpr const char* SNAPSHOT = "snap.png";
constexpr const char* TABLE_KEYS = "dc";  // tables, then the 14-day file
constexpr const char* TABLE_FILE = "14Tage.txt";

// Names the program may leave in the working directory; anything else (a temporary file of an
// interrupted write) is a fault.
const std::set<std::string> KNOWN_FILES = {"ziru.exe", "ziru.ort", "ziru.dat", "ziru.jub", "ziru.bis", TABLE_FILE, SNAPSHOT};

// One run of the program in its own directory. The order is fixed: construct, write or remove the
// files the test is about, call start(), and only then read the picture, the table or the files.
struct ClockRun {
    WorkDir dir{"dialogs"};
    progtest::RunResult result;

    // Lays down a complete set-up with Köln as the home place and an empty anniversary list, so
    // that a test only has to replace what it is about.
    ClockRun() {
        dir.installZeiten();
        dir.copyData("ziru.ort");
        dir.homePlace("Köln", -6.96, 50.94, 1, 2);
        dir.write("ziru.jub", "");
    }
    // Runs ziru.exe with the keys at the PC time clock ("YYYY-MM-DD HH:MM:SS").
    void start(const std::string& keys, const std::string& clock = "2020-12-20 12:00:00") {
        // The program is controlled through its environment: PC time, keys and the path for the
        // snapshot.
        result = progtest::runClock(dir, {{"ZIRU_CLOCK", clock},
                                          {"ZIRU_KEYS", keys},
                                          {"ZIRU_SNAPSHOT", dir.file(SNAPSHOT).string()},
                                          {"ZIRU_VIEWER", "true"}});
        // These are EXPECTs, so a failed run still goes on to the directory check and to the
        // test's own comparisons, which show how far it got.
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.status, 0);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_TRUE(KNOWN_FILES.count(entry.path().filename().string())) << entry.path();
    }
    Picture picture() const { return progtest::readPicture(dir.file(SNAPSHOT)); }
    // The table file's lines (UTF-8); empty when there is none.
    std::vector<std::string> table() const {
        // A missing file becomes an empty list, which tests can check without a special case.
        return plat::readTextLines(dir.file(TABLE_FILE).string()).value_or(std::vector<std::string>{});
    }
    // The table's title year and the date of its first row ("dd.mm.").
    std::pair<std::string, std::string> tableStart() const {
        // The title reads like "2020... Köln", so the year is everything before "... ", a minus
        // sign included.
        const std::vector<std::string> lines = table();
        if (lines.empty()) return {};
        for (const std::string& line : lines) {
            // A date row starts with a digit and has dots at positions 2 and 5, as in "01.03.".
            // The title does not match: "2020... " has a digit at position 2 and "-1... " starts
            // with a sign.
            if (line.size() >= 6 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == '.' && line[5] == '.')
                return {lines[0].substr(0, lines[0].find("... ")), line.substr(0, 6)};
        }
        // Without any date row the year is still returned, with an empty date, so the failing
        // comparison shows which half is missing.
        return {lines[0].substr(0, lines[0].find("... ")), ""};
    }
};

// Share of the pixels of a stroked text (drawn alone) that the picture has in colour c.
double textShare(const Picture& pic, const std::string& text, int x, int y, int size, int h, int v, int c) {
    // The reference has to be as large as the picture, because pixels are compared at equal
    // coordinates. Colour 15 only marks the ink on it; c is the colour looked for in the picture.
    plat::Surface ref(pic.width, pic.height);
    ref.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    ref.setTextJustify(h, v);
    ref.setColour(15);
    ref.text(x, y, text);
    return testsupport::inkShare(ref, 15, progtest::surfaceOf(pic), c);
}

// Share of the yellow pixels of the dial's digital time hh:mm that the picture has.
double clockShare(const Picture& pic, int hour, int minute) {
    constexpr int CENTRE_X = 400, CLOCK_Y = 272;  // the Times dial's centre, 10 pixels up
    plat::Surface ref(pic.width, pic.height);
    // The program's own drawing routine makes the reference, so the digits have the same shape and
    // place as on the dial.
    ziru::digitalClock(ref, CENTRE_X, CLOCK_Y, static_cast<int16_t>(hour), static_cast<int16_t>(minute));
    return testsupport::inkShare(ref, 14, progtest::surfaceOf(pic), 14);
}

// ---------------------------------------------------------------- date, place, time

TEST(DialogProgram, DateEntry) {
    struct Case {
        const char* typed;
        const char* year;
        const char* firstRow;
    };
    // The table starts at the displayed date, so its first row shows the normalised date and not
    // the typed one: 29.2.1900 appears as 01.03.
    const Case cases[] = {
        {"29.2.1900", "1900", "01.03."},  // no Gregorian leap year
        {"29.2.1500", "1500", "29.02."},  // a Julian one
        {"1.1.0", "-1", "01.01."},        // 1 BC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClockRun run;
        // "t" opens the date dialog, Enter ends the entry, and the table keys then act on the dial
        // again.
        run.start(std::string("t") + c.typed + "{Enter}" + TABLE_KEYS);
        const auto [year, first] = run.tableStart();
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(first, c.firstRow);
    }
}

TEST(DialogProgram, CoordinatesEntry) {
    struct Case {
        const char* what;
        std::string keys;
        const char* header;
    };
    // The place name in the table's title tells which place is in force. In the last case the date
    // is set to 1900 first; if the zones were asked for after all, the table keys would be taken
    // as answers and the table would be missing.
    const Case cases[] = {
        {"181 refused, then declined", "kjWeitweg{Enter}181{Enter}0{Enter}1{Enter}1{Enter}xn", "2020... Köln"},
        {"180.9 accepted", "kjWeitweg{Enter}180.9{Enter}-90.5{Enter}1{Enter}1{Enter}", "2020... Weitweg"},
        {"no zones before 1919", "t1.1.1900{Enter}kjAltort{Enter}-13.4{Enter}52.5{Enter}", "1900... Altort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockRun run;
        run.start(c.keys + TABLE_KEYS);
        const std::vector<std::string> lines = run.table();
        // Has to stop the test here, because the next line reads the first element.
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines[0], HasSubstr(c.header));
    }
}

TEST(DialogProgram, TimeOfDayEntryIsShownOnTheDial) {
    struct Case {
        const char* typed;
        int hour, minute;
    };
    const Case cases[] = {{"23:59", 23, 59}, {"25:00", 1, 0}, {"-1:00", 23, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ClockRun run;
        run.start(std::string("u") + c.typed + "{Enter}");
        const Picture pic = run.picture();
        ASSERT_TRUE(pic.ok);
        // The picture is compared with a drawing of the expected time. The check against 12:00 is
        // needed as well, since times share digits: 1:00 and 12:00 both end in 00, so a wrong time
        // can still match in part.
        EXPECT_GT(clockShare(pic, c.hour, c.minute), 0.95);
        EXPECT_LT(clockShare(pic, 12, 0), 0.9);  // not the PC's time
    }
}

// ---------------------------------------------------------------- day steps and period

TEST(DialogProgram, DaySteps) {
    struct Case {
        const char* what;
        const char* keys;
        const char* clock;
        const char* year;
        const char* firstRow;
    };
    // The first sign opens the question and the rest is the answer, so "--1" answers the minus
    // question with -1. In the two return cases +5 first moves to 5.1.2021; a first row of 31.12.
    // therefore shows a return to the PC's date and not merely a refused step.
    const Case cases[] = {
        {"+1 over the year end", "+1{Enter}", "2020-12-31 12:00:00", "2021", "01.01."},
        {"-1 back over it", "-1{Enter}", "2021-01-01 12:00:00", "2020", "31.12."},
        {"- with -1 goes forward", "--1{Enter}", "2020-12-31 12:00:00", "2021", "01.01."},
        {"+0 stays", "+0{Enter}", "2020-12-31 12:00:00", "2020", "31.12."},
        {"above 2000000 returns to today", "+5{Enter}+2000001{Enter}", "2020-12-31 12:00:00", "2020", "31.12."},
        {"beyond the year 4700 returns to today", "+5{Enter}+2000000{Enter}", "2020-12-31 12:00:00", "2020",
         "31.12."},
        {"far back stays in range", "-2000000{Enter}", "2020-12-31 12:00:00", "-3456", "06.04."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockRun run;
        run.start(std::string(c.keys) + TABLE_KEYS, c.clock);
        const auto [year, first] = run.tableStart();
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(first, c.firstRow);
    }
}

TEST(DialogProgram, PeriodOfALeapYear) {
    ClockRun run;
    // The script ends while the dialog waits for a key, so the snapshot still shows the result.
    run.start("a1.1.2001{Enter}", "2000-01-01 12:00:00");
    const Picture pic = run.picture();
    ASSERT_TRUE(pic.ok);
    EXPECT_TRUE(consoleRowShows(pic, 7, "\t    Ausgangsdatum   :   01.01.2000"));
    EXPECT_TRUE(consoleRowShows(pic, 11, "\t    Tage            :   366"));
    EXPECT_TRUE(consoleRowShows(pic, 12, "\t    tropische Jahre :   1.00"));
    // A counter-check: the picture comparison has to tell 366 from 365, or the matches above would
    // mean little.
    EXPECT_FALSE(consoleRowShows(pic, 11, "\t    Tage            :   365"));
}

// ---------------------------------------------------------------- timer

TEST(DialogProgram, TheCountdownInTheCorner) {
    // Each line is a text with the height of its lower edge; all end at the right border of the
    // screen.
    struct Case {
        const char* file;
        std::vector<std::pair<const char*, int>> lines;
    };
    // Counted from the PC's date 20.12.2020: the same day is "heute", the next "morgen", others a
    // number. To 24.1.2022 it is 365 days up to 20.12.2021 and 35 more, so 400.
    const Case cases[] = {
        {"Fest\r\n20\r\n12\r\n2020\r\n", {{"Fest", 12}, {"ist heute", 30}}},
        {"Fest\r\n21\r\n12\r\n2020\r\n", {{"Fest", 12}, {"ist morgen", 30}}},
        {"Rente\r\n24\r\n1\r\n2022\r\n", {{"Rente", 12}, {"in", 28}, {"400", 47}, {"Tagen", 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClockRun run;
        run.dir.write("ziru.bis", c.file);
        run.start("");
        const Picture pic = run.picture();
        ASSERT_TRUE(pic.ok);
        for (const auto& [text, y] : c.lines)
            EXPECT_EQ(textShare(pic, text, 639, y, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7), 1.0) << text;
        // Showing the countdown must only read the file, not write it back.
        EXPECT_EQ(run.dir.read("ziru.bis"), c.file);
    }
}

TEST(DialogProgram, AnEmptyTimerEntrySwitchesItOff) {
    ClockRun run;
    run.dir.write("ziru.bis", "Fest\r\n20\r\n12\r\n2020\r\n");
    // The two Enters leave the date and the name empty.
    run.start("x{Enter}{Enter}");
    // Day and month keep their old values, but the year becomes 0, which switches the timer off.
    // The name is not kept.
    EXPECT_EQ(run.dir.read("ziru.bis"), "\r\n20\r\n12\r\n0\r\n");
    const Picture pic = run.picture();
    ASSERT_TRUE(pic.ok);
    // The limit is not 0, because other drawing in the same corner may happen to have colour 7.
    EXPECT_LT(textShare(pic, "ist heute", 639, 30, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7), 0.5);
}

TEST(DialogProgram, AMissingTimerFileIsAskedForAtTheFirstRedraw) {
    ClockRun run;
    std::filesystem::remove(run.dir.file("ziru.bis"));
    run.start("{Wait:1}24.12.2020{Enter}Heiligabend{Enter}");  // no key waits at the first redraw
    EXPECT_EQ(run.dir.read("ziru.bis"), "Heiligabend\r\n24\r\n12\r\n2020\r\n");
    const Picture pic = run.picture();
    // From the 20th to the 24th it is 4 days, so the new entry is counted down at once, in the
    // same run.
    EXPECT_EQ(textShare(pic, "in", 639, 28, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7), 1.0);
    EXPECT_EQ(textShare(pic, "4", 639, 47, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7), 1.0);
    // The dialog cleared the screen; the dial stands under the countdown again (its blue
    // background beside the dial disc), not only at the next minute.
    EXPECT_EQ(pic.at(620, 100), 1);
    EXPECT_EQ(pic.at(630, 400), 1);
}

// ---------------------------------------------------------------- anniversaries

TEST(DialogProgram, TheAnniversaryList) {
    struct Case {
        const char* what;
        const char* entry;
        const char* keys;
        std::vector<std::pair<const char*, int>> rightJustified;  // text, x
    };
    // The last number is the age reached: 2020 - 1990 = 30. Across the change of era there is no
    // year 0, so from -5 to 5 it is 5 + 5 - 1 = 9 years.
    const Case cases[] = {
        {"20 December 2020", "Hochzeit 24 12 1990\r\n", "m",
         {{"1990", 200}, {"wird am", 430}, {"24", 455}, {"12", 475}, {"30", 520}}},
        {"5 BC in AD 5", "Augustus 3 1 -5\r\n", "t1.1.5{Enter}m", {{"-5", 200}, {"3", 455}, {"1", 475}, {"9", 520}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockRun run;
        run.dir.write("ziru.jub", c.entry);
        run.start(c.keys);
        const Picture pic = run.picture();
        ASSERT_TRUE(pic.ok);
        for (const auto& [text, x] : c.rightJustified)
            EXPECT_EQ(textShare(pic, text, x, 27, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2), 1.0) << text;
        EXPECT_EQ(textShare(pic, "Jahre.", 530, 27, 5, plat::JUSTIFY_LEFT, plat::JUSTIFY_TOP, 2), 1.0);
        EXPECT_EQ(run.dir.read("ziru.jub"), c.entry);
    }
}

TEST(DialogProgram, BadReminderFilesAreReadWithoutHarm) {
    // 37 is odd, so the sequence passes through all 256 byte values before it repeats. Zero bytes,
    // control characters and line ends are therefore all in the file.
    const std::string binary = [] {
        std::string b;
        for (int i = 0; i < 4096; ++i) b += static_cast<char>((i * 37 + 11) % 256);
        return b;
    }();
    // Each content goes into both files, so each reader also meets data laid out for the other.
    // The samples have overlong names, a missing line end, "08", which is not a valid octal
    // number, and values beyond 16 bits.
    const std::string files[] = {
        binary,
        std::string(10000, 'x') + " 1 1 1",
        "Ohne Zeilenende 20 12 1990",
        "Oktal 08 12 1990\r\nZahlen 99999 -99999 0x7FFFFFFFFFFF\r\n",
        "Extrem\r\n99999\r\n-99999\r\n32767\r\n",
        std::string(10000, 'k') + "\r\n1\r\n1\r\n2021\r\n",
    };
    for (const std::string& bytes : files) {
        ClockRun run;
        run.dir.write("ziru.jub", bytes);
        run.dir.write("ziru.bis", bytes);
        // start() already requires a normal exit within the time limit; the comparisons below add
        // that unreadable contents are left as they were.
        run.start("{Wait:1}m");  // the day's check, the timer at the first redraw, then the list
        EXPECT_EQ(run.dir.read("ziru.jub"), bytes);
        EXPECT_EQ(run.dir.read("ziru.bis"), bytes);
    }
}

TEST(DialogProgram, AMissingAnniversaryListIsCreatedEmpty) {
    ClockRun run;
    // The constructor has written an empty list, so it has to go first, or the test would pass
    // without the program doing anything.
    std::filesystem::remove(run.dir.file("ziru.jub"));
    run.start("");
    ASSERT_TRUE(run.dir.exists("ziru.jub"));
    EXPECT_EQ(run.dir.read("ziru.jub"), "");
}

}  // namespace
