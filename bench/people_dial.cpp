// links: ziru_menschen_dial ziru_core
// The People dial: one full redraw (the whole screen, once a minute), in sign mode with the
// houses and in constellation mode with the legend, for Köln on midsummer day in the afternoon.
#include <benchmark/benchmark.h>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/surface.h"

namespace {

ziru::ClockState koelnAfternoon(int16_t zodiacMode) {
    const ziru::ModuleProfile& prof = ziru::PEOPLE_PROFILE;
    ziru::ClockState st;
    ziru::resetSwitches(st, prof);
    st.zodiacMode = zodiacMode;
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.displayDate = {21, 6, 2000};
    st.clockTime = 14.0f;
    st.zodiacLabel = prof.dial.zodiacLabels[zodiacMode];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, {2000, 6, 21, 14, 0, 0, 0});
    return st;
}

void BM_DrawPeopleDial(benchmark::State& state) {
    ziru::ClockState st = koelnAfternoon(static_cast<int16_t>(state.range(0)));
    ziru::PeopleDial dial;
    dial.useProfile(ziru::PEOPLE_PROFILE);
    dial.dayValues(st);
    plat::Surface s;
    for (auto _ : state) {
        dial.draw(st, s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_DrawPeopleDial)->Arg(ziru::ZODIAC_SIGNS)->Arg(ziru::ZODIAC_CONSTELLATIONS)->Unit(benchmark::kMicrosecond);

}  // namespace
