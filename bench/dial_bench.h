// What the dial benchmarks share: the state after a restart in Köln on midsummer day 2000 at
// 14:00 with one tick, and a dial that draws the whole screen once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include "core/day_computation.h"
#include "core/dial.h"
#include "core/module_profile.h"
#include "platform/surface.h"

namespace dialbench {

inline ziru::ClockState koelnAfternoon(const ziru::ModuleProfile& prof, int16_t zodiacMode) {
    ziru::ClockState st;
    ziru::resetSwitches(st, prof);
    st.zodiacMode = zodiacMode;
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.displayDate = {21, 6, 2000};
    st.clockTime = 14.0f;
    st.zodiacLabel = prof.dial.zodiacLabels[zodiacMode != 0 ? 1 : 0];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, {2000, 6, 21, 14, 0, 0, 0});
    return st;
}

// The dial with the profile and the day's values, ready to draw the state.
inline void prepare(ziru::Dial& dial, const ziru::ModuleProfile& prof, const ziru::ClockState& st) {
    dial.useProfile(prof);
    dial.dayValues(st);
}

// One full redraw per iteration.
inline void drawEachIteration(benchmark::State& state, ziru::Dial& dial, const ziru::ClockState& st,
                              plat::Surface& s) {
    for (auto _ : state) {
        dial.draw(st, s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}

}  // namespace dialbench
