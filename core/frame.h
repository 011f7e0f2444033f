// The program frame of a clock module: start, restart, recompute, day computation, key check,
// tick, redraw and seconds step, as a loop over explicit states around one ClockState.
#pragma once

#include "core/day_computation.h"
#include "core/dial.h"

namespace plat {
class Pc;
}

namespace ziru {

enum class FrameStep : uint8_t {
    Start,            // graphics set-up
    Restart,          // switches back, PC date and time, settings file
    Recompute,        // pending entry dialogs
    DayComputation,   // everything that depends on the displayed date and place only
    KeyCheck,
    Tick,             // PC clock to displayed time; the displayed date over midnight once
    Redraw,           // the whole dial
    SecondsStep,      // between the minute redraws
    Ended,
};

// The program: runs the frame until the module ends; returns the exit status.
int runClockModule(const ModuleProfile& prof, Dial& dial);

}  // namespace ziru
