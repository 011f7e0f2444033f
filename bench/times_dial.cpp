// The Times dial: one full redraw (the whole screen, once a minute) and one seconds step (the
// seconds disc, once a second), for Köln on midsummer day in the afternoon.
#include "bench/dial_bench.h"
#include "zeiten/times_dial.h"
#include "zeiten/times_profile.h"

namespace {

void BM_DrawTimesDial(benchmark::State& state) {
    const ziru::ClockState st = dialbench::koelnAfternoon(ziru::TIMES_PROFILE, 0);
    ziru::TimesDial dial;
    dialbench::prepare(dial, ziru::TIMES_PROFILE, st);
    plat::Surface s;
    dialbench::drawEachIteration(state, dial, st, s);
}
BENCHMARK(BM_DrawTimesDial)->Unit(benchmark::kMicrosecond);

void BM_SecondsStep(benchmark::State& state) {
    const ziru::ClockState st = dialbench::koelnAfternoon(ziru::TIMES_PROFILE, 0);
    ziru::TimesDial dial;
    dialbench::prepare(dial, ziru::TIMES_PROFILE, st);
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

}  // namespace
