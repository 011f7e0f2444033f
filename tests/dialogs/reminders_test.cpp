// Anniversaries and the countdown timer: the file readers on good and bad files, the list of
// fifteen days, the check of the displayed day, the timer dialog and what reaches the screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "core/reminders.h"
#include "headless.h"

namespace {

using dlgtest::headlessPc;
using dlgtest::readBytes;
using dlgtest::screenText;
using dlgtest::showsText;
using dlgtest::WorkingDir;
using dlgtest::writeBytes;
using ::testing::HasSubstr;
using ziru::AnniversaryEntry;
using ziru::TimerRecord;

// ---------------------------------------------------------------- ziru.jub

TEST(Anniversaries, LinesReadAsNameAndThreeDecimalNumbers) {
    // An empty entry means that parseAnniversaryLine must reject the line; otherwise name, day,
    // month and year are compared one by one.
    struct Case {
        const char* line;
        std::optional<AnniversaryEntry> entry;
    };
    const std::string seventyFive(75, 'N');
    // The name runs up to the first digit and keeps its trailing blanks or tab, which is why
    // "Hochzeit " is expected with the space. Decimal reading stops at the first character that
    // doesn't fit, so 0x7C6 yields year 0. Text after the third number, such as " Kaiser", is
    // ignored.
    const Case cases[] = {
        {"Hochzeit 24 12 1990", AnniversaryEntry{"Hochzeit ", 24, 12, 1990}},
        // Leading zeros as the user means them.
        {"Hochzeit 08 09 1990", AnniversaryEntry{"Hochzeit ", 8, 9, 1990}},
        {"Oma Käthe   07 010 01990", AnniversaryEntry{"Oma Käthe   ", 7, 10, 1990}},
        {"Hex 1 1 0x7C6", AnniversaryEntry{"Hex ", 1, 1, 0}},
        {"Augustus 23 9 -63 Kaiser", AnniversaryEntry{"Augustus ", 23, 9, -63}},
        {"Weit 1 1 99999", AnniversaryEntry{"Weit ", 1, 1, 32767}},  // clamped to 16 bits
        {"Tab\t3\t4\t1900", AnniversaryEntry{"Tab\t", 3, 4, 1900}},
        {"Nur ein Name", std::nullopt},
        {"", std::nullopt},
        {"24 12 1990", std::nullopt},    // no name
        {"Halb 24 12", std::nullopt},    // no year: not an entry, not the year of the line before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<AnniversaryEntry> e = ziru::parseAnniversaryLine(c.line);
        // An ASSERT, because the comparisons below dereference both optionals; a mismatch has to
        // end the test before that.
        ASSERT_EQ(e.has_value(), c.entry.has_value());
        if (!e) continue;
        EXPECT_EQ(e->name, c.entry->name);
        EXPECT_EQ(e->day, c.entry->day);
        EXPECT_EQ(e->month, c.entry->month);
        EXPECT_EQ(e->year, c.entry->year);
    }
}

// The dash stands before the first digit and so belongs to the name, which leaves day 5 rather
// than -5. Compare "Augustus 23 9 -63" above, where the minus follows the name and day and counts
// as a sign. The fourth number, 7, is dropped.
TEST(Anniversaries, ANameWithADashTakesTheNumbersAfterIt) {
    const auto e = ziru::parseAnniversaryLine("Geburt -5 3 1950 7");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->name, "Geburt -");
    EXPECT_EQ(e->day, 5);
    EXPECT_EQ(e->month, 3);
    EXPECT_EQ(e->year, 1950);
}

TEST(Anniversaries, ALineIsCutAt78CharactersAndNothingCarriesOver) {
    const std::string name(70, 'x');
    // Characters 71..78 are " 24 12 1"; "990" lies beyond the buffer.
    const auto e = ziru::parseAnniversaryLine(name + " 24 12 1990");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->year, 1);
    // With 78 letters the buffer is full before the first number, so no date is left and the line
    // is no entry. The result must not fall back on the numbers of the call above.
    EXPECT_FALSE(ziru::parseAnniversaryLine(std::string(78, 'x') + " 24 12 1990").has_value());
}

