// links: ziru_menschen_dial ziru_core
// The People dial: one full redraw (the whole screen, once a minute), in sign mode with the
// houses and in constellation mode with the legend, for Köln on midsummer day in the afternoon;
// and the memset of a frame, the floor beside it.
#include <benchmark/benchmark.h>

#include "bench/bench_state.h"
#include "core/module_profile.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/surface.h"

namespace {

ziru::ClockState koelnAfternoon(ziru::ZodiacMode zodiacMode) {
    return benchstate::koelnMidsummer(ziru::PEOPLE_PROFILE, zodiacMode, 14, 0);
}

void BM_DrawPeopleDial(benchmark::State& state) {
    ziru::PeopleDial dial;
    benchstate::drawEachIteration(state, dial, ziru::PEOPLE_PROFILE, koelnAfternoon(static_cast<ziru::ZodiacMode>(state.range(0))));
}
BENCHMARK(BM_DrawPeopleDial)->Arg(static_cast<int>(ziru::ZodiacMode::Signs))->Arg(static_cast<int>(ziru::ZodiacMode::Constellations))->Unit(benchmark::kMicrosecond);

BENCHMARK(benchstate::BM_FrameMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
