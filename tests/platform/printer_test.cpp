// The printer stream: the whole job reaches the printer command as UTF-8 with LF in one
// piece; a missing or failing command gives a clear German message, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/printer.h"
#include "support/temp_dir.h"

namespace {

using testsupport::readBytes;
using testsupport::TempDir;

// A printer that records its standard input into a file, started without a shell.
std::string recordingPrinter(const std::string& file) { return "dd status=none of='" + file + "'"; }

TEST(Printer, TheWholeJobArrivesAsUtf8WithLf) {
    TempDir dir;
    const std::string out = dir.file("Druck mit Blank.prn");
    plat::PrinterJob job(recordingPrinter(out));
    job.write("Tabellarische Übersicht\n");
    job.write("Ort :\t Köln\n");
    std::string error;
    ASSERT_TRUE(job.submit(&error)) << error;
    EXPECT_EQ(readBytes(out), "Tabellarische \xC3\x9C" "bersicht\nOrt :\t K\xC3\xB6ln\n");
}

TEST(Printer, ALargeJobIsOneJob) {
    TempDir dir;
    const std::string out = dir.file("job.prn");
    plat::PrinterJob job(recordingPrinter(out));
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        job.write("Zeile " + std::to_string(i) + " äöü\n");
        expected += "Zeile " + std::to_string(i) + " \xC3\xA4\xC3\xB6\xC3\xBC\n";
    }
    std::string error;
    ASSERT_TRUE(job.submit(&error)) << error;
    EXPECT_EQ(readBytes(out), expected);
}

TEST(Printer, TheCommandComesFromZiruPrinter) {
    TempDir dir;
    const std::string out = dir.file("env.prn");
    setenv(plat::PRINTER_SETTING, recordingPrinter(out).c_str(), 1);
    plat::PrinterJob job;
    unsetenv(plat::PRINTER_SETTING);
    job.write("x\n");
    std::string error;
    ASSERT_TRUE(job.submit(&error)) << error;
    EXPECT_EQ(readBytes(out), "x\n");
}

TEST(Printer, FailuresGiveAClearMessage) {
    struct Case {
        const char* command;
        int lines;
        const char* says;
    } cases[] = {
        {"zyklora-kein-drucker -P x", 1, "nicht gefunden"},
        {"", 1, "kein Druckbefehl"},
        {"false", 1, "Status 1"},
        {"sh -c 'exit 3'", 20000, "Status 3"},
        // ends without reading the job, or after a part: whether the job fits the pipe or not
        {"true", 20000, "nicht ganz angenommen"},
        {"true", 1, "nicht ganz angenommen"},
        {"dd status=none bs=10 count=1 of=/dev/null", 3, "nicht ganz angenommen"},
        {"sh -c 'exec 0<&-; sleep 0.2'", 20000, "nicht ganz angenommen"},
    };
    for (const Case& c : cases) {
        plat::PrinterJob job(c.command);
        for (int i = 0; i < c.lines; ++i) job.write("Eine Zeile der Tabelle, die niemand liest.\n");
        std::string message;
        EXPECT_FALSE(job.submit(&message)) << c.command << " " << c.lines;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.command << ": " << message;
    }
}

// A command that reads exactly the whole job and ends at once has printed it.
TEST(Printer, ReadingExactlyTheJobIsEnough) {
    plat::PrinterJob job("dd status=none bs=43 count=1 iflag=fullblock of=/dev/null");
    job.write("Eine Zeile der Tabelle, die jemand liest.\n");
    std::string message;
    EXPECT_TRUE(job.submit(&message)) << message;
}

}  // namespace
