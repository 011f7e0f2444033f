// The face a clock module puts on the frame: the frame calls these at the points of its loop.
// A dial draws from the state onto the surface and never changes the state. Which of the
// seconds routines the frame calls is the profile's SecondsKind alone: a dial that the profile
// asks for a routine it lacks throws std::logic_error instead of drawing nothing.
#pragma once

#include <cstdint>

#include "core/clock_state.h"
#include "core/module_profile.h"

namespace plat {
class Surface;
}

namespace ziru {

class Dial {
public:
    virtual ~Dial() = default;

    // The frame hands over its profile before the first call; the dial draws by it alone.
    void useProfile(const ModuleProfile& prof) { prof_ = &prof; }

    // Values of the displayed day that only this dial needs (after the day computation).
    virtual void dayValues(const ClockState&) {}
    // The whole screen, once per minute and after every recompute.
    virtual void draw(const ClockState& st, plat::Surface& s) = 0;
    // SecondsKind::Disc: the disc behind the seconds, and the greeting in the minute 00:00.
    virtual void secondsBackground(const ClockState& st, plat::Surface& s);
    virtual void greeting(const ClockState& st, plat::Surface& s);
    // SecondsKind::Disc and Display: the figure of the second shown.
    virtual void secondsFigure(const ClockState& st, plat::Surface& s, int16_t second);
    // A key without a meaning: what the screen shows while the frame waits for a key (by
    // default nothing is drawn).
    virtual void hotkeyScreen(plat::Surface&) {}

protected:
    // Throws std::logic_error when the frame has handed over none.
    const ModuleProfile& profile() const;

private:
    const ModuleProfile* prof_ = nullptr;
};

}  // namespace ziru
