// Run inside a Wayland compositor by the window test: presents a whole picture, a small change,
// a repaint in which a few pixels differ and a text-mode picture, and after each takes the
// compositor's screenshot with grim and compares it with the surface's palette colours where
// the picture stands (largest whole factor, centred) and black around it. The compositor shows
// the window alone on its output, without border.
// Usage: wayland_readback <scratch directory>. Exit 0: all equal; 1: a difference (printed);
// 2: no Wayland window.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <string>

#include "platform/pc.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/program_main.h"
#include "platform/programs.h"
#include "support/temp_dir.h"
#include "tests/platform_helpers/readback_steps.h"

namespace {

using readback::noise;
using readback::presentNow;
using readback::presentSmallChanges;

// The first difference between the screenshot and the surface as the window shows it, or "".
std::string difference(const plat::RgbaImage& shot, const plat::Surface& s) {
    if (shot.width == 0) return "no screenshot";
    const plat::Placement at = plat::placePicture(shot.width, shot.height, s.height());
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const plat::Rgb want = plat::PALETTE_RGB[readback::shownColour(s, at, x, y)];
            const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
            if (p[0] != want.r || p[1] != want.g || p[2] != want.b) {
                char text[200];
                std::snprintf(text, sizeof text, "%dx%d shot, scale %d at (%d, %d): pixel (%d, %d) is %02x%02x%02x, want %02x%02x%02x",
                              shot.width, shot.height, at.scale, at.left, at.top, x, y, p[0], p[1], p[2], want.r,
                              want.g, want.b);
                return text;
            }
        }
    }
    return "";
}

// The compositor shows what was committed at its next frame; a few tries let it get there.
bool shownAfter(plat::Pc& pc, const std::string& dir, const char* step) {
    std::string last;
    for (int attempt = 0; attempt < 20; ++attempt) {
        pc.keyboard().keyWaiting();
        const std::string file = dir + "/shot.png";
        if (plat::runProgram({"grim", file}) != 0) {
            last = "grim failed";
            continue;
        }
        const std::string bytes = testsupport::readBytes(file);
        last = difference(plat::readRgbaPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}),
                          pc.surface());
        if (last.empty()) return true;
        SDL_Delay(50);
    }
    std::printf("%s: %s\n", step, last.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    plat::PcSettings settings;
    settings.video = plat::Video::Sdl;
    settings.scale = 1;
    try {
        plat::Pc pc(settings, plat::makeSdlBackend);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(1), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) {
            std::printf("no Wayland window\n");
            return 2;
        }
        plat::Surface& s = pc.surface();
        noise(s, 1);
        if (!presentNow(pc, readback::typeSdlKey, "whole picture") || !shownAfter(pc, dir, "whole picture")) return 1;

        if (!presentSmallChanges(pc, readback::typeSdlKey, [&](const char* step) { return shownAfter(pc, dir, step); })) return 1;

        pc.textMode();
        noise(s, 3);
        if (!presentNow(pc, readback::typeSdlKey, "text mode") || !shownAfter(pc, dir, "text mode")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 12);
        s.bar(0, 390, 20, 399);
        if (!presentNow(pc, readback::typeSdlKey, "text mode, small bar") || !shownAfter(pc, dir, "text mode, small bar")) return 1;
    } catch (const plat::ProgramExit& e) {
        return e.status == 0 ? 0 : 2;
    }
    return 0;
}
