// links: ziru_wetter_dial ziru_core
// The Weather dial: one full redraw (the whole screen, once a minute) in both zodiac modes, for
// Köln on Christmas Eve in the morning.
#include <benchmark/benchmark.h>

#include "core/day_computation.h"
#include "platform/surface.h"
#include "wetter/weather_dial.h"
#include "wetter/weather_profile.h"

namespace {

ziru::ClockState koelnMorning(int16_t zodiacMode) {
    const ziru::ModuleProfile& prof = ziru::WEATHER_PROFILE;
    ziru::ClockState st;
    ziru::resetSwitches(st, prof);
    ziru::setScreenGeometry(st, prof, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
    st.zodiacMode = zodiacMode;
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.displayDate = {24, 12, 2026};
    st.clockTime = 9.0f;
    st.zodiacLabel = prof.dial.zodiacLabels[zodiacMode];
    ziru::dayComputation(st, prof);
    ziru::tick(st, prof, {2026, 12, 24, 9, 5, 0, 0});
    return st;
}

void BM_DrawWeatherDial(benchmark::State& state) {
    const ziru::ClockState st = koelnMorning(static_cast<int16_t>(state.range(0)));
    ziru::WeatherDial dial;
    dial.useProfile(ziru::WEATHER_PROFILE);
    dial.dayValues(st);
    plat::Surface s;
    for (auto _ : state) {
        dial.draw(st, s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_DrawWeatherDial)->Arg(ziru::ZODIAC_CONSTELLATIONS)->Arg(ziru::ZODIAC_SIGNS)->Unit(benchmark::kMicrosecond);

}  // namespace
