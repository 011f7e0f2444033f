// Run under a real X server by the window test: presents pictures of every kind the window
// meets (the whole picture, small changes, a repaint in which only a few pixels differ, a change
// at the window's edge, a new picture after a mode switch) and after each reads the window back
// from the server, comparing every pixel with the palette colour of the surface's pixel.
// Usage: x11_readback <scale>. Exit 0: all equal; 1: a difference (printed); 2: no X11 window.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/program_main.h"

namespace {

struct XWindowRef {
    Display* display = nullptr;
    ::Window id = 0;
};

XWindowRef x11Window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (w == nullptr || SDL_GetWindowWMInfo(w, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// The low bits of a mask's value, widened to 8 bits (the masks of a true-colour visual).
int channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    unsigned long v = (pixel & mask) >> shift;
    unsigned long max = mask >> shift;
    return static_cast<int>(v * 255 / max);
}

// Whether the window shows the surface's picture at the scale; prints the first difference.
bool sameAsSurface(const XWindowRef& w, const plat::Surface& s, int scale, const char* step) {
    XSync(w.display, False);
    XImage* image = XGetImage(w.display, w.id, 0, 0, static_cast<unsigned>(s.width() * scale),
                              static_cast<unsigned>(s.height() * scale), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::printf("%s: the window cannot be read back\n", step);
        return false;
    }
    bool same = true;
    for (int y = 0; y < s.height() * scale && same; ++y) {
        for (int x = 0; x < s.width() * scale; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const plat::Rgb want = plat::PALETTE_RGB[s.pixel(x / scale, y / scale)];
            const int r = channel(p, image->red_mask), g = channel(p, image->green_mask),
                      b = channel(p, image->blue_mask);
            if (r != want.r || g != want.g || b != want.b) {
                std::printf("%s: window pixel (%d, %d) is %02x%02x%02x, the surface's colour %d is %02x%02x%02x\n",
                            step, x, y, r, g, b, s.pixel(x / scale, y / scale), want.r, want.g, want.b);
                same = false;
                break;
            }
        }
    }
    XDestroyImage(image);
    return same;
}

void noise(plat::Surface& s, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.putPixel(x, y, static_cast<int>(rng() % plat::COLOUR_COUNT));
}

// Presents and takes what the server sent (the window's map and expose) until it is viewable.
bool presentUntilViewable(plat::Pc& pc, const XWindowRef& w) {
    for (int i = 0; i < 20; ++i) {
        pc.keyboard().keyWaiting();
        XWindowAttributes a{};
        if (XGetWindowAttributes(w.display, w.id, &a) != 0 && a.map_state == IsViewable) {
            pc.keyboard().keyWaiting();  // an expose that came with the map
            return true;
        }
    }
    return false;
}

// Presents at once: a typed key makes keyWaiting return right after its present, without
// waiting for the next second.
void presentNow(plat::Pc& pc) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    SDL_strlcpy(ev.text.text, "x", sizeof ev.text.text);
    SDL_PushEvent(&ev);
    if (pc.keyboard().keyWaiting()) pc.keyboard().readKey();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    plat::PcSettings settings;
    settings.video = plat::Video::Sdl;
    settings.scale = std::atoi(argv[1]);
    try {
        plat::Pc pc(settings, plat::makeSdlBackend);
        plat::Surface& s = pc.surface();
        const XWindowRef w = x11Window();
        if (w.display == nullptr) return 2;
        const int scale = settings.scale;

        noise(s, 1);
        if (!presentUntilViewable(pc, w) || !sameAsSurface(w, s, scale, "whole picture")) return 1;

        s.setFillStyle(plat::FillPattern::Solid, 14);
        s.bar(10, 20, 30, 40);
        presentNow(pc);
        if (!sameAsSurface(w, s, scale, "small bar")) return 1;

        // The seconds' way: a whole disc painted again, a few of its pixels different.
        for (int y = 200; y <= 300; ++y)
            for (int x = 300; x <= 400; ++x) s.putPixel(x, y, s.pixel(x, y));
        s.putPixel(350, 260, (s.pixel(350, 260) + 1) % plat::COLOUR_COUNT);
        s.putPixel(320, 290, (s.pixel(320, 290) + 5) % plat::COLOUR_COUNT);
        presentNow(pc);
        if (!sameAsSurface(w, s, scale, "repainted disc")) return 1;

        s.setFillStyle(plat::FillPattern::Solid, 9);
        s.bar(600, 440, 639, 479);
        presentNow(pc);
        if (!sameAsSurface(w, s, scale, "corner")) return 1;

        noise(s, 2);
        presentNow(pc);
        if (!sameAsSurface(w, s, scale, "new whole picture")) return 1;

        pc.textMode();
        noise(s, 3);
        if (!presentUntilViewable(pc, w) || !sameAsSurface(w, s, scale, "text mode")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 12);
        s.bar(0, 390, 20, 399);
        presentNow(pc);
        if (!sameAsSurface(w, s, scale, "text mode, small bar")) return 1;
    } catch (const plat::ProgramExit& e) {
        return e.status == 0 ? 0 : 2;
    }
    return 0;
}
