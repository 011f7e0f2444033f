// Run under a real X server by the window test: presents pictures of every kind the window
// meets (the whole picture, small changes, a repaint in which only a few pixels differ, a change
// at the window's edge, a new picture after a mode switch, the window resized, F11 and the window
// manager's fullscreen) and after each reads the window back from the server, comparing every
// pixel with the palette colour of the surface's pixel where the picture stands and with black
// around it. Run under a window manager for the fullscreen steps.
// Usage: x11_readback <scale>. Exit 0: all equal; 1: a difference (printed); 2: no X11 window.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/present.h"
#include "platform/program_main.h"
#include "tests/platform_helpers/readback_steps.h"

namespace {

using readback::noise;
using readback::presentNow;
using readback::presentSmallChanges;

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

// The window's size as the server has it.
std::pair<int, int> windowSize(const XWindowRef& w) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(w.display, w.id, &a) == 0) return {0, 0};
    return {a.width, a.height};
}

// Whether the window shows the surface's picture at the largest whole factor that fits, centred
// (a text-mode surface centred in the 480-line frame), and black everywhere else; prints the
// first difference.
bool sameAsSurface(const XWindowRef& w, const plat::Surface& s, const char* step) {
    XSync(w.display, False);
    const auto [width, height] = windowSize(w);
    const plat::Placement at = plat::placePicture(width, height, s.height());
    XImage* image = XGetImage(w.display, w.id, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::printf("%s: the window cannot be read back\n", step);
        return false;
    }
    bool same = true;
    for (int y = 0; y < height && same; ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = readback::shownColour(s, at, x, y);
            const unsigned long p = XGetPixel(image, x, y);
            const plat::Rgb want = plat::PALETTE_RGB[colour];
            const int r = channel(p, image->red_mask), g = channel(p, image->green_mask),
                      b = channel(p, image->blue_mask);
            if (r != want.r || g != want.g || b != want.b) {
                std::printf("%s: %dx%d window, scale %d at (%d, %d): pixel (%d, %d) is %02x%02x%02x, want colour "
                            "%d (%02x%02x%02x)\n",
                            step, width, height, at.scale, at.left, at.top, x, y, r, g, b, colour, want.r, want.g,
                            want.b);
                same = false;
                break;
            }
        }
    }
    XDestroyImage(image);
    return same;
}

// Whether the window has the size; prints it when not.
bool hasSize(const XWindowRef& w, int width, int height, const char* step) {
    const auto [ww, wh] = windowSize(w);
    if (ww == width && wh == height) return true;
    std::printf("%s: the window is %dx%d, not %dx%d\n", step, ww, wh, width, height);
    return false;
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

// Takes the window's events and presents until the server has the window at the size, then once
// more for the size change that came with it.
bool presentUntilSize(plat::Pc& pc, const XWindowRef& w, int width, int height) {
    for (int i = 0; i < 30; ++i) {
        pc.keyboard().keyWaiting();
        if (windowSize(w) == std::pair{width, height}) {
            pc.keyboard().keyWaiting();
            return true;
        }
    }
    return false;
}

void pressF11() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&ev);
}

// The window manager's fullscreen, asked for as a pager or a key binding of the desktop does.
void toggleFullscreenByWindowManager(const XWindowRef& w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w.id;
    ev.xclient.message_type = XInternAtom(w.display, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 2;  // toggle
    ev.xclient.data.l[1] = static_cast<long>(XInternAtom(w.display, "_NET_WM_STATE_FULLSCREEN", False));
    ev.xclient.data.l[3] = 1;  // from an application
    XSendEvent(w.display, DefaultRootWindow(w.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &ev);
    XFlush(w.display);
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
        if (!presentUntilViewable(pc, w) || !sameAsSurface(w, s, "whole picture")) return 1;

        if (!presentSmallChanges(pc, [&](const char* step) { return sameAsSurface(w, s, step); })) return 1;

        noise(s, 2);
        presentNow(pc);
        if (!sameAsSurface(w, s, "new whole picture")) return 1;

        // The window keeps its size from mode to mode; text mode stands centred in the frame.
        const int frameW = plat::SCREEN_WIDTH * scale, frameH = plat::SCREEN_HEIGHT * scale;
        pc.textMode();
        noise(s, 3);
        presentNow(pc);
        if (!hasSize(w, frameW, frameH, "text mode") || !sameAsSurface(w, s, "text mode")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 12);
        s.bar(0, 390, 20, 399);
        presentNow(pc);
        if (!sameAsSurface(w, s, "text mode, small bar")) return 1;
        pc.graphicsMode();
        noise(s, 4);
        presentNow(pc);
        if (!hasSize(w, frameW, frameH, "back to graphics") || !sameAsSurface(w, s, "back to graphics")) return 1;

        // Resized to 1.7 times the frame: the largest whole factor that fits, centred on black.
        const int resizedW = plat::SCREEN_WIDTH * 17 / 10, resizedH = plat::SCREEN_HEIGHT * 17 / 10;
        // The window at the size, showing the picture.
        auto becomes = [&](int width, int height, const char* step) {
            if (!presentUntilSize(pc, w, width, height)) return hasSize(w, width, height, step);
            return sameAsSurface(w, s, step);
        };
        XResizeWindow(w.display, w.id, static_cast<unsigned>(resizedW), static_cast<unsigned>(resizedH));
        if (!becomes(resizedW, resizedH, "resized")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 14);
        s.bar(630, 470, 639, 479);
        presentNow(pc);
        if (!sameAsSurface(w, s, "resized, small bar")) return 1;

        // F11 and the window manager's fullscreen fill the screen and come back to the size before.
        const int screenW = DisplayWidth(w.display, DefaultScreen(w.display));
        const int screenH = DisplayHeight(w.display, DefaultScreen(w.display));
        pressF11();
        if (!becomes(screenW, screenH, "F11")) return 1;
        pc.textMode();
        noise(s, 5);
        presentNow(pc);
        if (!sameAsSurface(w, s, "fullscreen text mode")) return 1;
        pressF11();
        if (!becomes(resizedW, resizedH, "F11 again")) return 1;
        toggleFullscreenByWindowManager(w);
        if (!becomes(screenW, screenH, "window manager's fullscreen")) return 1;
        pressF11();
        if (!becomes(resizedW, resizedH, "F11 after the window manager's fullscreen")) return 1;
    } catch (const plat::ProgramExit& e) {
        return e.status == 0 ? 0 : 2;
    }
    return 0;
}
