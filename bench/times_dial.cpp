// The Times dial: one full redraw (the whole screen, once a minute) and one seconds step (the
// seconds disc, once a second), for Köln on midsummer day in the afternoon; and the memset of a
// frame, the floor beside them.
#include <benchmark/benchmark.h>

#include "bench/bench_state.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "platform/surface.h"
#include "zeiten/times_dial.h"

namespace {

ziru::ClockState koelnAfternoon() { return benchstate::koelnMidsummer(ziru::TIMES_PROFILE, ziru::ZodiacMode::Signs, 14, 0); }

void BM_DrawTimesDial(benchmark::State& state) {
    ziru::TimesDial dial;
    benchstate::drawEachIteration(state, dial, ziru::TIMES_PROFILE, koelnAfternoon());
}
BENCHMARK(BM_DrawTimesDial)->Unit(benchmark::kMicrosecond);

void BM_SecondsStep(benchmark::State& state) {
    ziru::ClockState st = koelnAfternoon();
    ziru::TimesDial dial;
    dial.useProfile(ziru::TIMES_PROFILE);
    dial.dayValues(st);
    plat::Surface s;
    dial.draw(st, s);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    int16_t second = 0;
    for (auto _ : state) {
        const int16_t shown = second;
        second = static_cast<int16_t>((second + 1) % 60);
        dial.secondsBackground(st, s);
        dial.secondsFigure(st, s, shown);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_SecondsStep)->Unit(benchmark::kMicrosecond);

BENCHMARK(benchstate::BM_FrameMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
