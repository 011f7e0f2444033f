// links: ziru_menschen_dial ziru_core
// The People dial: one full redraw (the whole screen, once a minute), in sign mode with the
// houses and in constellation mode with the legend, for Köln on midsummer day in the afternoon.
#include "bench/dial_bench.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"

namespace {

void BM_DrawPeopleDial(benchmark::State& state) {
    const ziru::ClockState st = dialbench::stateAt(ziru::PEOPLE_PROFILE, {2000, 6, 21, 14, 0, 0, 0},
                                                   static_cast<int16_t>(state.range(0)));
    ziru::PeopleDial dial;
    dialbench::redrawLoop(state, dial, ziru::PEOPLE_PROFILE, st);
}
BENCHMARK(BM_DrawPeopleDial)->Arg(ziru::ZODIAC_SIGNS)->Arg(ziru::ZODIAC_CONSTELLATIONS)->Unit(benchmark::kMicrosecond);

}  // namespace