TEST(Anniversaries, AgeCountsAcrossTheMissingYearZero) {
    struct Case {
        int entryYear, viewedYear, age;
    };
    // The year 1 BC is followed directly by AD 1, so a span across the change of era is one year
    // shorter than the plain difference: from -5 to 5 that is 10 - 1 = 9. With both years on the
    // same side nothing is taken off: from -10 to -5 is 5.
    const Case cases[] = {{1990, 2020, 30}, {-5, 5, 9}, {-1, 1, 1}, {-10, -5, 5}, {2020, 2020, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ziru::anniversaryAge(c.entryYear, c.viewedYear), c.age) << c.entryYear << " in " << c.viewedYear;
}

TEST(Anniversaries, FifteenDaysFromTheDisplayedDayInDayOrder) {
    // The entries are deliberately out of day order, since the list must sort by distance from the
    // displayed day and not by position in the file. Offsets run from 0 to 14: counted from 20
    // December, 24 December is 4, 1 January is 12 and 4 January would be 15, one too far.
    const std::vector<AnniversaryEntry> entries = {
        {"Hochzeit ", 24, 12, 1990},
        {"Neujahr ", 1, 1, 2000},
        {"Heute ", 20, 12, 2000},
        {"Zu spät ", 4, 1, 2000},  // the 15th day is 3 January
    };
    const auto lines = ziru::anniversaryList(entries, {20, 12, 2020});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].entry.name, "Heute ");
    EXPECT_EQ(lines[0].dayOffset, 0);
    EXPECT_TRUE(lines[0].today);
    EXPECT_EQ(lines[0].age, 20);
    EXPECT_EQ(lines[1].entry.name, "Hochzeit ");
    EXPECT_EQ(lines[1].dayOffset, 4);
    EXPECT_FALSE(lines[1].today);
    EXPECT_EQ(lines[1].age, 30);
    EXPECT_EQ(lines[2].entry.name, "Neujahr ");
    EXPECT_EQ(lines[2].dayOffset, 12);
    // The window crosses New Year, so the age is taken from the year the day falls in: 2021 - 2000
    // = 21, not 20.
    EXPECT_EQ(lines[2].viewedYear, 2021);
    EXPECT_EQ(lines[2].age, 21);
}

TEST(Anniversaries, SpecialDaysOfTheList) {
    struct Case {
        const char* what;
        AnniversaryEntry entry;
        ziru::CalendarDate from;
        int dayOffset;  // -1: not listed
        int age;
    };
    // Each case puts a single entry near the start of the window, so a wrong calendar rule shows
    // up as a wrong offset or as a line too many. 1500 is a leap year in the Julian calendar, so
    // 25 February + 4 reaches the 29th, while 1900 has no such day. In October 1582 the 4th is
    // followed directly by the 15th, hence offset 1. Day 0 of August must not be taken for 31
    // July, which lies inside that window.
    const Case cases[] = {
        {"5 BC seen in AD 5", {"Augustus ", 3, 1, -5}, {1, 1, 5}, 2, 9},
        {"29 February in a leap year", {"Schalt ", 29, 2, 1996}, {25, 2, 2024}, 4, 28},
        {"29 February in a common year (not on 1 March)", {"Schalt ", 29, 2, 1996}, {25, 2, 2021}, -1, 0},
        {"29 February 1900 (Gregorian)", {"Schalt ", 29, 2, 1896}, {25, 2, 1900}, -1, 0},
        {"29 February 1500 (Julian)", {"Schalt ", 29, 2, 1496}, {25, 2, 1500}, 4, 4},
        {"day 0 of August (an entry written 08) is no day", {"Falsch ", 0, 8, 12}, {25, 7, 2020}, -1, 0},
        {"across the calendar reform", {"Reform ", 15, 10, 1500}, {4, 10, 1582}, 1, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = ziru::anniversaryList({c.entry}, c.from);
        if (c.dayOffset < 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].dayOffset, c.dayOffset);
        EXPECT_EQ(lines[0].age, c.age);
    }
}

