// A TableRun on a headless Pc in a temporary working directory: the menu, each of the four
// outputs (the files and print jobs in UTF-8 with LF, the viewer started detached), and the
// messages when the printer, the file or the viewer fail. The rows are
// computed here with the event search, one day after another, as the frame does.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/astro/day_events.h"
#include "core/astro/time_angle.h"
#include "core/day_computation.h"
#include "core/module_profile.h"
#include "core/tables.h"
#include "dialogs/headless.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tables/table_bytes.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

namespace fs = std::filesystem;

const Place KOELN{"Köln", -7.0f, 50.93f, 1, 2};

// The displayed day as a table row takes it: the day computation at 12:00.
void computeDay(ClockState& st) {
    st.clockTime = 12.0f;
    dayComputation(st, TIMES_PROFILE);
}

// The first row takes the state as it stands, with regions no other row has.
ClockState startState(CalendarDate date) {
    ClockState st;
    resetSwitches(st, TIMES_PROFILE);
    st.place = KOELN;
    st.displayDate = date;
    computeDay(st);
    st.sunRegion = 3;
    st.moonRegion = 7;
    return st;
}

void nextDay(ClockState& st) {
    st.displayDate = stepDays(st.displayDate, 1);
    computeDay(st);
}

// The text the table must have for rows days from the start state.
std::string expectedTable(ClockState st, const ModuleProfile& prof, int rows) {
    std::string text = tableHeader(st, prof);
    for (int row = 1; row <= rows; ++row) {
        if (row > 1) nextDay(st);
        text += tableRow(st, prof, row);
    }
    return text + tableFooter();
}

using testsupport::readBytes;

class TableRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv(VIEWER_SETTING);
        unsetenv(plat::PRINTER_SETTING);
    }
    void TearDown() override {
        unsetenv(VIEWER_SETTING);
        unsetenv(plat::PRINTER_SETTING);
    }

    void makePc(const std::string& keys) {
        plat::PcSettings s;
        s.video = plat::Video::Headless;
        s.keys = keys;
        pc_ = std::make_unique<plat::Pc>(s);
    }

    // A small program in the working directory that records what it is given.
    std::string script(const std::string& name, const std::string& body) {
        const fs::path p = dir_.file(name);
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        chmod(p.c_str(), 0755);
        return p.string();
    }

    // Runs begin, the rows and finish as the frame does; false when begin gave no run.
    bool runTable(ClockState st, const ModuleProfile& prof = TIMES_PROFILE) {
        std::unique_ptr<TableRun> run = TableRun::begin(st, *pc_, prof);
        if (!run) return false;
        run->writeRows(st);
        run->finish(*pc_);
        return true;
    }

    // One console line as UTF-8, trailing blanks removed.
    std::string screenLine(int row) const { return dlgtest::screenRow(pc_->console(), row); }
    // The whole screen as words separated by single blanks, so that a search does not depend
    // on where a message was broken into lines.
    std::string screenText() const { return words(dlgtest::screenText(pc_->console())); }
    static std::string words(const std::string& text) {
        std::istringstream in(text);
        std::string word, out;
        while (in >> word) out += (out.empty() ? "" : " ") + word;
        return out;
    }
    bool shown(const std::string& text) const { return screenText().find(words(text)) != std::string::npos; }

    testsupport::TempDir dir_{"tables", testsupport::TempDir::Current::Yes};
    std::unique_ptr<plat::Pc> pc_;
};

TEST_F(TableRunTest, ScreenTableThenAKey) {
    makePc("a{Enter}");
    const ClockState st = startState({21, 6, 2000});
    EXPECT_TRUE(runTable(st));
    EXPECT_TRUE(pc_->scriptExhausted());
    EXPECT_EQ(pc_->surface().maxY(), 399);   // text mode
    EXPECT_EQ(pc_->console().rows(), 25);

    // The table from the top of the cleared screen: header, 7 rows, blank, 7 rows, blank, footer
    // (a line wider than the screen would go on in the next line).
    std::istringstream expected(expectedTable(st, TIMES_PROFILE, 14));
    std::string line;
    int row = 1;
    while (std::getline(expected, line)) {
        const size_t width = static_cast<size_t>(pc_->console().columns());
        for (size_t from = 0; from == 0 || from < line.size(); from += width, ++row) {
            const std::string part = line.substr(from, width);
            EXPECT_EQ(screenLine(row), part.substr(0, part.find_last_not_of(' ') + 1)) << row;
        }
    }
    EXPECT_EQ(row, 22);
    EXPECT_EQ(screenLine(1), "2000... Köln");
    EXPECT_EQ(screenLine(4), "");
    EXPECT_EQ(screenLine(5).substr(0, 10), "21.06.  Mi");
    EXPECT_EQ(screenLine(11).substr(0, 10), "27.06.  Di");
    EXPECT_EQ(screenLine(12), "");
    EXPECT_EQ(screenLine(13).substr(0, 10), "28.06.  Mi");
    EXPECT_EQ(screenLine(19).substr(0, 10), "04.07.  Di");
    EXPECT_EQ(screenLine(20), "");
    // The footer in one line of the 80 columns.
    EXPECT_EQ(screenLine(21), "------------------------------  zyklora.example -----------------------------");
    EXPECT_EQ(screenLine(22), "");
    EXPECT_FALSE(fs::exists("14Tage.txt"));
}

