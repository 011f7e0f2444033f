// The companion program's box: its text as data, drawn in a window of the text screen.
#include "toolbox/companion_box.h"

#include <span>

#include "platform/console.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

constexpr int BOX_BACKGROUND = 1;

struct Box {
    int left, top, right, bottom;
    std::span<const ScreenLine> lines;
};

// The companion program is not part of this edition: the box says so.
constexpr ScreenLine ABSENT_LINES[] = {
    {3, 4, 7, "DIREVU ist die Fassung dieser Uhr für Windows, ein eigenes Programm."},
    {3, 5, 7, "Es gehört nicht zu dieser Ausgabe der Zyklora-Uhr für Linux und"},
    {3, 6, 7, "wird hier weder mitgeliefert noch gebraucht: alles, was die Uhr"},
    {3, 7, 7, "kann, steht in den Uhrmodulen und in dieser Tool-Box bereit."},
    {3, 9, 7, "Weiter mit beliebiger Taste."},
};

constexpr ScreenLine FOUND_LINES[] = {
    {9, 5, 12, "DIREVU für Windows ist vorhanden."},
    {9, 6, 7, "Nach einem Klick auf DIREVU.exe ."},
    {9, 7, 7, "steht es in der Taskleiste bereit."},
    {9, 8, 7, "Dort mit Doppelklick starten oder"},
    {9, 9, 7, "mit rechter Maustaste entfernen ;-)"},
};

constexpr Box ABSENT_BOX = {5, 7, 75, 20, ABSENT_LINES};
constexpr Box FOUND_BOX = {20, 8, 77, 20, FOUND_LINES};

}  // namespace

void companionBox(plat::Console& con, bool found) {
    const Box& box = found ? FOUND_BOX : ABSENT_BOX;
    con.textBackground(BOX_BACKGROUND);
    con.window(box.left, box.top, box.right, box.bottom);
    con.clear();
    writeLines(con, box.lines);
    con.getWholeKey();
}

}  // namespace toolbox
