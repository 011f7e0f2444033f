// What the dial benchmarks share: the clock state for a place and a PC instant as the frame
// makes it, and one full redraw of a dial per iteration (the whole screen, once a minute).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/day_computation.h"
#include "core/dial.h"
#include "core/module_profile.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"

namespace dialbench {

inline const ziru::Place KOELN{"Köln", -6.96f, 50.94f, 1, 2};

inline ziru::ClockState stateAt(const ziru::ModuleProfile& prof, const plat::PcDateTime& pc, int16_t zodiacMode) {
    ziru::ClockState st;
    ziru::resetSwitches(st, prof);
    st.zodiacMode = zodiacMode;
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = KOELN;
    st.displayDate = {pc.day, pc.month, pc.year};
    st.clockTime = static_cast<float>(pc.hour + pc.minute / 60.0);
    st.zodiacLabel = prof.dial.zodiacLabels[zodiacMode];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, pc);
    return st;
}

inline void redrawLoop(benchmark::State& state, ziru::Dial& dial, const ziru::ModuleProfile& prof,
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

}  // namespace dialbench
