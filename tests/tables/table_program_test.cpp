// The tables through the built Times program, headless in a temporary working directory: key
// "d", the menu choice, the rows of the frame's day computations, the files (UTF-8 with LF),
// the printer command and the viewer beside the clock, which goes back to its dial. The expected rows are computed here with the frame's day
// computation, one day after another, as the program must do it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "core/tables.h"
#include "tables/table_bytes.h"
#include "platform/textfile.h"
#include "support/frame_run.h"
#include "support/program_run.h"

namespace ziru {
namespace {

using progtest::WorkDir;

struct Home {
    const char* name;
    double longitude, latitude;
    int16_t zoneJanuary, zoneJune;
};
const Home KOELN{"Köln", -7.0, 50.93, 1, 2};
const Home TROMSO{"Tromso", -19.0, 70.0, 1, 2};

// The column of the moonrise in a table line (after the day length and the phase letter).
constexpr size_t MOONRISE_COLUMN = 59;

// The days of a table of rows days from date at home, started at 12:00:00, as the program
// must compute them: the first from the start-up day computation, the next ones at 12:00 each.
std::vector<ClockState> tableDays(const Home& home, CalendarDate date, int rows) {
    const ModuleProfile& prof = TIMES_PROFILE;
    const Place place{home.name, static_cast<float>(home.longitude), static_cast<float>(home.latitude),
                      home.zoneJanuary, home.zoneJune};
    ClockState st = testsupport::startedState(prof, place, {date.year, date.month, date.day, 12, 0, 0, 0});
    std::vector<ClockState> days{st};
    for (int row = 2; row <= rows; ++row) {
        st.displayDate = stepDays(st.displayDate, 1);
        st.clockTime = 12.0f;
        dayComputation(st, prof);
        days.push_back(st);
    }
    return days;
}

std::string expectedTable(const Home& home, CalendarDate date, int rows) {
    const std::vector<ClockState> days = tableDays(home, date, rows);
    std::string text = tableHeader(days.front(), TIMES_PROFILE);
    for (size_t i = 0; i < days.size(); ++i) text += tableRow(days[i], TIMES_PROFILE, static_cast<int>(i) + 1);
    return text + tableFooter();
}

std::string clockAt(CalendarDate d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 12:00:00", d.year, d.month, d.day);
    return buf;
}

class TableProgramTest : public ::testing::Test {
protected:
    void SetUp() override { dir_.installZeiten(); }

    // A viewer that writes its arguments to viewed.txt (whole, by a rename); one that staysOpen
    // writes its process id to viewer.pid first and then waits far longer than a run may take.
    std::string recordingViewer(bool staysOpen = false) {
        dir_.write("viewer.sh", std::string("#!/bin/sh\necho $$ > viewer.pid\n") +
                                    "printf '%s\\n' \"$@\" > viewed.tmp\nmv viewed.tmp viewed.txt\n" +
                                    (staysOpen ? "exec sleep 300\n" : ""));
        std::filesystem::permissions(dir_.file("viewer.sh"), std::filesystem::perms::owner_all);
        return dir_.file("viewer.sh").string();
    }
    std::string viewed() { return progtest::awaitFile(dir_.file("viewed.txt")); }

    // Runs the clock at home from 12:00:00 on date with the keys and further settings.
    int run(const Home& home, CalendarDate date, const std::string& keys,
            std::map<std::string, std::string> env = {}) {
        dir_.homePlace(home.name, home.longitude, home.latitude, home.zoneJanuary, home.zoneJune);
        env["ZIRU_CLOCK"] = clockAt(date);
        env["ZIRU_KEYS"] = keys;
        env["ZIRU_SNAPSHOT"] = dir_.file("screen.png").string();
        if (env.count("ZIRU_VIEWER") == 0) env["ZIRU_VIEWER"] = recordingViewer();
        const progtest::RunResult r = progtest::runClock(dir_, env);
        EXPECT_FALSE(r.timedOut);
        return r.status;
    }

