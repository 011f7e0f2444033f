// The Times dial: one full redraw (the whole screen, once a minute) and one seconds step (the
// seconds disc, once a second), for Köln on midsummer day in the afternoon.
#include <benchmark/benchmark.h>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "platform/surface.h"
#include "zeiten/times_dial.h"

namespace {

ziru::ClockState koelnAfternoon() {
    ziru::ClockState st;
    ziru::resetSwitches(st, ziru::TIMES_PROFILE);
    ziru::setScreenGeometry(st, ziru::TIMES_PROFILE, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.displayDate = {21, 6, 2000};
    st.clockTime = 14.0f;
    st.zodiacLabel = ziru::TIMES_PROFILE.dial.zodiacLabels[0];
    ziru::dayComputation(st, ziru::TIMES_PROFILE);
    ziru::tick(st, ziru::TIMES_PROFILE, {2000, 6, 21, 14, 0, 0, 0});
    return st;
}

void BM_DrawTimesDial(benchmark::State& state) {
    ziru::ClockState st = koelnAfternoon();
    ziru::TimesDial dial;
    dial.useProfile(ziru::TIMES_PROFILE);
    dial.dayValues(st);
    plat::Surface s;
    for (auto _ : state) {
        dial.draw(st, s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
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

}  // namespace
