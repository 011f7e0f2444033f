// The main menu, its dispatch, the exit menu and the farewell screen.
#include "toolbox/menu.h"

#include <optional>
#include <string>

#include "core/formats/file_formats.h"
#include "platform/console.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "toolbox/companion_box.h"
#include "toolbox/external_editor.h"
#include "toolbox/info_viewer.h"
#include "toolbox/list_editor.h"
#include "toolbox/list_sort.h"
#include "toolbox/pc_clock_setting.h"
#include "toolbox/removal.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

// Runs the tool box as two nested loops: runToolbox draws the menu from the top, and visitMenu
// reads keys and acts on them until it returns for a redraw or the program ends. ToolboxState
// carries the presence look-up and the last key, which doubles as the instruction for leave: that
// starts the clock on 'x', a fresh tool box on 'i', says goodbye on 'a' and asks again on other
// keys. farewell, startClock and leave do not return, so a case that ends in one of them needs no
// break.
constexpr int MENU_BACKGROUND = 0, MENU_CLEAR_COLOUR = 14;

// Column, row, colour and text. Row 8 and rows 11 and 12 stay free in both tables for the lines
// that drawMenuLines composes from the presence look-up.
constexpr ScreenLine FIXED_LINES[] = {
    {34, 1, 14, "ZIRU TOOL BOX"},
    {34, 2, 7, "============="},
    {2, 5, 7, "Wechsel des Ziffernblattes:"},
    {2, 6, 7, "==========================="},
};

// The [t] entry lies in the blanks of the row 24 line before it (columns 27 to 52), so it has to
// come after that line or the blanks would wipe it out.
constexpr ScreenLine ENTRY_LINES[] = {
    {7, 14, 2, "[ 1 ] = Information         Hinweis für die Einstellungen"},
    {7, 15, 7, "[ 2 ] = Ortsliste           editieren mit Windows/Dos-Editor"},
    {7, 16, 7, "[ 3 ] = Jahrestage          editieren mit Windows/Dos-Editor"},
    {7, 17, 10, "[ 4 ] = Ortsliste           alphabetisch sortieren"},
    {7, 18, 10, "[ 5 ] = Jahrestage          alphabetisch sortieren"},
    {7, 19, 7, "[ 6 ] = Ortsliste           editieren mit TC-Editor"},
    {7, 20, 7, "[ 7 ] = Jahrestage          editieren mit TC-Editor"},
    {7, 21, 6, "[ * ] = Deinstallation      das gesamte Programm löschen"},
    {3, 24, 5, "[Esc]=Ende   [x]=zurück                             [u],[d]= PC-Zeit stellen"},
    {27, 24, 12, "[t]=WINDOWS VERSION DIREVU"},
};

constexpr int ROTATION_COL = 23, ROTATION_ROW = 8, ROTATION_COLOUR = 11;
constexpr int SETTINGS_COL = 2, SETTINGS_ROW = 11, SETTINGS_COLOUR = 7;
constexpr const char* SETTINGS_TITLE = "Einstellungen:";
constexpr const char* SETTINGS_TITLE_WITH_COMPANION =
    "Einstellungen: (Sie besitzen aber auch das komfortablere DIREVU!)";

// Where "-> erledigt" goes after sorting a list.
constexpr int DONE_COL = 55, DONE_ROW_PLACES = 17, DONE_ROW_ANNIVERSARIES = 18;

// Window and colours are set anew on each rebuild, because screens opened from the menu, such as
// setClock, change the colours.
void drawTop(plat::Console& con, const Presence& found) {
    con.window(1, 1, con.columns(), con.rows());
    con.textBackground(MENU_BACKGROUND);
    con.textColour(MENU_CLEAR_COLOUR);
    con.clear();
    drawMenuLines(con, found);
}

[[noreturn]] void farewell(plat::Pc& pc) {
    plat::Console& con = pc.console();
    con.textColour(14);
    con.clear();
    con.print("\n");
    con.textBackground(0);
    con.textColour(10);
    con.print(std::string(60, ' '));
    con.print("\nCiao");
    pc.exit(0);
}

// After pc.replaceProgram, which comes back only when the program did not start.
void startFailed(plat::Console& con, const char* program) {
    messageAndKey(con, std::string("Das Programm ") + program + " fehlt oder startet nicht.");
}

[[noreturn]] void startClock(plat::Pc& pc) {
    plat::Console& con = pc.console();
    con.textColour(15);
    con.print(" => BITTE WARTEN !");
    con.textColour(10);
    con.print("   der Kalender wird geladen");
    pc.replaceProgram(MODULE_PROGRAM);
    con.gotoXY(9, 18);
    startFailed(con, MODULE_PROGRAM);
    farewell(pc);
}

// The exit handling on the key: "a" the farewell, "x" the clock, "i" a fresh tool box; any
// other key shows the exit menu, which asks until one of them comes.
[[noreturn]] void leave(ToolboxState& st, plat::Pc& pc) {
    plat::Console& con = pc.console();
    bool menuShown = false;
    for (;;) {
        switch (st.key) {
        case 'a': farewell(pc);
        case 'x': startClock(pc);
        case 'i':
            pc.replaceProgram(TOOLBOX_PROGRAM);
            startFailed(con, TOOLBOX_PROGRAM);
            farewell(pc);
        default: break;
        }
        // Cleared only on the first pass; a further wrong key just has the letters written over
        // the same screen.
        if (!menuShown) {
            con.textBackground(0);
            con.textColour(14);
            con.clear();
            menuShown = true;
        }
        drawExitMenu(con);
        st.key = readKeyEcho(con);
    }
}

