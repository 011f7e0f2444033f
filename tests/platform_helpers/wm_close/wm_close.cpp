// Asks a window to close as a window manager's close button does: the client message
// WM_PROTOCOLS with WM_DELETE_WINDOW, sent to the client that made the window.
// Usage: wm_close <window id>. Exit 0: sent; 1: bad window id; 2: no display.
#include <X11/Xlib.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) return 1;
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || id == 0) return 1;
    Display* d = XOpenDisplay(nullptr);
    if (d == nullptr) return 2;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = id;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // No event mask: the server hands the message to the window's own client.
    const Status sent = XSendEvent(d, id, False, NoEventMask, &ev);
    XSync(d, False);
    XCloseDisplay(d);
    return sent != 0 ? 0 : 1;
}
