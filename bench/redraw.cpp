// links: ziru_gfx
// One full clear-and-redraw of the screen with a dial-like workload: the dial disc, two sector
// bands of thick arcs (250 radii), the seconds disc's flood fill and 60 stroked texts.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/surface.h"

namespace {

constexpr int CX = 400, CY = 282;

void redraw(plat::Surface& s) {
    s.clear();
    s.setColour(1);
    s.setFillStyle(plat::FillPattern::Solid, 8);
    s.fillEllipse(CX, CY, 171, 171);
    s.setLineThickness(plat::THICK_WIDTH);
    s.setColour(9);
    for (int r = 45; r <= 169; ++r) s.arc(CX, CY, 20, 160, r);
    s.setColour(0);
    for (int r = 45; r <= 169; ++r) s.arc(CX, CY, 200, 340, r);
    s.setLineThickness(plat::NORMAL_WIDTH);
    s.setColour(0);
    s.circle(CX, CY, 48);
    s.line(CX - 48, CY + 5, CX + 48, CY + 5);
    s.setFillStyle(plat::FillPattern::Solid, 9);
    s.floodFill(CX, CY + 43, 0);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    for (int i = 0; i < 60; ++i) {
        s.setColour(i % 15 + 1);
        s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 4 + i % 4);
        const plat::Point p = plat::arcPoint(CX, CY, i * 6, 200 - (i % 3) * 40);
        s.text(p.x, p.y, i % 2 ? std::to_string(i) : "Sonnenuntergang");
    }
}

void BM_FullRedraw(benchmark::State& state) {
    plat::Surface s;
    for (auto _ : state) {
        redraw(s);
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(s.takeDirty());
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
