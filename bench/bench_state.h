// The state the dial benchmarks draw: a module started by the frame for Köln on midsummer day 2000 at a
// time of day, in a ZodiacMode, after one tick; a dial drawing it once per iteration; and the
// memset of a frame as the floor beside them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/dial.h"
#include "core/module_profile.h"
#include "platform/surface.h"
#include "tests/support/frame_run.h"

namespace benchstate {

inline ziru::ClockState koelnMidsummer(const ziru::ModuleProfile& prof, ziru::ZodiacMode zodiacMode, int16_t hour,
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

// The floor beside the redraws: one frame's pixels set with memset, in the same program.
inline void BM_FrameMemset(benchmark::State& state) {
    std::vector<uint8_t> frame(static_cast<size_t>(plat::SCREEN_WIDTH) * plat::SCREEN_HEIGHT);
    uint8_t colour = 0;
    for (auto _ : state) {
        std::memset(frame.data(), colour, frame.size());
        colour = static_cast<uint8_t>((colour + 1) % plat::COLOUR_COUNT);
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace benchstate
