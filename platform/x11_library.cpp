// Loading the X library and its shared-memory extension by their run-time names (the ones their
// Debian packages install).
#include "platform/x11_library.h"

#include <dlfcn.h>

namespace plat {

namespace {

constexpr const char* X11_LIBRARY_FILE = "libX11.so.6";
constexpr const char* XEXT_LIBRARY_FILE = "libXext.so.6";
constexpr const char* X11_XCB_LIBRARY_FILE = "libX11-xcb.so.1";
constexpr const char* XCB_LIBRARY_FILE = "libxcb.so.1";  // loaded with the X library already

}  // namespace

const X11Library* loadX11Library(std::string* error) {
    static X11Library library;
    // Set only after a complete load, so a failed call is tried afresh the next time.
    static bool loaded = false;
    if (loaded) return &library;
    void* handle = dlopen(X11_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        if (error) *error = dlerror();
        return nullptr;
    }
    // Filled apart from the static copy: a return halfway through leaves no partly resolved
    // library behind.
    X11Library found;
// The prefix is joined to the name as text, so utf8LookupString is looked up as Xutf8LookupString.
// Each of these functions is required, and the first one missing ends the load with its name in
// *error.
#define ZIRU_X11_RESOLVE(name)                                                                       \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(handle, "X" #name));                  \
    if (found.name == nullptr) {                                                                     \
        if (error) *error = std::string(X11_LIBRARY_FILE) + ": X" #name " fehlt";                   \
        return nullptr;                                                                              \
    }
    ZIRU_X11_FUNCTIONS(ZIRU_X11_RESOLVE)
#undef ZIRU_X11_RESOLVE
    // Without the extension the pictures go through the socket.
    if (void* ext = dlopen(XEXT_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL)) {
        // The extension is all or nothing: one missing function leaves every pointer in found.shm
        // null, so testing one of them answers for the group.
        X11Library::Shm shm;
        bool all = true;
#define ZIRU_XSHM_RESOLVE(name)                                                                      \
    shm.name = reinterpret_cast<decltype(shm.name)>(dlsym(ext, "XShm" #name));                      \
    all = all && shm.name != nullptr;
        ZIRU_XSHM_FUNCTIONS(ZIRU_XSHM_RESOLVE)
#undef ZIRU_XSHM_RESOLVE
        if (all) found.shm = shm;
    }
    void* x11xcb = dlopen(X11_XCB_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    void* xcb = dlopen(XCB_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    // Both libraries are needed, since connectionOf comes from the first and the requests on that
    // connection from the second. As with the extension, a gap here is no error and leaves the
    // whole group null.
    if (x11xcb != nullptr && xcb != nullptr) {
        X11Library::Xcb functions;
        functions.connectionOf = reinterpret_cast<decltype(functions.connectionOf)>(dlsym(x11xcb, "XGetXCBConnection"));
        bool all = functions.connectionOf != nullptr;
#define ZIRU_XCB_RESOLVE(name)                                                                       \
    functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(xcb, "xcb_" #name));           \
    all = all && functions.name != nullptr;
        ZIRU_XCB_FUNCTIONS(ZIRU_XCB_RESOLVE)
#undef ZIRU_XCB_RESOLVE
        if (all) found.xcb = functions;
    }
    // The handles stay open on purpose: the stored pointers lead into these libraries and would
    // dangle after a dlclose.
    library = found;
    loaded = true;
    return &library;
}

void askFullscreen(const X11Library& x, Display* d, ::Window w, FullscreenChange change) {
    // Zeroed, so that data.l[2] stays 0: the message names no second property to change.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = x.InternAtom(d, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    // The enum's values are the protocol's own action numbers and go out unchanged: 0 removes the
    // state, 2 toggles it.
    ev.xclient.data.l[0] = static_cast<long>(change);
    ev.xclient.data.l[1] = static_cast<long>(x.InternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
    ev.xclient.data.l[3] = 1;  // from an application
    // Sent to the root window with the substructure masks, because that is where a window manager
    // listens; the window itself is named only inside the event.
    x.SendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    // SendEvent only queues the request; without the flush it could sit in the buffer until a
    // later call.
    x.Flush(d);
}

}  // namespace plat
