// links: ziru_sterne_dial ziru_core
// The Stars dial: one full redraw (the whole screen, once a minute) in each view and one seconds
// display (the field beside the clock, once a second), for Köln on midsummer day in the evening;
// and the memset of a frame, the floor beside them.
#include <benchmark/benchmark.h>

#include "bench/bench_state.h"
#include "platform/surface.h"
#include "sterne/sky_map.h"
#include "sterne/stars_dial.h"
#include "sterne/stars_profile.h"

namespace {

ziru::ClockState koelnEvening(ziru::SkyMapView view) {
    return benchstate::koelnMidsummer(ziru::STARS_PROFILE, ziru::zodiacModeFor(view), 22, 5);
}

void BM_DrawStarsDial(benchmark::State& state) {
    ziru::StarsDial dial;
    benchstate::drawEachIteration(state, dial, ziru::STARS_PROFILE, koelnEvening(static_cast<ziru::SkyMapView>(state.range(0))));
}
BENCHMARK(BM_DrawStarsDial)->Arg(static_cast<int>(ziru::SkyMapView::Stars))
    ->Arg(static_cast<int>(ziru::SkyMapView::Zodiac))
    ->ArgName("view")->Unit(benchmark::kMicrosecond);

void BM_StarsSeconds(benchmark::State& state) {
    ziru::ClockState st = koelnEvening(ziru::SkyMapView::Stars);
    ziru::StarsDial dial;
    dial.useProfile(ziru::STARS_PROFILE);
    plat::Surface s;
    dial.draw(st, s);
    int16_t second = 0;
    for (auto _ : state) {
        const int16_t next = static_cast<int16_t>((second + 1) % 60);
        dial.secondsFigure(st, s, next);
        st.shownSecond = next;
        second = next;
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_StarsSeconds)->Unit(benchmark::kMicrosecond);

BENCHMARK(benchstate::BM_FrameMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
