// links: ziru_toolbox ziru_formats ziru_platform
// The list editor on long place lists: Esc on the first record and "n", so that the pass copies
// the rest and the write-back lays out every record. The cost per record stays the same from a
// thousand records to a hundred thousand.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/pc.h"
#include "platform/textfile.h"
#include "toolbox/list_editor.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* LIST = "ziru.ort";

// A directory of its own made current while the benchmark runs, removed afterwards.
class ScratchDirectory {
public:
    ScratchDirectory() : before_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "ziru-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        fs::current_path(path_);
    }
    ~ScratchDirectory() {
        fs::current_path(before_);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

private:
    fs::path before_, path_;
};

std::string placeList(size_t n) {
    std::string text;
    char line[96];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "Ort %07zu          %8.2f %10.2f %12d %8d\n", i, -(double)(i % 360) / 2.0,
                      (double)(i % 180) / 2.0, 1, 2);
        text += line;
    }
    return text;
}

void BM_EscAndWriteBack(benchmark::State& state) {
    const ScratchDirectory dir;
    const std::string list = placeList(static_cast<size_t>(state.range(0)));
    plat::PcSettings settings;
    settings.video = plat::Video::Headless;
    settings.keys = "{Esc}n";
    for (auto _ : state) {
        state.PauseTiming();
        plat::writeTextFileAtomic(LIST, list);
        plat::Pc pc(settings);
        state.ResumeTiming();
        toolbox::editList(pc, LIST, toolbox::ListMode::Places);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EscAndWriteBack)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
