// links: ziru_wetter_dial ziru_core
// The Weather dial: one full redraw (the whole screen, once a minute) in constellation mode (the
// start) and sign mode, for Köln on midsummer day in the afternoon; and the memset of a frame,
// the floor beside it.
#include <benchmark/benchmark.h>

#include "bench/bench_state.h"
#include "wetter/weather_dial.h"
#include "wetter/weather_profile.h"

namespace {

void BM_DrawWeatherDial(benchmark::State& state) {
    ziru::WeatherDial dial;
    benchstate::drawEachIteration(
        state, dial, ziru::WEATHER_PROFILE,
        benchstate::koelnMidsummer(ziru::WEATHER_PROFILE, static_cast<ziru::ZodiacMode>(state.range(0)), 14, 0));
}
BENCHMARK(BM_DrawWeatherDial)->Arg(static_cast<int>(ziru::ZodiacMode::Constellations))->Arg(static_cast<int>(ziru::ZodiacMode::Signs))->Unit(benchmark::kMicrosecond);

BENCHMARK(benchstate::BM_FrameMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