TEST_F(TableRunTest, MenuOnTheConsole) {
    makePc("");   // the script runs out at the menu's key
    ClockState st = startState({21, 6, 2000});
    EXPECT_THROW(TableRun::begin(st, *pc_, TIMES_PROFILE), plat::ProgramExit);
    EXPECT_EQ(screenLine(2), "Tabellarische Übersicht");
    EXPECT_EQ(screenLine(6), "Ort :    Köln");
    EXPECT_EQ(screenLine(7), "Zeit:    ab 21.06.2000");
    EXPECT_EQ(screenLine(11), "Wählen Sie");
    EXPECT_EQ(screenLine(13), "           [d] Ausgabe  1Jahr.txt    ( 365 Tage ) Format Schriftart Courier");
    EXPECT_EQ(screenLine(16), "           [a] Ausgabe Bildschirm    (  14 Tage )");
    EXPECT_EQ(pc_->console().whereX(), 12);
    EXPECT_EQ(pc_->console().whereY(), 12);
}

TEST_F(TableRunTest, OtherKeysGiveNoTable) {
    for (const char* keys : {"x", "A", "{Esc}", "{F1}"}) {
        makePc(keys);
        EXPECT_FALSE(runTable(startState({21, 6, 2000}))) << keys;
        EXPECT_TRUE(pc_->scriptExhausted()) << keys;   // an extended key is read whole
    }
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(TableRunTest, FourteenDayFileHandedToTheViewerDetached) {
    // The viewer stays open until the test ends it: finish must not wait for it.
    // A descriptor of the clock's that a child would inherit: the viewer must not have it.
    const int clockFd = ::open(".", O_RDONLY);
    ASSERT_GE(clockFd, 3);
    const std::string viewer = script("viewer",
                                      "printf '%s\\n' \"$@\" > viewed.tmp; echo $$ > viewer.pid\n"
                                      "[ -e /proc/$$/fd/" + std::to_string(clockFd) + " ] && echo inherited >> viewed.tmp\n"
                                      "mv viewed.tmp viewed.txt; exec sleep 60");
    setenv(VIEWER_SETTING, (viewer + " --read-only").c_str(), 1);
    makePc("c");
    const ClockState st = startState({21, 6, 2000});
    EXPECT_TRUE(runTable(st));
    ::close(clockFd);
    EXPECT_EQ(readBytes("14Tage.txt"), expectedTable(st, TIMES_PROFILE, 14));
    EXPECT_EQ(progtest::awaitFile("viewed.txt"), "--read-only\n14Tage.txt\n");
    // Not a child of this program: nothing to wait for, no zombie once it ends.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    const pid_t viewerPid = static_cast<pid_t>(std::stol(readBytes("viewer.pid")));
    EXPECT_NE(getsid(viewerPid), getsid(0));   // a session of its own
    kill(viewerPid, SIGTERM);
}

// The table file is what it was before in bytes of another encoding only: UTF-8 with LF now,
// and read back as text it equals the same table stored as CP437 with CR LF.
TEST_F(TableRunTest, TableFileChangedInEncodingOnly) {
    setenv(VIEWER_SETTING, "true", 1);
    makePc("c");
    const ClockState st = startState({21, 6, 2000});
    EXPECT_TRUE(runTable(st));
    const std::string bytes = readBytes("14Tage.txt");
    EXPECT_TRUE(isUtf8(bytes));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 14), "2000... K\xC3\xB6ln\n");

    ASSERT_TRUE(plat::writeTextFileAtomic("old-form.txt", expectedTable(st, TIMES_PROFILE, 14)));
    EXPECT_EQ(readBytes("old-form.txt"), cp437CrLf(bytes));
    EXPECT_EQ(plat::readTextLines("old-form.txt"), plat::readTextLines("14Tage.txt"));
}

TEST_F(TableRunTest, YearFileHas366Rows) {
    setenv(VIEWER_SETTING, "true", 1);
    makePc("d");
    const ClockState st = startState({1, 1, 2001});
    EXPECT_TRUE(runTable(st));
    const std::optional<std::vector<std::string>> lines = plat::readTextLines("1Jahr.txt");
    ASSERT_TRUE(lines);
    // 3 header lines, a blank, 366 rows, 52 weekly blank lines, the footer
    ASSERT_EQ(lines->size(), 3u + 1 + 366 + 52 + 1);
    EXPECT_EQ(lines->at(4).substr(0, 10), "01.01.  Mo");
    EXPECT_EQ(lines->at(lines->size() - 3).substr(0, 10), "31.12.  Mo");
    EXPECT_EQ(lines->at(lines->size() - 2).substr(0, 10), "01.01.  Di");   // 1 January 2002, no week's end
    EXPECT_EQ(readBytes("1Jahr.txt"), expectedTable(st, TIMES_PROFILE, 366));
}

