// links: ziru_gfx
// The present conversion of a full frame (palette indices to 32-bit window pixels) at scale 1
// and 2, and as the floor a plain table-lookup loop over the same number of window pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/present.h"
#include "platform/surface.h"

namespace {

constexpr int BYTES_PER_PIXEL = 4;

plat::Surface randomFrame() {
    plat::Surface s;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> colour(0, plat::COLOUR_COUNT - 1);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.putPixel(x, y, colour(rng));
    return s;
}

plat::PixelTable xrgbTable() {
    plat::PixelTable t{BYTES_PER_PIXEL, {}};
    for (size_t i = 0; i < t.pixelOf.size(); ++i) {
        const plat::Rgb c = plat::PALETTE_RGB[i];
        t.pixelOf[i] = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    }
    return t;
}

void BM_PresentFullFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const plat::Surface s = randomFrame();
    const plat::PixelTable table = xrgbTable();
    const int w = s.width() * scale, h = s.height() * scale;
    std::vector<uint32_t> window(static_cast<size_t>(w) * static_cast<size_t>(h));
    const plat::PixelTarget target{reinterpret_cast<uint8_t*>(window.data()), w * BYTES_PER_PIXEL, w, h};
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::convertScaled(s, {0, 0, s.maxX(), s.maxY()}, scale, table, target));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentFullFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The floor: one lookup per window pixel from an index buffer of the window's size.
void BM_TableLookupFloor(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const plat::Surface s = randomFrame();
    const plat::PixelTable table = xrgbTable();
    const size_t n = static_cast<size_t>(s.width() * scale) * static_cast<size_t>(s.height() * scale);
    std::vector<uint8_t> indices(n);
    for (size_t i = 0; i < n; ++i) indices[i] = s.data()[i % (static_cast<size_t>(s.width()) * s.height())];
    std::vector<uint32_t> window(n);
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) window[i] = table.pixelOf[indices[i] & (plat::COLOUR_COUNT - 1)];
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TableLookupFloor)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What a seconds step costs before the conversion: finding, in the repainted seconds disc
// (97 x 97 px, as the Times dial repaints it), the few pixels of the figure that changed.
void BM_ChangedWithinSecondsDisc(benchmark::State& state) {
    plat::Surface s = randomFrame();
    plat::ShownPicture shown;
    const plat::Rect disc{352, 236, 448, 332};
    shown.changedWithin(s, {0, 0, s.maxX(), s.maxY()});
    int colour = 0;
    for (auto _ : state) {
        colour = (colour + 1) % plat::COLOUR_COUNT;
        s.setFillStyle(plat::FillPattern::Solid, colour);
        s.bar(395, 290, 410, 305);
        benchmark::DoNotOptimize(shown.changedWithin(s, disc));
    }
}
BENCHMARK(BM_ChangedWithinSecondsDisc)->Unit(benchmark::kMicrosecond);

}  // namespace
