// The few console habits of the tool box's screens: text in a colour at a cell, a whole key
// read with echo, and a message that waits for a key.
#pragma once

#include <span>
#include <string_view>

namespace plat {
class Console;
}

namespace toolbox {

// Cursor to (col, row) of the window, text colour, then the text.
void writeAt(plat::Console& con, int col, int row, int colour, std::string_view text);
// One line of a fixed screen's text, written with writeAt.
struct ScreenLine {
    int col, row, colour;
    const char* text;
};
void writeLines(plat::Console& con, std::span<const ScreenLine> lines);
// One key press, echoed when printable. An extended key gives 0; its scan code is read with it,
// so it cannot count as a second key.
int readKeyEcho(plat::Console& con);
// A cleared screen, " DIE QUELLDATEI FEHLT !" and a key: the list file cannot be read.
void sourceMissing(plat::Console& con);
// The text in light red on a new line of the screen as it stands, "Weiter mit beliebiger Taste." and a key.
void messageAndKey(plat::Console& con, std::string_view text);
// The text as messageAndKey shows it, the question on a new line, and the key that answers it.
int messageAndAsk(plat::Console& con, std::string_view text, std::string_view question);

}  // namespace toolbox