    std::vector<std::string> lines(const std::string& file) {
        const std::optional<std::vector<std::string>> l = plat::readTextLines(dir_.file(file).string());
        return l ? *l : std::vector<std::string>{};
    }
    // The table lines of the rows (without header, blank lines and footer).
    std::vector<std::string> rows(const std::string& file) {
        std::vector<std::string> all = lines(file), out;
        for (size_t i = 4; i + 1 < all.size(); ++i)
            if (!all[i].empty()) out.push_back(all[i]);
        return out;
    }
    int screenHeight() { return progtest::readPicture(dir_.file("screen.png")).height; }

    WorkDir dir_{"tables"};
};

TEST_F(TableProgramTest, FourteenDaysInKoeln) {
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dc"), 0);
    EXPECT_EQ(screenHeight(), 480);   // back on the dial
    EXPECT_EQ(viewed(), "14Tage.txt\n");
    const std::string bytes = dir_.read("14Tage.txt");
    EXPECT_EQ(bytes, expectedTable(KOELN, {21, 6, 2000}, 14));
    EXPECT_TRUE(isUtf8(bytes));

    const std::vector<std::string> l = lines("14Tage.txt");
    ASSERT_EQ(l.size(), 3u + 1 + 14 + 2 + 1);
    EXPECT_EQ(l[0], "2000... Köln");
    // the worked example: twilight at 6.5°, sunrise, sunset, twilight end
    EXPECT_EQ(l[4].substr(0, 43), "21.06.  Mi    4:26    5:18 - 21:50    22:41");
    EXPECT_EQ(l[11], "");
    EXPECT_EQ(l[19], "");
    EXPECT_EQ(l[20], "------------------------------  zyklora.example -----------------------------");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
}

TEST_F(TableProgramTest, WeeklyBlankLinesWhateverTheStartDay) {
    for (CalendarDate start : {CalendarDate{25, 6, 2000}, CalendarDate{26, 6, 2000}, CalendarDate{1, 7, 2000}}) {
        ASSERT_EQ(run(KOELN, start, "dc"), 0);
        const std::vector<std::string> l = lines("14Tage.txt");
        ASSERT_EQ(l.size(), 21u) << start.day;
        for (size_t i = 4; i < 20; ++i) EXPECT_EQ(l[i].empty(), i == 11 || i == 19) << start.day << " " << i;
        EXPECT_EQ(dir_.read("14Tage.txt"), expectedTable(KOELN, start, 14)) << start.day;
    }
}

TEST_F(TableProgramTest, YearTableFrom1January2001) {
    ASSERT_EQ(run(KOELN, {1, 1, 2001}, "dd"), 0);
    EXPECT_EQ(viewed(), "1Jahr.txt\n");
    EXPECT_EQ(dir_.read("1Jahr.txt"), expectedTable(KOELN, {1, 1, 2001}, 366));
    const std::vector<std::string> r = rows("1Jahr.txt");
    ASSERT_EQ(r.size(), 366u);
    EXPECT_EQ(r.front().substr(0, 10), "01.01.  Mo");
    EXPECT_EQ(r.back().substr(0, 10), "01.01.  Di");   // 1 January 2002

    // Moonrises after midnight: stored at 25 h or later they are shown as 1:xx, at 24.xx h as
    // 24:xx; both kinds occur in a year.
    const std::vector<ClockState> days = tableDays(KOELN, {1, 1, 2001}, 366);
    int nextDay = 0, at24 = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const ClockState& d = days[i];
        if (d.events.moonFlag != EVENTS_FOUND) continue;
        const int storedHour = d.derived.moonRise.hour;
        const std::string shown = r[i].substr(MOONRISE_COLUMN, 5);
        if (storedHour >= 25) {
            ++nextDay;
            EXPECT_EQ(shown.substr(0, 2), " " + std::to_string(storedHour - 24)) << r[i];
        } else if (storedHour == 24) {
            ++at24;
            EXPECT_EQ(shown.substr(0, 2), "24") << r[i];
        }
        EXPECT_EQ(std::stoi(shown.substr(3, 2)), d.derived.moonRise.minute) << r[i];
    }
    EXPECT_GT(nextDay, 0);
    EXPECT_GT(at24, 0);
}

TEST_F(TableProgramTest, SeventyDegreesNorth) {
    ASSERT_EQ(run(TROMSO, {14, 6, 2000}, "dc"), 0);
    for (const std::string& row : rows("14Tage.txt")) {
        EXPECT_EQ(row.substr(10, 42), "    0:00    0:00 - 24:00    24:00     24.0") << row;
    }
    ASSERT_EQ(run(TROMSO, {14, 12, 2000}, "dc"), 0);
    const std::vector<std::string> dec = rows("14Tage.txt");
    ASSERT_EQ(dec.size(), 14u);
    for (const std::string& row : dec) {
        EXPECT_EQ(row.substr(18, 16), "    0:00 -  0:00") << row;
        EXPECT_EQ(row.substr(43, 9), "      0.0") << row;
    }
    EXPECT_EQ(dir_.read("14Tage.txt"), expectedTable(TROMSO, {14, 12, 2000}, 14));
}

TEST_F(TableProgramTest, PrinterJobThenBackToTheDial) {
    dir_.write("printer.sh", "#!/bin/sh\ncat >> printed.bin\necho job >> jobs.txt\n");
    std::filesystem::permissions(dir_.file("printer.sh"), std::filesystem::perms::owner_all);
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "db{Enter}", {{"ZIRU_PRINTER", dir_.file("printer.sh").string()}}), 0);
    EXPECT_EQ(dir_.read("printed.bin"), expectedTable(KOELN, {21, 6, 2000}, 14));
    EXPECT_TRUE(isUtf8(dir_.read("printed.bin")));
    EXPECT_EQ(dir_.read("jobs.txt"), "job\n");
    EXPECT_EQ(screenHeight(), 480);   // the module started again and drew its dial
    EXPECT_FALSE(dir_.exists("14Tage.txt"));
}