TEST_F(TableRunTest, SignColumnsFromTheProfile) {
    ModuleProfile people = TIMES_PROFILE;
    people.tables.signs = true;
    people.tables.options[2] = "           [b] Ausgabe LPT1-Drucker (  14 Tage )\n";
    setenv(VIEWER_SETTING, "true", 1);
    makePc("c");
    const ClockState st = startState({21, 6, 2000});
    EXPECT_TRUE(runTable(st, people));
    const std::optional<std::vector<std::string>> lines = plat::readTextLines("14Tage.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(1), "DATUM         Tag  >  ===SONNE====  > Nacht    Zeichen           MOND        ");
    EXPECT_EQ(lines->at(4).substr(43, 11), "    Cnc/Sco");
    EXPECT_EQ(readBytes("14Tage.txt"), expectedTable(st, people, 14));
}

TEST_F(TableRunTest, FileThatCannotBeCreated) {
    fs::create_directory("14Tage.txt");
    makePc("c{Enter}");
    EXPECT_FALSE(runTable(startState({21, 6, 2000})));
    EXPECT_TRUE(pc_->scriptExhausted());   // the message waited for its key
    EXPECT_TRUE(shown("Die Tabelle kann nicht angelegt werden.")) << screenText();
    EXPECT_TRUE(shown("14Tage.txt")) << screenText();
    EXPECT_TRUE(fs::is_directory("14Tage.txt"));
}

TEST_F(TableRunTest, ViewerThatCannotBeStartedIsReported) {
    const char* notStarted = "wurde nicht gefunden oder kann nicht gestartet werden.";
    script("not-executable", "exit 0");
    chmod("not-executable", 0644);
    for (const std::string viewer : {"/nonexistent/viewer -x", "zyklora-kein-anzeiger", "./not-executable", " "}) {
        setenv(VIEWER_SETTING, viewer.c_str(), 1);
        makePc("c{Enter}");
        EXPECT_TRUE(runTable(startState({21, 6, 2000}))) << viewer;
        EXPECT_TRUE(pc_->scriptExhausted()) << viewer;   // the message waited for its key
        EXPECT_TRUE(shown("Das Anzeigeprogramm \"" + viewer + "\" " + notStarted)) << screenText();
        EXPECT_TRUE(shown("Die Tabelle steht in der Datei 14Tage.txt.")) << screenText();
        EXPECT_TRUE(fs::exists("14Tage.txt"));
    }
}

TEST_F(TableRunTest, PrinterGetsTheWholeTableAsOneJob) {
    setenv(plat::PRINTER_SETTING, (script("printer", "cat >> printed.bin; echo job >> jobs.txt")).c_str(), 1);
    makePc("b{Esc}");
    const ClockState st = startState({21, 6, 2000});
    EXPECT_TRUE(runTable(st));
    EXPECT_TRUE(pc_->scriptExhausted());
    EXPECT_EQ(readBytes("printed.bin"), expectedTable(st, TIMES_PROFILE, 14));
    EXPECT_TRUE(isUtf8(readBytes("printed.bin")));
    EXPECT_EQ(readBytes("jobs.txt"), "job\n");
    // no message after a job that went through
    EXPECT_FALSE(shown("Weiter mit einer beliebigen Taste")) << screenText();
}

TEST_F(TableRunTest, PrinterNotesBeforeTheTable) {
    makePc("b");   // the script runs out at the notes' key
    ClockState st = startState({21, 6, 2000});
    EXPECT_THROW(TableRun::begin(st, *pc_, TIMES_PROFILE), plat::ProgramExit);
    EXPECT_EQ(screenLine(1), "   Der Ausdruck wird gespeichert.");
    EXPECT_EQ(screenLine(2), "   Es können weitere Daten angehängt werden:");
    EXPECT_EQ(screenLine(3), "   Auf eine DIN A4 - Seite passen 3 Tabellen.");
    EXPECT_EQ(screenLine(4), "   Gesamt-Ausdruck nach Programmende.");
    EXPECT_EQ(screenLine(5), "   Weiter mit [Enter] bzw. [Esc]!");
}

TEST_F(TableRunTest, FailingPrinterIsReported) {
    struct Case {
        const char* command;
        const char* message;
    } cases[] = {
        {"false", "ist mit Status 1 fehlgeschlagen; der Ausdruck ist nicht erfolgt."},
        {"/nonexistent/lpr", "wurde nicht gefunden oder kann nicht gestartet werden."},
    };
    for (const Case& c : cases) {
        setenv(plat::PRINTER_SETTING, c.command, 1);
        makePc("b{Enter}{Enter}");
        EXPECT_TRUE(runTable(startState({21, 6, 2000})));
        EXPECT_TRUE(pc_->scriptExhausted()) << c.command;   // the message waited for its key
        EXPECT_TRUE(shown(c.message)) << screenText();
        EXPECT_TRUE(shown("Weiter mit einer beliebigen Taste.")) << screenText();
    }
}

}  // namespace
}  // namespace ziru
