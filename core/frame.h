// The program frame of a clock module: start, restart, recompute, day computation, key check,
// tick, redraw and seconds step, as a loop over explicit states around one ClockState.
#pragma once

#include <optional>

#include "core/day_computation.h"
#include "core/dial.h"
#include "platform/pc_clock.h"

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

// The frame of one running clock module on a Pc: the program runs it until the module ends (by
// plat::ProgramExit); a test may perform single steps and look at the state in between.
class Frame {
public:
    // Hands the profile to the dial.
    Frame(plat::Pc& pc, const ModuleProfile& prof, Dial& dial);

    // From the start until the module ends.
    void run();
    // One step of the loop; returns the step that follows.
    FrameStep perform(FrameStep step);

    ClockState& state() { return st_; }

private:
    FrameStep start();
    void graphicsSetUp();
    FrameStep restart();
    FrameStep recompute();
    FrameStep dayComputationStep();
    FrameStep keyCheck();
    int readWholeKey();
    FrameStep dispatch(int key);
    FrameStep twilight(int level);
    FrameStep startToolbox();
    FrameStep keyWithoutMeaning();
    FrameStep table();
    // The shown day follows the PC clock from a restart or "o" until a date is chosen.
    void followPcDay();
    // Whether the PC's day or the displayed place's day has moved on since the last tick while
    // the shown day follows the PC clock.
    bool dayMovedOn(const plat::PcDateTime& now);
    // The new day of the place, computed and drawn as after a restart (the switches stay).
    FrameStep renewDay(const plat::PcDateTime& now);
    FrameStep tickStep();
    FrameStep afterMinute() const;
    FrameStep redraw();
    FrameStep secondsStep();
    FrameStep secondsDisc();

    plat::Pc& pc_;
    const ModuleProfile& prof_;
    Dial& dial_;
    ClockState st_;
    // Minute of the day at the last seconds step of the running clock; -1 before the first.
    int16_t lastSecondsMinute_ = -1;
    bool followsPcDay_ = true;
    // The PC's day and the displayed place's day that the shown day follows.
    struct FollowedDay {
        CalendarDate pc, place;
    };
    std::optional<FollowedDay> followed_;
    plat::PcInstant lastTick_{0};  // the PC instant the last tick took
};

// The PC-clock instant of the next change a running dial shows without a key: before the first
// picture the next whole second from now; else the next whole second (seconds shown) or minute
// after the last tick, which may have passed already. Without seconds the redraw, and with it the
// timer and the new day, come only when the PC clock's minute turns.
plat::PcInstant nextChangeDue(plat::PcInstant now, plat::PcInstant lastTick, SecondsKind seconds,
                              int16_t drawnMinute);

// The clock module on the Pc: runs a Frame until the module ends.
void runClockModule(plat::Pc& pc, const ModuleProfile& prof, Dial& dial);

}  // namespace ziru
