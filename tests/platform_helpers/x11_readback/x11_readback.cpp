// Run under a real X server by the window test: presents pictures of every kind the window
// meets (the whole picture, small changes, a repaint in which only a few pixels differ, a change
// at the window's edge, a new picture after a mode switch, the window resized, F11 and the window
// manager's fullscreen) and after each reads the window back from the server, comparing every
// pixel with the palette colour of the surface's pixel where the picture stands and with black
// around it. Run under a window manager for the fullscreen steps.
// The x11 window is found and typed into through a connection of the helper's own, as another
// client would; the sdl window through SDL's connection and event queue.
// Usage: x11_readback <scale> x11|sdl. Exit 0: all equal; 1: a difference (printed); 2: no X11
// window.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/present.h"
#include "platform/program_main.h"
#include "tests/platform_helpers/readback_steps.h"

namespace {

using readback::noise;
using readback::presentSmallChanges;

// The Pc's window as the server has it, the connection the helper reads it through, and how
// the helper types into it.
struct XWindowRef {
    Display* display = nullptr;
    ::Window id = 0;
    readback::TypeKey typeKey;
    std::function<void()> pressF11;
    std::shared_ptr<Display> own;  // the helper's own connection, closed with the last copy
};

void pushSdlF11() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&ev);
}

XWindowRef sdlWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* w = SDL_GetWindowFromID(1);
    if (w == nullptr || SDL_GetWindowWMInfo(w, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window, readback::typeSdlKey, pushSdlF11, nullptr};
}

// The window's 32-bit property, or -1.
long cardinal(Display* d, ::Window w, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        if (format == 32 && count == 1) value = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return value;
}

// The window named "Zyklora-Uhr" of this process anywhere under `w` (a window manager puts it
// into a frame of its own), or 0.
::Window findOwnWindow(Display* d, ::Window w, Atom pid) {
    char* name = nullptr;
    const bool named = XFetchName(d, w, &name) != 0 && name != nullptr && std::strcmp(name, "Zyklora-Uhr") == 0;
    if (name != nullptr) XFree(name);
    if (named && cardinal(d, w, pid) == getpid()) return w;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = findOwnWindow(d, children[i], pid);
    if (children != nullptr) XFree(children);
    return found;
}

