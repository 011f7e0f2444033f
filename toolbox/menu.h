// The tool box's main menu: the screen, the dispatch of its keys in their order, the exit menu
// and the farewell screen. The program's whole run.
#pragma once

#include "toolbox/rotation.h"

namespace plat {
class Console;
class Pc;
}

namespace toolbox {

struct ToolboxState {
    Presence found;
    int key = 0;  // the last key read; the dispatch sets it to 'x' to start the clock
};

// The menu lines in their colours, written over what is on the screen (no clearing).
void drawMenuLines(plat::Console& con, const Presence& found);

// The exit menu's letters, written over what is on the screen; the cursor where the key is read.
void drawExitMenu(plat::Console& con);

// From the look-ups to the end: the program replaces itself by ziru.exe or ziru_h.exe, or
// ends through ProgramExit.
[[noreturn]] void runToolbox(plat::Pc& pc);

}  // namespace toolbox