// Reading has a side effect: a missing ziru.jub is created with 0 bytes, and the caller just gets
// an empty list.
TEST(AnniversaryFile, AMissingFileIsCreatedEmpty) {
    WorkingDir dir;
    EXPECT_TRUE(ziru::readAnniversaries("ziru.jub").empty());
    ASSERT_TRUE(std::filesystem::exists("ziru.jub"));
    EXPECT_EQ(std::filesystem::file_size("ziru.jub"), 0u);
}

TEST(AnniversaryFile, BadFilesGiveTheirDefinedEntries) {
    WorkingDir dir;
    const std::string longLine(10000, 'y');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // An overlong line is cut, and its remainder is discarded up to the line end instead of being
    // read as a further line; that is why only "Nach " is left. Byte 0x84 in CP437 and the pair C3
    // A4 in UTF-8 must both give the same ä. The strings with a binary zero need explicit lengths,
    // 12 and 5, because a plain literal would end at the zero.
    const Case cases[] = {
        {"empty", "", {}},
        {"no line end", "Ohne Ende 1 2 1990", {"Ohne Ende "}},
        {"LF only", "A 1 1 1\nB 2 2 2\n", {"A ", "B "}},
        {"blank lines do not repeat the entry before", "A 1 1 1\r\n\r\n\r\nB 2 2 2\r\n\r\n", {"A ", "B "}},
        {"10000-character line", longLine + " 1 1 1\r\nNach 5 5 1955\r\n", {"Nach "}},
        {"10000 digits", "Zahl " + std::string(10000, '9') + "\r\n", {}},
        {"CP437", "K\x84the 1 1 1950\r\n", {"Käthe "}},
        {"UTF-8", "K\xC3\xA4the 1 1 1950\r\n", {"Käthe "}},
        {"binary zeros", std::string("N\0ll 1 1 1\r\n", 12), {std::string("N\0ll ", 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("ziru.jub", c.bytes);
        std::vector<std::string> names;
        for (const AnniversaryEntry& e : ziru::readAnniversaries("ziru.jub")) names.push_back(e.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(readBytes("ziru.jub"), c.bytes);  // the clock never rewrites it
    }

    // Numbers beyond 16 bits are clamped to -32768..32767, not wrapped. Such an entry is still
    // read, so it is anniversaryList that has to cope with a month of -32768 and leave the entry
    // out.
    writeBytes("ziru.jub", "Grenzen 99999 -99999 999999\r\n");
    const auto bounded = ziru::readAnniversaries("ziru.jub");
    ASSERT_EQ(bounded.size(), 1u);
    EXPECT_EQ(bounded[0].day, 32767);
    EXPECT_EQ(bounded[0].month, -32768);
    EXPECT_EQ(bounded[0].year, 32767);
    EXPECT_TRUE(ziru::anniversaryList(bounded, {20, 12, 2020}).empty());
}

TEST(AnniversaryFile, RandomBytesAreReadWithinBounds) {
    WorkingDir dir;
    // The fixed seed makes the 20 files the same on each run, so a failure can be repeated.
    std::mt19937 gen(1990);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string bytes;
        for (int i = 0; i < 4000; ++i) bytes += static_cast<char>(byte(gen));
        writeBytes("ziru.jub", bytes);
        // The limit of 78 is the cut of the line. It is measured with charCount and not with
        // size(), because a name can hold characters of several bytes, such as the ä in the cases
        // above.
        for (const AnniversaryEntry& e : ziru::readAnniversaries("ziru.jub")) EXPECT_LE(plat::charCount(e.name), 78u);
    }
}

TEST(AnniversaryFile, AnUnreadableOrUncreatableListIsEmptyAndNothingIsReplaced) {
    {
        // The inner block ends this working directory before the second part sets up its own.
        WorkingDir dir;
        std::filesystem::create_directory("ziru.jub");  // there, but no file to read
        EXPECT_TRUE(ziru::readAnniversaries("ziru.jub").empty());
        EXPECT_TRUE(std::filesystem::is_directory("ziru.jub"));
    }
    WorkingDir dir;
    // The absolute path is taken while the directory still exists. Once it is removed, the process
    // stands in a directory without a name, and creating ziru.jub by its relative path fails.
    const std::filesystem::path gone = std::filesystem::current_path() / "weg";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);  // a working directory nothing can be created in
    EXPECT_TRUE(ziru::readAnniversaries("ziru.jub").empty());
    // Go back to a directory that exists before dir is destroyed.
    std::filesystem::current_path(dir.path());
}

// With false as last argument anniversaryScan draws no list and waits for no key; the result is
// st.anniversaryToday. The script is empty, so a wait would end in ProgramExit, as the list mode
// test below shows.
TEST(AnniversaryScan, CheckModeMarksTheDisplayedDayOnly) {
    WorkingDir dir;
    writeBytes("ziru.jub", "Hochzeit 24 12 1990\r\nOhne Jahr 25 12\r\n");
    auto pc = headlessPc("");
    ziru::ClockState st = dlgtest::stateOn(24, 12, 2021);
    // A pending key has to be gone after the scan, so it is set to something other than 0 first.
    st.lastKey = 'm';
    ziru::anniversaryScan(st, *pc, false);
    EXPECT_EQ(st.anniversaryToday, 1);
    EXPECT_EQ(st.lastKey, 0);

    // On the 20th the wedding lies four days ahead, inside the fifteen days of the list, but must
    // not count as today. On the 25th the only line for that day has no year and is therefore no
    // entry.
    for (const ziru::CalendarDate d : {ziru::CalendarDate{20, 12, 2021}, ziru::CalendarDate{25, 12, 2021}}) {
        st = dlgtest::stateOn(d.day, d.month, d.year);
        ziru::anniversaryScan(st, *pc, false);
        EXPECT_EQ(st.anniversaryToday, 0) << d.day;
    }
}

TEST(AnniversaryScan, ListModeDrawsTheLinesAndWaitsForAKey) {
    WorkingDir dir;
    writeBytes("ziru.jub", "Hochzeit 24 12 1990\r\nJetzt 20 12 2010\r\n");
    // One key is scripted, just enough for the wait at the end of the list.
    auto pc = headlessPc("x");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    ziru::anniversaryScan(st, *pc, true);
    EXPECT_TRUE(pc->scriptExhausted());  // it waited for the key
    const plat::Surface& s = pc->surface();

    // First row (y 27..42): today, magenta with yellow text; second row (43..58): green on black.
    EXPECT_EQ(s.pixel(163, 30), 5);
    EXPECT_EQ(s.pixel(162, 35), 14);  // the bar's outline
    // Rows follow the order of the list and not of the file: "Jetzt" is second in ziru.jub but
    // falls on the displayed day, so it comes first. Its age is 2020 - 2010 = 10; the wedding
    // below shows 2020 - 1990 = 30.
    EXPECT_TRUE(showsText(s, "> wird heute <", 481, 27, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 14));
    EXPECT_TRUE(showsText(s, "10", 520, 27, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 14));
    EXPECT_EQ(s.pixel(163, 46), 0);
    EXPECT_EQ(s.pixel(162, 50), 2);
    EXPECT_TRUE(showsText(s, "Hochzeit ", 203, 43, 5, plat::JUSTIFY_LEFT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "1990", 200, 43, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "wird am", 430, 43, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "24", 455, 43, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "12", 475, 43, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "30", 520, 43, 5, plat::JUSTIFY_RIGHT, plat::JUSTIFY_TOP, 2));
    EXPECT_TRUE(showsText(s, "Jahre.", 530, 43, 5, plat::JUSTIFY_LEFT, plat::JUSTIFY_TOP, 2));
    EXPECT_EQ(dlgtest::countColour(s, 2, 0, 64, 639, 479), 0);  // nothing below the two rows

    // The counterpart to scriptExhausted above: with no key in the script, waiting for one throws
    // ProgramExit.
    auto noKey = headlessPc("");
    EXPECT_THROW(ziru::anniversaryScan(st, *noKey, true), plat::ProgramExit);
}

// ---------------------------------------------------------------- ziru.bis

TEST(TimerFile, RecordsOfFourLines) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        TimerRecord expected;
    };
    const std::string longKeyword(60, 'k');
    // Values are written over the record as the lines come. In the short last record "B" and 3
    // replace keyword and day, while month 2 and year 2000 stay from record A. Blank lines after a
    // full record change nothing, yet a blank line in a number's place counts as 0. For the cut at
    // 28, 27 blanks and "12" leave just the "1", and the long row of sevens is still too large and
    // clamps to 32767.
    const Case cases[] = {
        {"one record", {"Urlaub", "24", "12", "2021"}, {"Urlaub", 24, 12, 2021}},
        {"the later record wins", {"A", "1", "2", "2000", "B", "3", "4", "2001"}, {"B", 3, 4, 2001}},
        {"a short last record keeps the rest", {"A", "1", "2", "2000", "B", "3"}, {"B", 3, 2, 2000}},
        {"blank lines at the end", {"A", "1", "2", "2000", "", ""}, {"A", 1, 2, 2000}},
        {"keyword cut at 48", {longKeyword, "1", "1", "1"}, {std::string(48, 'k'), 1, 1, 1}},
        {"decimal, not octal", {"K", "08", "09", "010"}, {"K", 8, 9, 10}},
        {"no number is 0", {"K", "abc", "", "x1"}, {"K", 0, 0, 0}},
        {"number line cut at 28", {"K", std::string(27, ' ') + "12", std::string(10000, '7'), "-99999"},
         {"K", 1, 32767, -32768}},
        {"nothing", {}, {"alt", 9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record starts with recognisable values, so fields that no line has set can be told
        // from fields set to 0. The case "nothing" expects exactly these back.
        TimerRecord rec{"alt", 9, 9, 9};
        ziru::applyTimerLines(c.lines, rec);
        EXPECT_EQ(rec.keyword, c.expected.keyword);
        EXPECT_EQ(rec.day, c.expected.day);
        EXPECT_EQ(rec.month, c.expected.month);
        EXPECT_EQ(rec.year, c.expected.year);
    }
}

TEST(TimerFile, WhatTheCountdownSays) {
    using V = std::vector<std::string>;
    // Positive days lie ahead, negative ones behind. The days -1, 0 and 1 have a phrase of their
    // own in one piece; other distances come in three pieces, which timerDisplay puts on separate
    // rows.
    EXPECT_EQ(ziru::timerStatus(1), V{"ist morgen"});
    EXPECT_EQ(ziru::timerStatus(0), V{"ist heute"});
    EXPECT_EQ(ziru::timerStatus(-1), V{"war gestern"});
    EXPECT_EQ(ziru::timerStatus(400), (V{"in", "400", "Tagen"}));
    EXPECT_EQ(ziru::timerStatus(2), (V{"in", "2", "Tagen"}));
    EXPECT_EQ(ziru::timerStatus(-2), (V{"vor", "2", "Tagen"}));
}

// The countdown as a redraw shows it: a missing ziru.bis asked for first, then read and drawn.
void countdown(ziru::ClockState& st, plat::Pc& pc) {
    // The question has to come before the reading: a target typed into the dialog goes to ziru.bis
    // first and is then read and drawn in the same pass.
    ziru::askForMissingTimer(st, pc);
    if (ziru::readTimer(st)) ziru::timerDisplay(st, pc, ziru::TIMES_PROFILE);
}

// Reads ziru.bis for the displayed date 20 December 2020 in the Times style.
struct TimerRun {
    // Declared first, so the working directory is in place before the file is written and is
    // destroyed after the other members.
    WorkingDir dir;
    std::unique_ptr<plat::Pc> pc;
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    // An empty file text means that no ziru.bis is written at all, which sends countdown through
    // the dialog; keys must then hold the answers.
    explicit TimerRun(const std::string& file, const std::string& keys = "") {
        if (!file.empty()) writeBytes("ziru.bis", file);
        pc = headlessPc(keys);
        countdown(st, *pc);
    }
};

TEST(TimerRead, TheCountdownInTheTimesStyle) {
    struct Case {
        const char* file;
        double days;
        std::vector<std::pair<const char*, int>> lines;  // text, y of the text pass
    };
    // The displayed date is 20 December 2020. To 24 January 2022 it is 365 days to the next 20
    // December, 11 to the end of the year and 24 more, 400 in all. One-piece phrases stand at y
    // 30, while three-piece ones use 28, 47 and 64.
    const Case cases[] = {
        {"Geburtstag\r\n20\r\n12\r\n2020\r\n", 0, {{"Geburtstag", 12}, {"ist heute", 30}}},
        {"Geburtstag\r\n21\r\n12\r\n2020\r\n", 1, {{"Geburtstag", 12}, {"ist morgen", 30}}},
        {"Geburtstag\r\n19\r\n12\r\n2020\r\n", -1, {{"Geburtstag", 12}, {"war gestern", 30}}},
        {"Rente\r\n24\r\n1\r\n2022\r\n", 400, {{"Rente", 12}, {"in", 28}, {"400", 47}, {"Tagen", 64}}},
        {"Abi\r\n10\r\n12\r\n2020\r\n", -10, {{"Abi", 12}, {"vor", 28}, {"10", 47}, {"Tagen", 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TimerRun run(c.file);
        EXPECT_EQ(run.st.timerDays, c.days);
        const plat::Surface& s = run.pc->surface();
        for (const auto& [text, y] : c.lines) {
            EXPECT_TRUE(showsText(s, text, 639, y, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7)) << text;
        }
    }
}

TEST(TimerDisplay, TheTimesStyleHasABlackShadowTwoPixelsLeftAndOneUp) {
    auto pc = headlessPc("");
    plat::Surface& s = pc->surface();
    // The surface is filled with colour 1 so that black pixels can come from the timer alone; on
    // the black start screen the shadow could not be told from the background.
    s.setFillStyle(plat::FillPattern::Solid, 1);
    s.bar(0, 0, 639, 479);
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    // Keyword and days are set directly, so this test needs neither ziru.bis nor a working
    // directory.
    st.timer.keyword = "Rente";
    st.timerDays = 0;
    ziru::timerDisplay(st, *pc, ziru::TIMES_PROFILE);

    // A second surface holds the same two texts where the shadow belongs: x 639 - 2 = 637, y 12 -
    // 1 = 11 and 30 - 1 = 29. Font, size and justification must match those of the timer, or the
    // pixels cannot line up.
    plat::Surface shadow(640, 480);
    shadow.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 6);
    shadow.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
    shadow.setColour(15);
    shadow.text(637, 11, "Rente");
    shadow.text(637, 29, "ist heute");
    int black = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The comparison goes one way only: each black pixel must lie in the reference text.
            // The reverse would fail, because the grey text drawn over the shadow hides part of
            // it.
            if (s.pixel(x, y) != 0) continue;
            ++black;
            EXPECT_EQ(shadow.pixel(x, y), 15) << x << "," << y;
        }
    }
    // Without a lower bound the loop would also pass if no shadow were drawn at all.
    EXPECT_GT(black, 20);
}

// Year 0 is the mark for a timer that is switched off. The record is still read, but all 640 * 480
// pixels stay black.
TEST(TimerRead, YearZeroShowsNothing) {
    TimerRun run("Aus\r\n24\r\n12\r\n0\r\n");
    EXPECT_EQ(run.st.timer.year, 0);
    EXPECT_EQ(dlgtest::countColour(run.pc->surface(), 0, 0, 0, 639, 479), 640 * 480);
}

TEST(TimerDisplay, TheFourStylesComeFromTheProfile) {
    struct Case {
        const char* what;
        ziru::TimerStyle style;
        int textColour, fontSize;
    };
    const Case cases[] = {
        {"stars", {false, 5, 15, 3, false}, 15, 5},
        {"people", {false, 5, 11, 3, true}, 11, 5},
        {"weather", {false, 5, 11, 3, false}, 11, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy of the Times profile with just the timer style exchanged, so differences on the
        // screen come from that style.
        ziru::ModuleProfile prof = ziru::TIMES_PROFILE;
        prof.timer = c.style;
        auto pc = headlessPc("");
        ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
        st.timer.keyword = "Rente";
        st.timerDays = 400;
        ziru::timerDisplay(st, *pc, prof);
        const plat::Surface& s = pc->surface();
        const int j = plat::JUSTIFY_RIGHT, b = plat::JUSTIFY_BOTTOM;
        EXPECT_TRUE(showsText(s, "Rente", 639, 11, c.fontSize, j, b, c.textColour));
        EXPECT_TRUE(showsText(s, "in", 636, 27, c.fontSize, j, b, c.textColour));
        EXPECT_TRUE(showsText(s, "Tagen", 636, 63, c.fontSize, j, b, c.textColour));
        // With countTwice the number is expected one pixel further left and one higher, at 635,45
        // instead of 636,46. Keyword and the words around the number keep their places.
        const int countX = c.style.countTwice ? 635 : 636, countY = c.style.countTwice ? 45 : 46;
        EXPECT_TRUE(showsText(s, "400", countX, countY, c.fontSize, j, b, c.textColour));
        EXPECT_EQ(dlgtest::countColour(s, 7, 0, 0, 639, 479), 0);  // no grey of the Times style
    }
}

TEST(TimerDialog, WritesTheTypedTargetInTheStoredFormat) {
    WorkingDir dir;
    writeBytes("ziru.bis", "Alt\r\n5\r\n6\r\n2030\r\n");
    // The dialog asks for the date first and the keyword second, whereas the file stores the
    // keyword first.
    auto pc = headlessPc("24.12.2021{Enter}Weihnachten bei Oma{Enter}");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    ziru::timerDialog(st, *pc);
    EXPECT_EQ(readBytes("ziru.bis"), "Weihnachten bei Oma\r\n24\r\n12\r\n2021\r\n");
    const std::string screen = screenText(pc->console());
    EXPECT_THAT(screen, HasSubstr("EINSTELLUNG des TIMERS"));
    // The old target comes from the file written above. It is stored without padding, as 5 and 6,
    // but shown with two digits each.
    EXPECT_THAT(screen, HasSubstr("Letztes Zieldatum war der              05.06.2030"));
    EXPECT_THAT(screen, HasSubstr("Neues Zieldatum hier eingeben..........24.12.2021"));
    EXPECT_THAT(screen, HasSubstr("Stichwort oder Anlass hier eingeben: Weihnachten bei Oma"));
    // The dialog also leaves the new target in the state, without a further readTimer.
    EXPECT_EQ(st.timer.year, 2021);
}

TEST(TimerDialog, AnEmptyEntrySwitchesTheTimerOff) {
    WorkingDir dir;
    writeBytes("ziru.bis", "Alt\r\n5\r\n6\r\n2030\r\n");
    auto pc = headlessPc("{Enter}{Enter}");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    ziru::timerDialog(st, *pc);
    // An empty date sets only the year to 0; day 5 and month 6 stay from the old file. The keyword
    // is not kept: the empty entry replaces "Alt".
    EXPECT_EQ(readBytes("ziru.bis"), "\r\n5\r\n6\r\n0\r\n");

    // The file exists, so countdown must not ask again; with no keys in the script a dialog would
    // end in ProgramExit.
    auto again = headlessPc("");
    countdown(st, *again);
    EXPECT_EQ(dlgtest::countColour(again->surface(), 0, 0, 0, 639, 479), 640 * 480);
}

// "24.12" fills day and month but leaves the year at 0, which is the value for off. The keyword is
// cut to 48 of the 60 typed characters, the same limit as in applyTimerLines.
TEST(TimerDialog, APartialDateLeavesTheTimerOffAndTheKeywordIsLimited) {
    WorkingDir dir;
    auto pc = headlessPc("24.12{Enter}" + std::string(60, 'w') + "{Enter}");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    ziru::timerDialog(st, *pc);
    EXPECT_EQ(readBytes("ziru.bis"), std::string(48, 'w') + "\r\n24\r\n12\r\n0\r\n");
}

// The empty file text makes TimerRun start without ziru.bis. The typed date is the day after the
// displayed one, so the same pass must already show the countdown of 1 day.
TEST(TimerRead, AMissingFileRunsTheDialogFirst) {
    TimerRun run("", "21.12.2020{Enter}Morgen{Enter}");
    EXPECT_EQ(readBytes("ziru.bis"), "Morgen\r\n21\r\n12\r\n2020\r\n");
    EXPECT_EQ(run.st.timerDays, 1);
    EXPECT_TRUE(showsText(run.pc->surface(), "ist morgen", 639, 30, 6, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM, 7));
}

TEST(TimerDialog, AnUnwritableDirectoryGivesAMessageAndTheDialogDoesNotComeBack) {
    WorkingDir dir;
    const std::filesystem::path gone = dir.path() / "weg";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);

    // The x at the end answers the error message. Without it the message would find no key to
    // read.
    auto pc = headlessPc("1.1.2021{Enter}Neujahr{Enter}x");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);
    countdown(st, *pc);
    EXPECT_TRUE(pc->scriptExhausted());  // the message waited for its key
    // This flag is what keeps the dialog from returning: ziru.bis is still missing on later
    // redraws, so its absence alone would bring up the question each time.
    EXPECT_EQ(st.timerFileFailed, 1);
    EXPECT_THAT(screenText(pc->console()), HasSubstr("ziru.bis kann nicht geschrieben werden"));

    // Later redraws, also after a restart: no dialog (it would wait for keys that are not there).
    auto later = headlessPc("");
    EXPECT_NO_THROW(countdown(st, *later));
    // Leave the removed directory again before dir is destroyed.
    std::filesystem::current_path(dir.path());
}

TEST(TimerDialog, AFailedWriteKeepsTheOldFile) {
    WorkingDir dir;
    const std::string old = "Alt\r\n5\r\n6\r\n2030\r\n";
    writeBytes("ziru.bis", old);
    auto pc = headlessPc("1.1.2021{Enter}Neu{Enter}x");
    ziru::ClockState st = dlgtest::stateOn(20, 12, 2020);

    // No file may grow beyond 0 bytes while the dialog writes.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the dialog can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    // Only the soft limit is lowered; with the hard limit unchanged, the process may raise it
    // again afterwards.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    ziru::timerDialog(st, *pc);
    // Limit and handler are restored before the checks, so the rest of the test and later tests
    // can write files again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(st.timerFileFailed, 1);
    EXPECT_EQ(readBytes("ziru.bis"), old);
    std::vector<std::string> left;
    for (const auto& f : std::filesystem::directory_iterator(dir.path())) left.push_back(f.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"ziru.bis"});  // no temporary file left behind
    EXPECT_THAT(screenText(pc->console()), HasSubstr("Der TIMER bleibt unverändert."));

    // ziru.bis exists, so no dialog opens although the script is used up. The year read from the
    // file must be in force again, 2030 and not the 2021 that was typed.
    countdown(st, *pc);  // the old target is still shown
    EXPECT_EQ(st.timer.year, 2030);
}

}  // namespace
