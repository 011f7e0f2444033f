// The console habits shared by the tool box's screens.
#include "toolbox/text_screen.h"

#include "platform/console.h"
#include "platform/keyboard.h"

namespace toolbox {

namespace {

constexpr int MESSAGE_COLOUR = 12;

}  // namespace

void writeAt(plat::Console& con, int col, int row, int colour, std::string_view text) {
    con.gotoXY(col, row);
    // The colour is not restored afterwards, so later output keeps it until it is set again.
    con.textColour(colour);
    con.print(text);
}

void writeLines(plat::Console& con, std::span<const ScreenLine> lines) {
    for (const ScreenLine& l : lines) writeAt(con, l.col, l.row, l.colour, l.text);
}

int readKeyEcho(plat::Console& con) {
    const int key = con.getKeyEcho();
    // The second half of an extended key is read without echo and dropped. Left waiting, it would
    // answer the next question.
    if (key == plat::KEY_EXTENDED) con.getKey();
    return key;
}

void sourceMissing(plat::Console& con) {
    con.clear();
    con.print("\n DIE QUELLDATEI FEHLT !");
    con.getWholeKey();
}

void messageAndKey(plat::Console& con, std::string_view text) {
    messageAndAsk(con, text, "Weiter mit beliebiger Taste.");
}

int messageAndAsk(plat::Console& con, std::string_view text, std::string_view question) {
    // The question is printed in this colour too, and the colour stays set after the return.
    con.textColour(MESSAGE_COLOUR);
    con.print("\n ");
    con.print(text);
    con.print("\n ");
    con.print(question);
    return con.getWholeKey();
}

}  // namespace toolbox
