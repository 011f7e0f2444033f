// links: ziru_wetter_dial ziru_core
// The Weather dial: one full redraw in both zodiac modes, for Köln on Christmas Eve in the
// morning.
#include "bench/dial_bench.h"
#include "wetter/weather_dial.h"
#include "wetter/weather_profile.h"

namespace {

void BM_DrawWeatherDial(benchmark::State& state) {
    const ziru::ClockState st = dialbench::stateAt(ziru::WEATHER_PROFILE, {2026, 12, 24, 9, 5, 0, 0},
                                                   static_cast<int16_t>(state.range(0)));
    ziru::WeatherDial dial;
    dialbench::redrawLoop(state, dial, ziru::WEATHER_PROFILE, st);
}
BENCHMARK(BM_DrawWeatherDial)->Arg(ziru::ZODIAC_CONSTELLATIONS)->Arg(ziru::ZODIAC_SIGNS)->Unit(benchmark::kMicrosecond);

}  // namespace
