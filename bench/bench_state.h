// The state the dial benchmarks draw: a module started by the frame for Köln on midsummer day 2000 at a
// time of day, in a ZodiacMode, after one tick; and a dial drawing it once per iteration.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/dial.h"
#include "core/module_profile.h"
#include "platform/surface.h"
#include "tests/support/frame_run.h"

namespace benchstate {

inline ziru::ClockState koelnMidsummer(const ziru::ModuleProfile& prof, int16_t zodiacMode, int16_t hour,
                                       int16_t minute) {
    return testsupport::startedStateInMode(prof, {"Köln", -6.96f, 50.94f, 1, 2}, {2000, 6, 21, hour, minute, 0, 0},
                                           zodiacMode);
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
