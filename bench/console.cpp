// links: ziru_gfx
// The text console over the 640x400 text screen: a clear of all 80x25 cells (a table run clears
// three times before its rows) and a row of table text printed into it.
#include <benchmark/benchmark.h>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/surface.h"

namespace {

class NoKeys : public plat::Keyboard {
public:
    bool keyWaiting() override { return false; }
    int readKey() override { return 0; }
};

constexpr const char* TABLE_ROW =
    "\n21.06.  Mi    4:26    5:18 - 21:50    22:41     16.5    V   23:54 - 4:38-  9:49 ";

void BM_ConsoleClear(benchmark::State& state) {
    plat::Surface s(plat::SCREEN_WIDTH, plat::TEXT_MODE_HEIGHT);
    NoKeys keys;
    plat::Console con(s, keys);
    for (auto _ : state) {
        con.clear();
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_ConsoleClear)->Unit(benchmark::kMicrosecond);

void BM_ConsoleTableRow(benchmark::State& state) {
    plat::Surface s(plat::SCREEN_WIDTH, plat::TEXT_MODE_HEIGHT);
    NoKeys keys;
    plat::Console con(s, keys);
    for (auto _ : state) {
        con.print(TABLE_ROW);
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_ConsoleTableRow)->Unit(benchmark::kMicrosecond);

}  // namespace