// A key pressed and released on the window, sent by the server as by another client. It is at
// the window's connection before the helper goes on, as a key typed while the program draws.
void tapKey(Display* d, ::Window w, KeySym sym) {
    XEvent ev{};
    ev.xkey.display = d;
    ev.xkey.window = w;
    ev.xkey.root = DefaultRootWindow(d);
    ev.xkey.time = CurrentTime;
    ev.xkey.x = ev.xkey.y = ev.xkey.x_root = ev.xkey.y_root = 1;
    ev.xkey.keycode = XKeysymToKeycode(d, sym);
    ev.xkey.same_screen = True;
    ev.type = KeyPress;
    XSendEvent(d, w, False, KeyPressMask, &ev);
    ev.type = KeyRelease;
    XSendEvent(d, w, False, KeyReleaseMask, &ev);
    XSync(d, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The x11 backend's window through a connection of the helper's own.
XWindowRef ownConnectionWindow() {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return {};
    std::shared_ptr<Display> own(d, XCloseDisplay);
    const ::Window w = findOwnWindow(d, DefaultRootWindow(d), XInternAtom(d, "_NET_WM_PID", False));
    if (w == 0) return {};
    return {d, w, [d, w] { tapKey(d, w, XK_x); }, [d, w] { tapKey(d, w, XK_F11); }, own};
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

// The first difference between the window and the surface's picture at the largest whole
// factor that fits, centred (a text-mode surface centred in the 480-line frame), with black
// everywhere else; "" when they are the same.
std::string difference(const XWindowRef& w, const plat::Surface& s) {
    XSync(w.display, False);
    XWindowAttributes a{};
    // Reading a window that is not shown is an error of the X server's.
    if (XGetWindowAttributes(w.display, w.id, &a) == 0 || a.map_state != IsViewable) return "the window is not shown";
    const auto [width, height] = windowSize(w);
    const plat::Placement at = plat::placePicture(width, height, s.height());
    XImage* image = XGetImage(w.display, w.id, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return "the window cannot be read back";
    std::string found;
    for (int y = 0; y < height && found.empty(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int colour = readback::shownColour(s, at, x, y);
            const unsigned long p = XGetPixel(image, x, y);
            const plat::Rgb want = plat::PALETTE_RGB[colour];
            const int r = channel(p, image->red_mask), g = channel(p, image->green_mask),
                      b = channel(p, image->blue_mask);
            if (r != want.r || g != want.g || b != want.b) {
                char text[200];
                std::snprintf(text, sizeof text,
                              "%dx%d window, scale %d at (%d, %d): pixel (%d, %d) is %02x%02x%02x, want colour %d "
                              "(%02x%02x%02x)",
                              width, height, at.scale, at.left, at.top, x, y, r, g, b, colour, want.r, want.g,
                              want.b);
                found = text;
                break;
            }
        }
    }
    XDestroyImage(image);
    return found;
}

// Whether the window shows the surface's picture; prints the first difference when it does not.
// The window's requests come on a connection other than the helper's, so the picture may reach
// the server a moment after the present: a few tries, without presenting again.
bool sameAsSurface(const XWindowRef& w, const plat::Surface& s, const char* step) {
    constexpr int TRIES = 50;
    constexpr auto PAUSE = std::chrono::milliseconds(20);
    std::string last;
    for (int i = 0; i < TRIES; ++i) {
        last = difference(w, s);
        if (last.empty()) return true;
        std::this_thread::sleep_for(PAUSE);
    }
    std::printf("%s: %s\n", step, last.c_str());
    return false;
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
    std::printf("the window is not shown\n");
    return false;
}

// Takes the window's events and presents until the window is no longer shown (iconified).
bool presentUntilHidden(plat::Pc& pc, const XWindowRef& w) {
    for (int i = 0; i < 20; ++i) {
        pc.keyboard().keyWaiting();
        XWindowAttributes a{};
        if (XGetWindowAttributes(w.display, w.id, &a) != 0 && a.map_state != IsViewable) return true;
    }
    std::printf("the window was not iconified\n");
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

// A client message about the window to the window manager, as pagers and task bars send them.
void askWindowManager(const XWindowRef& w, const char* type, long first, long second) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w.id;
    ev.xclient.message_type = XInternAtom(w.display, type, False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = first;
    ev.xclient.data.l[1] = second;
    ev.xclient.data.l[2] = 0;
    ev.xclient.data.l[3] = 1;  // from an application
    XSendEvent(w.display, DefaultRootWindow(w.display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &ev);
    XFlush(w.display);
}

// An iconified window shown again, as a task bar asks for it (_NET_ACTIVE_WINDOW from a pager).
void showAgain(const XWindowRef& w) { askWindowManager(w, "_NET_ACTIVE_WINDOW", 2, CurrentTime); }

// The window manager's fullscreen, asked for as a pager or a key binding of the desktop does.
void toggleFullscreenByWindowManager(const XWindowRef& w) {
    askWindowManager(w, "_NET_WM_STATE", 2,  // toggle
                     static_cast<long>(XInternAtom(w.display, "_NET_WM_STATE_FULLSCREEN", False)));
}

// The backends the helper tests, with how it finds the window of each.
struct BackendCase {
    const char* name;
    plat::Video video;
    plat::WindowBackendMaker make;
    XWindowRef (*window)();
};

constexpr BackendCase BACKENDS[] = {
    {"x11", plat::Video::X11, plat::makeX11Backend, ownConnectionWindow},
    {"sdl", plat::Video::Sdl, plat::makeSdlBackend, sdlWindow},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const BackendCase* backend = nullptr;
    for (const BackendCase& b : BACKENDS) {
        if (std::strcmp(argv[2], b.name) == 0) backend = &b;
    }
    if (backend == nullptr) return 2;
    plat::PcSettings settings;
    settings.video = backend->video;
    settings.scale = std::atoi(argv[1]);
    try {
        plat::Pc pc(settings, backend->make);
        plat::Surface& s = pc.surface();
        const XWindowRef w = backend->window();
        if (w.display == nullptr) return 2;
        // Presents at once and compares.
        auto presentsSame = [&](const char* step) {
            return readback::presentNow(pc, w.typeKey, step) && sameAsSurface(w, s, step);
        };
        const int scale = settings.scale;

        noise(s, 1);
        if (!presentUntilViewable(pc, w) || !sameAsSurface(w, s, "whole picture")) return 1;

        if (!presentSmallChanges(pc, w.typeKey, [&](const char* step) { return sameAsSurface(w, s, step); })) return 1;

        noise(s, 2);
        if (!presentsSame("new whole picture")) return 1;

        // The window keeps its size from mode to mode; text mode stands centred in the frame.
        const int frameW = plat::SCREEN_WIDTH * scale, frameH = plat::SCREEN_HEIGHT * scale;
        pc.textMode();
        noise(s, 3);
        if (!presentsSame("text mode") || !hasSize(w, frameW, frameH, "text mode")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 12);
        s.bar(0, 390, 20, 399);
        if (!presentsSame("text mode, small bar")) return 1;
        pc.graphicsMode();
        noise(s, 4);
        if (!presentsSame("back to graphics") || !hasSize(w, frameW, frameH, "back to graphics")) return 1;

        // Resized to 1.7 times the frame: the largest whole factor that fits, centred on black.
        const int resizedW = plat::SCREEN_WIDTH * 17 / 10, resizedH = plat::SCREEN_HEIGHT * 17 / 10;
        // The window at the size, showing the picture.
        auto becomes = [&](int width, int height, const char* step) {
            if (!presentUntilSize(pc, w, width, height)) return hasSize(w, width, height, step);
            return sameAsSurface(w, s, step);
        };
        XResizeWindow(w.display, w.id, static_cast<unsigned>(resizedW), static_cast<unsigned>(resizedH));
        XFlush(w.display);
        if (!becomes(resizedW, resizedH, "resized")) return 1;
        s.setFillStyle(plat::FillPattern::Solid, 14);
        s.bar(630, 470, 639, 479);
        if (!presentsSame("resized, small bar")) return 1;

        // Iconified, the picture changes; shown again, the window has the new picture.
        XIconifyWindow(w.display, w.id, DefaultScreen(w.display));
        XFlush(w.display);
        if (!presentUntilHidden(pc, w)) return 1;
        noise(s, 6);
        pc.keyboard().keyWaiting();
        showAgain(w);
        if (!presentUntilViewable(pc, w) || !sameAsSurface(w, s, "shown again after iconified")) return 1;

        // F11 and the window manager's fullscreen fill the screen and come back to the size before.
        const int screenW = DisplayWidth(w.display, DefaultScreen(w.display));
        const int screenH = DisplayHeight(w.display, DefaultScreen(w.display));
        w.pressF11();
        if (!becomes(screenW, screenH, "F11")) return 1;
        pc.textMode();
        noise(s, 5);
        if (!presentsSame("fullscreen text mode")) return 1;
        w.pressF11();
        if (!becomes(resizedW, resizedH, "F11 again")) return 1;
        toggleFullscreenByWindowManager(w);
        if (!becomes(screenW, screenH, "window manager's fullscreen")) return 1;
        w.pressF11();
        if (!becomes(resizedW, resizedH, "F11 after the window manager's fullscreen")) return 1;
    } catch (const plat::ProgramExit& e) {
        return e.status == 0 ? 0 : 2;
    }
    return 0;
}
