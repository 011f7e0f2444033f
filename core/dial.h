// The face a clock module puts on the frame: the frame calls these at the points of its loop.
#pragma once

#include "core/clock_state.h"

namespace plat {
class Pc;
}

namespace ziru {

class Dial {
public:
    virtual ~Dial() = default;
    // Values of the displayed day that only this dial needs (after the day computation).
    virtual void dayValues(ClockState&) {}
    // The whole screen, once per minute and after every recompute.
    virtual void draw(ClockState& st, plat::Pc& pc) = 0;
    // Between the minute redraws (Times): the disc behind the seconds, then its figure.
    virtual void secondsBackground(ClockState&, plat::Pc&) {}
    virtual void secondsFigure(ClockState&, plat::Pc&) {}
    // The greeting during the minute 00:00 (Times).
    virtual void greeting(ClockState&, plat::Pc&) {}
    // The list of hotkeys for a key without a meaning (Times).
    virtual void hotkeyScreen(ClockState&, plat::Pc&) {}
};

}  // namespace ziru
