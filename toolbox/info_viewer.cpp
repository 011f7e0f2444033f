// The information viewer: its menu, the paging on the screen and the print job.
#include "toolbox/info_viewer.h"

#include <optional>
#include <vector>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

enum class Output { Screen, Printer };

// The viewer's menu, written over what is on the screen; the key chosen.
int askOutput(plat::Console& con) {
    con.gotoXY(1, 1);
    con.textColour(10);
    con.print("Bedienungstipps\n================\n\n");
    con.textColour(9);
    con.print(" 1 = auf BILDSCHIRM\n");
    con.textColour(12);
    con.print(" 9 = auf DRUCKER, wenn bereit\n\n");
    con.textColour(2);
    con.print(" Hier ist nur ein MSDOS - Ausdruck möglich auf LPT1.\n"
              " Falls der Ausdruck nicht funktioniert, so bitte die\n"
              " mitgelieferte INFO.HTM-Datei oder die wesentlich\n"
              " komfortablere Windows-Tool-Box benutzen.");
    // Row 6 is the blank line after choice 9, so the echoed key lands between the choices and the
    // hint about printing.
    con.gotoXY(2, 6);
    con.textColour(14);
    return readKeyEcho(con);
}

// Asks until the screen, or a printer said to be ready, is chosen.
Output chooseOutput(plat::Console& con) {
    // Keys other than 1 and 9 bring the menu up again, as does n at the printer question.
    for (;;) {
        const int key = askOutput(con);
        if (key == '1') {
            con.clear();
            writeAt(con, 1, 15, 12, "Die folgenden Seiten werden weitergeblättert mit doppeltem Tastendruck [ENTER].");
            writeAt(con, 50, 16, 12, "=========");
            con.gotoXY(54, 16);
            con.getWholeKey();
            return Output::Screen;
        }
        if (key == '9') {
            con.clear();
            writeAt(con, 30, 15, 12, "DRUCKER VORBEREITET ? [j/n]");
            // Every key but n counts as yes, Enter included.
            if (readKeyEcho(con) != 'n') return Output::Printer;
        }
    }
}

// Must not return: showInfo dereferences the lines right after this call without another check.
[[noreturn]] void infoFileMissing(plat::Pc& pc) {
    plat::Console& con = pc.console();
    con.textColour(12);
    con.textBackground(0);
    con.clear();
    writeAt(con, 30, 15, 12, "Die INFO - DATEI  FEHLT ?!");
    con.getWholeKey();
    pc.exit(1);
}

// Pages by reads, not by screen rows. A line is printed whole before its reads are counted, so a
// page can turn partway through the count: with 22 reads so far, a line of 3 reads turns the page
// at its second and leaves the count at 1.
void showPages(plat::Console& con, const std::vector<std::string>& lines) {
    int reads = 0;
    for (const std::string& line : lines) {
        con.print(line);
        con.print("\n");
        for (size_t n = readsOfLine(plat::charCount(line)); n > 0; --n) {
            if (++reads < INFO_READS_PER_PAGE) continue;
            // Two keys for each page, as chooseOutput announced.
            con.getWholeKey();
            con.getWholeKey();
            con.clear();
            reads = 0;
        }
    }
    // Holds the last page until a key; an empty file waits here too.
    con.getWholeKey();
}

void print(plat::Pc& pc, const std::vector<std::string>& lines) {
    plat::PrinterJob job(pc.setting(plat::PRINTER_SETTING, plat::DEFAULT_PRINTER));
    for (const std::string& line : lines) {
        job.write(line);
        job.write("\n");
    }
    std::string message;
    // Only a failed submit shows a message; success returns without waiting for a key.
    if (!job.submit(&message)) messageAndKey(pc.console(), message);
}

}  // namespace

// The 1 is for the read that takes the line end: 0 or 78 characters give 1 read, 79 give 2, 158
// give 3.
size_t readsOfLine(size_t chars) { return chars / INFO_READ_CHARS + 1; }

void showInfo(plat::Pc& pc, const std::string& fileName) {
    plat::Console& con = pc.console();
    con.textBackground(0);
    con.clear();
    const Output output = chooseOutput(con);
    con.textBackground(1);
    con.textColour(7);
    con.clear();
    // Read only after the choice, so a missing file is reported once the output has been chosen.
    const std::optional<std::vector<std::string>> lines = plat::readTextLines(fileName);
    if (!lines) infoFileMissing(pc);
    if (output == Output::Screen) {
        showPages(con, *lines);
    } else {
        print(pc, *lines);
    }
}

}  // namespace toolbox