TEST_F(TableProgramTest, FailingPrinterStopsAtItsMessage) {
    // The run ends at the message's wait for a key, on the text screen.
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "db{Enter}", {{"ZIRU_PRINTER", "false"}}), 0);
    EXPECT_EQ(screenHeight(), 400);
    // A key after the message goes back to the dial.
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "db{Enter}{Enter}", {{"ZIRU_PRINTER", "/nonexistent/lpr"}}), 0);
    EXPECT_EQ(screenHeight(), 480);
}

TEST_F(TableProgramTest, OtherKeyInTheMenuGoesBackToTheDial) {
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dx"), 0);
    EXPECT_EQ(screenHeight(), 480);
    EXPECT_FALSE(dir_.exists("14Tage.txt"));
    EXPECT_FALSE(dir_.exists("1Jahr.txt"));
    EXPECT_FALSE(dir_.exists("viewed.txt"));
}

TEST_F(TableProgramTest, MissingViewerIsSaidAndTheDialComesBack) {
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dc", {{"ZIRU_VIEWER", "/nonexistent/viewer"}}), 0);
    EXPECT_EQ(dir_.read("14Tage.txt"), expectedTable(KOELN, {21, 6, 2000}, 14));
    EXPECT_EQ(screenHeight(), 400);   // the message on the text screen
    // after its key the dial again, where the next key has its meaning
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dc{Enter}", {{"ZIRU_VIEWER", "/nonexistent/viewer"}}), 0);
    EXPECT_EQ(screenHeight(), 480);
}

TEST_F(TableProgramTest, TheClockDoesNotWaitForTheViewer) {
    // A clock that waited would run into the time limit of the run.
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dc", {{"ZIRU_VIEWER", recordingViewer(true)}}), 0);
    EXPECT_EQ(screenHeight(), 480);
    EXPECT_EQ(viewed(), "14Tage.txt\n");
    kill(static_cast<pid_t>(std::stol(dir_.read("viewer.pid"))), SIGTERM);
}

TEST_F(TableProgramTest, TableFileThatCannotBeCreated) {
    std::filesystem::create_directory(dir_.file("14Tage.txt"));
    ASSERT_EQ(run(KOELN, {21, 6, 2000}, "dc{Enter}"), 0);
    EXPECT_EQ(screenHeight(), 480);   // after the message and its key: the dial
    EXPECT_FALSE(dir_.exists("viewed.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("14Tage.txt")));
}

}  // namespace
}  // namespace ziru
