// links: ziru_toolbox ziru_formats ziru_platform
// The tool box's sorter on the lines of a place list: the shipped size and the largest list
// it takes, so that its bound stays a list that sorts at once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "toolbox/list_sort.h"

namespace {

// Place lines in the fixed columns, names in a scrambled order with umlauts among them.
std::vector<std::string> placeLines(size_t n) {
    static const char* const FIRST[] = {"Ä", "B", "Ö", "d", "Ü", "a", "Z", "k"};
    std::vector<std::string> lines;
    for (size_t i = 0; i < n; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%sOrt %05zu                %8.2f %10.2f %12d %8d", FIRST[i % 8],
                      (i * 7919) % n, -(double)(i % 360) / 2.0, (double)(i % 180) / 2.0, 1, 2);
        lines.push_back(line);
    }
    return lines;
}

void BM_SortLines(benchmark::State& state) {
    const std::vector<std::string> lines = placeLines(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> copy = lines;
        toolbox::sortLines(copy);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SortLines)->Arg(329)->Arg(static_cast<int64_t>(toolbox::MAX_SORT_LINES))->Unit(benchmark::kMillisecond);

}  // namespace
