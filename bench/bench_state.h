// The state the dial benchmarks draw: a module restarted for Köln on midsummer day 2000 at a
// time of day, in a ZodiacMode, after one tick; and a dial drawing it once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/day_computation.h"
#include "core/dial.h"
#include "core/module_profile.h"
#include "platform/surface.h"

namespace benchstate {

inline ziru::ClockState koelnMidsummer(const ziru::ModuleProfile& prof, int16_t zodiacMode, int16_t hour,
                                       int16_t minute) {
    ziru::ClockState st;
    ziru::resetSwitches(st, prof);
    st.zodiacMode = zodiacMode;
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.displayDate = {21, 6, 2000};
    st.clockTime = static_cast<float>(hour + minute / 60.0);
    st.zodiacLabel = prof.dial.zodiacLabels[static_cast<size_t>(zodiacMode)];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, {2000, 6, 21, hour, minute, 0, 0});
    return st;
}

// The dial with the profile and the day's values, then one full redraw per iteration.
inline void drawEachIteration(benchmark::State& state, ziru::Dial& dial, const ziru::ModuleProfile& prof,
                              const ziru::ClockState& st) {
    dial.useProfile(prof);
    dial.dayValues(st);
    plat::Surface s;
    for (auto _ : state) {
        dial.draw(st, s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}

}  // namespace benchstate
