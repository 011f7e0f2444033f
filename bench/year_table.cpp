// links: ziru_zeiten_dial ziru_core
// The one-year table as the frame makes it: 366 day computations and rows, then 1Jahr.txt
// written whole (temporary file and rename) and handed to a viewer that does nothing ("true"),
// started detached.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "zeiten/times_profile.h"
#include "core/tables.h"
#include "platform/pc.h"

namespace {

namespace fs = std::filesystem;

void BM_YearTableFile(benchmark::State& state) {
    std::string dir = (fs::temp_directory_path() / "ziru-bench-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    setenv(ziru::VIEWER_SETTING, "true", 1);

    plat::PcSettings settings;
    settings.video = plat::Video::Headless;
    plat::Pc pc(settings);
    const ziru::ModuleProfile& prof = ziru::TIMES_PROFILE;
    const ziru::TableOutput& year = *ziru::tableOutputForKey('d');

    ziru::ClockState start;
    ziru::resetSwitches(start, prof);
    start.place = {"Köln", -7.0f, 50.93f, 1, 2};
    start.displayDate = {1, 1, 2001};
    start.clockTime = 12.0f;
    ziru::dayComputation(start, prof);

    for (auto _ : state) {
        ziru::ClockState st = start;
        std::unique_ptr<ziru::TableRun> run = ziru::TableRun::open(st, pc, prof, year);
        run->writeRows(st);
        run->finish(pc);
        benchmark::ClobberMemory();
    }

    fs::current_path(old);
    fs::remove_all(dir);
}
BENCHMARK(BM_YearTableFile)->Unit(benchmark::kMillisecond);

}  // namespace
