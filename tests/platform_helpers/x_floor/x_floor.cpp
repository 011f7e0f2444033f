// The floor of an idle clock window with seconds, for scripts/measure-idle-cpu.sh: a window that
// does nothing but wake at each second of the system clock and put a small changed image (the
// size of a seconds figure) into itself through the X connection, the least any X client that
// shows seconds must do. What a clock module costs beyond it is its own.
// Usage: x_floor. Exit 2: no display.
#include <X11/Xlib-xcb.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 2;
    const int screen = DefaultScreen(d);
    const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 640, 480, 0, 0, 0);
    XSelectInput(d, w, ExposureMask | StructureNotifyMask);
    XStoreName(d, w, "x_floor");
    const long pid = getpid();  // for the script's wait for the window
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XMapWindow(d, w);
    const GC gc = XCreateGC(d, w, 0, nullptr);
    XFlush(d);
    xcb_connection_t* c = XGetXCBConnection(d);
    constexpr uint16_t SIDE = 40;
    std::vector<uint8_t> pixels(SIDE * SIDE * 4);
    for (uint8_t n = 0;; ++n) {
        using namespace std::chrono;
        const auto now = system_clock::now().time_since_epoch();
        const auto wait = 1000 - duration_cast<milliseconds>(now).count() % 1000 + 2;
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(wait)) > 0) {
            while (XEventsQueued(d, QueuedAfterReading) > 0) {
                XEvent ev;
                XNextEvent(d, &ev);
            }
        }
        {
        }
        std::memset(pixels.data(), n, pixels.size());
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(w),
                      static_cast<xcb_gcontext_t>(XGContextFromGC(gc)), SIDE, SIDE, 10, 10, 0,
                      static_cast<uint8_t>(DefaultDepth(d, screen)), static_cast<uint32_t>(pixels.size()), pixels.data());
        xcb_flush(c);
    }
}
