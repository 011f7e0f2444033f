// links: ziru_core
// The place selection on a long ziru.ort: dialogs that choose at once and after 10 or 100 page
// turns (the difference is what paging costs beyond the first read), and one page drawn from
// the list at its start and at its end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/places.h"
#include "platform/pc.h"
#include "tests/support/frame_run.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr size_t LONG_LIST = 200'000;

std::string placeListText(size_t n) {
    std::string text;
    text.reserve(n * 72);
    for (size_t i = 1; i <= n; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "Ort %06zu%10s%8.2f %10.2f %12d %8d\r\n", i, "",
                      -static_cast<double>(i % 1800) / 10, 40.0 + static_cast<double>(i % 4000) / 100,
                      static_cast<int>(i % 5), static_cast<int>(i % 5) + 1);
        text += line;
    }
    return text;
}

// range(0): pages turned before the entry on the first page is chosen.
void BM_PlaceListDialog(benchmark::State& state) {
    const testsupport::TempDir dir("bench", testsupport::TempDir::Current::Yes);
    dir.write(ziru::PLACE_LIST_FILE, placeListText(LONG_LIST));
    std::string keys;
    for (int64_t i = 0; i < state.range(0); ++i) keys += "{Enter}";
    // Ten turns on 200 000 entries stay on the first pages: choose an entry there.
    keys += "5{Enter}";
    for (auto _ : state) {
        plat::Pc pc(testsupport::headlessSettings(keys, "2020-12-20 12:00:00"));
        pc.graphicsMode();
        ziru::ClockState st;
        ziru::placeListDialog(st, pc);
        benchmark::DoNotOptimize(st.place.name.data());
    }
}
BENCHMARK(BM_PlaceListDialog)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// range(0): the page; 1332 is the last full one of 200 000 entries.
void BM_PlacePage(benchmark::State& state) {
    const testsupport::TempDir dir("bench", testsupport::TempDir::Current::Yes);
    dir.write(ziru::PLACE_LIST_FILE, placeListText(LONG_LIST));
    const std::vector<ziru::PlaceEntry> entries = ziru::readPlaceList(ziru::PLACE_LIST_FILE).value();
    plat::Surface s;
    for (auto _ : state) {
        ziru::drawPlacePage(s, entries, static_cast<int>(state.range(0)), s.maxX());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_PlacePage)->Arg(0)->Arg(1332)->Unit(benchmark::kMicrosecond);

}  // namespace