void rotateModules(ToolboxState& st, plat::Pc& pc) {
    const std::optional<Rotation> r = rotationFor(st.found);
    // Without a possible rotation nothing is said; visitMenu starts the clock after this call
    // whether or not the modules were rotated.
    if (!r) return;
    const RotationResult result = rotate(*r);
    if (result == RotationResult::Rotated) return;
    pc.console().clear();
    messageAndKey(pc.console(), rotationMessage(result, *r));
}

// Sorts a list and notes it beside its menu entry; false when the menu must be rebuilt.
bool sortAndNote(plat::Pc& pc, const ToolboxState& st, const char* file, int doneRow) {
    if (!sortListFile(pc, file)) return false;
    plat::Console& con = pc.console();
    con.gotoXY(DONE_COL, doneRow);
    con.printPlain("-> erledigt");
    // The menu text of 50 characters from column 7 ends in column 56, so the redraw covers the
    // "->" in columns 55 and 56 and leaves "sortieren erledigt".
    drawMenuLines(con, st.found);
    return true;
}

// One visit of the menu: keys read and dispatched until the menu is rebuilt from the top
// (return) or the tool box ends.
void visitMenu(ToolboxState& st, plat::Pc& pc) {
    plat::Console& con = pc.console();
    for (;;) {
        con.gotoXY(1, 1);
        st.key = readKeyEcho(con);
        if (st.key == 't') {
            companionBox(con, st.found.companion);
            if (!st.found.companion) return;
        }
        // Tested before the other keys: with all modules parked, whatever was pressed leads to the
        // repair and then to the clock.
        if (st.found.allParked()) {
            repairInstallation();
            st.key = 'x';
            leave(st, pc);
        }
        if (st.key == 'v') {
            rotateModules(st, pc);
            // leave acts on the key it finds, so 'x' takes it straight to the clock without
            // showing the exit menu.
            st.key = 'x';
            leave(st, pc);
        }
        switch (st.key) {
        case '1':
            showInfo(pc, ziru::INFO_FILE);
            // The key is still '1' here, which leave does not know, so the exit menu appears. The
            // same holds for '6' and '7' after editing.
            leave(st, pc);
        case '2': editExternally(pc, ziru::PLACE_LIST_FILE); return;
        case '3': editExternally(pc, ziru::ANNIVERSARY_FILE); return;
        case '4':
            if (!sortAndNote(pc, st, ziru::PLACE_LIST_FILE, DONE_ROW_PLACES)) return;
            // Reads the next key without a rebuild, which would clear the screen and the note with
            // it. A failed sort returns instead, so that its message is cleared away.
            continue;
        case '5':
            if (!sortAndNote(pc, st, ziru::ANNIVERSARY_FILE, DONE_ROW_ANNIVERSARIES)) return;
            continue;
        case '6':
            editList(pc, ziru::PLACE_LIST_FILE, ListMode::Places);
            leave(st, pc);
        case '7':
            editList(pc, ziru::ANNIVERSARY_FILE, ListMode::Anniversaries);
            leave(st, pc);
        case 'u': setPcTime(pc); return;
        case 'd': setPcDate(pc); return;
        // The key that comes back decides below: 'x' starts the clock, any other ends with the
        // farewell.
        case '*': st.key = askRemoval(pc); break;
        default: break;
        }
        if (st.key == 'x') leave(st, pc);
        // Reached by each key without a case of its own, so an unknown key ends the program just
        // as [Esc] does.
        farewell(pc);
    }
}

}  // namespace

void drawMenuLines(plat::Console& con, const Presence& found) {
    writeLines(con, FIXED_LINES);
    writeAt(con, ROTATION_COL, ROTATION_ROW, ROTATION_COLOUR, rotationLine(found));
    const std::string settings = found.companion ? SETTINGS_TITLE_WITH_COMPANION : SETTINGS_TITLE;
    writeAt(con, SETTINGS_COL, SETTINGS_ROW, SETTINGS_COLOUR, settings);
    // The underline is measured in characters and follows the title chosen: "Einstellungen:" gets
    // 14 signs.
    writeAt(con, SETTINGS_COL, SETTINGS_ROW + 1, SETTINGS_COLOUR, std::string(plat::charCount(settings), '='));
    writeLines(con, ENTRY_LINES);
}

void drawExitMenu(plat::Console& con) {
    writeAt(con, 1, 1, 7, "x-day");
    writeAt(con, 1, 2, 7, "i-nfo");
    writeAt(con, 1, 3, 7, "a-us");
    // The first letters are written again in their own colours over the words, so these calls must
    // follow the three above.
    writeAt(con, 1, 1, 10, "x");
    writeAt(con, 1, 2, 11, "i");
    writeAt(con, 1, 3, 12, "a");
    con.gotoXY(1, 4);
}

void runToolbox(plat::Pc& pc) {
    pc.textMode();
    ToolboxState st;
    // Looked up once for the whole run. That is enough because the paths that rotate or repair the
    // modules leave the program and do not come back to this menu.
    st.found = lookUpPresence();
    for (;;) {
        drawTop(pc.console(), st.found);
        visitMenu(st, pc);
    }
}

}  // namespace toolbox
