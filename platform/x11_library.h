// The X library (and its shared-memory extension), loaded when a window is opened rather than at
// every program start, as the SDL library is: a run without a window loads neither. Only the
// functions the windows call.
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <string>

namespace plat {

#define ZIRU_X11_FUNCTIONS(X)                                                                      \
    X(OpenDisplay) X(CloseDisplay) X(CreateWindow) X(DestroyWindow) X(MapWindow)                   \
    X(SetWMProperties) X(StoreName) X(ChangeProperty) X(InternAtom) X(InternAtoms)                 \
    X(SetWMProtocols) X(CreateGC) X(FreeGC) X(CreateImage) X(PutImage) X(Flush) X(Sync)            \
    X(Pending) X(EventsQueued) X(NextEvent) X(LookupString) X(utf8LookupString) X(OpenIM)          \
    X(CloseIM) X(CreateIC) X(DestroyIC) X(SetICFocus) X(UnsetICFocus) X(FilterEvent)               \
    X(SetLocaleModifiers) X(GetWindowProperty) X(Free) X(SendEvent) X(SetErrorHandler)             \
    X(RefreshKeyboardMapping) X(kbSetDetectableAutoRepeat) X(GetWindowAttributes)                  \
    X(GContextFromGC)

#define ZIRU_XSHM_FUNCTIONS(X) X(QueryExtension) X(CreateImage) X(Attach) X(Detach) X(PutImage)

// The connection under the X library, for the small presents: a request written and sent
// without the X library's reads of the socket at each flush.
#define ZIRU_XCB_FUNCTIONS(X) X(put_image) X(flush)

// XName as x.Name (Xutf8LookupString as x.utf8LookupString, XkbSetDetectableAutoRepeat as
// x.kbSetDetectableAutoRepeat), XShmName as x.shm.Name, xcb_name as x.xcb.name and
// XGetXCBConnection as x.xcb.connectionOf; the shm or the xcb functions are all null where one of
// their libraries is missing.
struct X11Library {
#define ZIRU_X11_POINTER(name) decltype(&X##name) name = nullptr;
    ZIRU_X11_FUNCTIONS(ZIRU_X11_POINTER)
#undef ZIRU_X11_POINTER
    struct Shm {
#define ZIRU_XSHM_POINTER(name) decltype(&XShm##name) name = nullptr;
        ZIRU_XSHM_FUNCTIONS(ZIRU_XSHM_POINTER)
#undef ZIRU_XSHM_POINTER
    } shm;
    struct Xcb {
        decltype(&XGetXCBConnection) connectionOf = nullptr;
#define ZIRU_XCB_POINTER(name) decltype(&xcb_##name) name = nullptr;
        ZIRU_XCB_FUNCTIONS(ZIRU_XCB_POINTER)
#undef ZIRU_XCB_POINTER
    } xcb;
};

// The library with all its functions, loaded at the first call and kept for the program's life;
// nullptr with *error set when it or one of its functions is missing.
const X11Library* loadX11Library(std::string* error);

// Asks the window manager to change the window's fullscreen (_NET_WM_STATE_FULLSCREEN), its own
// or the program's alike.
enum class FullscreenChange : long { End = 0, Toggle = 2 };
void askFullscreen(const X11Library& x, Display* d, ::Window w, FullscreenChange change);

}  // namespace plat
