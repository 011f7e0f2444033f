// The sdl backend: the window "Zyklora-Uhr", with the keyboard as DOS key codes. The window keeps
// its size from mode to mode and may be resized or made fullscreen (F11); the picture stands
// centred at the largest whole factor that fits, on black. It goes through the window surface
// without GL (one thread, no measurable CPU when idle), or on Wayland, where SDL gives the window
// no surface, through the compositor's shared memory; only the pixels that changed since the
// last present are converted and updated.
#include <dlfcn.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/sdl_library.h"
#include "platform/wayland_present.h"
#include "platform/wake_timer.h"
#include "platform/window_icon.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>  // after SDL_syswm.h, which brings the X library's types

namespace plat {

namespace {

constexpr const char* WINDOW_TITLE = "Zyklora-Uhr";
constexpr const char* WINDOW_CLASS = "zyklora-uhr";  // as the desktop entry's StartupWMClass
constexpr int SECOND_MARGIN_MS = 2;  // wake just after the PC clock's second has turned
constexpr int SECOND_WAIT_MS = 1000 + SECOND_MARGIN_MS;
constexpr int MAX_WAIT_MS = 60'000 + SECOND_MARGIN_MS;  // a due further off is looked at again

struct KeyMapping {
    SDL_Keycode sym;
    bool extended;  // true: KEY_EXTENDED, then code
    uint8_t code;
};

// Keys that come as key presses; characters (with umlauts) come as text input. F11 belongs to
// the window (fullscreen).
constexpr KeyMapping KEY_MAP[] = {
    {SDLK_ESCAPE, false, KEY_ESC},        {SDLK_RETURN, false, KEY_ENTER},      {SDLK_KP_ENTER, false, KEY_ENTER},
    {SDLK_BACKSPACE, false, KEY_BACKSPACE}, {SDLK_TAB, false, KEY_TAB},         {SDLK_F1, true, SCAN_F1},
    {SDLK_F2, true, SCAN_F2},             {SDLK_F3, true, SCAN_F3},             {SDLK_F4, true, SCAN_F4},
    {SDLK_F5, true, SCAN_F5},             {SDLK_F6, true, SCAN_F6},             {SDLK_F7, true, SCAN_F7},
    {SDLK_F8, true, SCAN_F8},             {SDLK_F9, true, SCAN_F9},             {SDLK_F10, true, SCAN_F10},
    {SDLK_F12, true, SCAN_F12},           {SDLK_UP, true, SCAN_UP},
    {SDLK_DOWN, true, SCAN_DOWN},         {SDLK_LEFT, true, SCAN_LEFT},         {SDLK_RIGHT, true, SCAN_RIGHT},
    {SDLK_HOME, true, SCAN_HOME},         {SDLK_END, true, SCAN_END},           {SDLK_PAGEUP, true, SCAN_PAGE_UP},
    {SDLK_PAGEDOWN, true, SCAN_PAGE_DOWN}, {SDLK_INSERT, true, SCAN_INSERT},    {SDLK_DELETE, true, SCAN_DELETE},
};

// On X11 two things of SDL's cost more than the whole drawing of an idle second, and the
// window does them through the X library SDL has already loaded: the wait for a key or the next
// change is one poll of the display connection (SDL's timed wait pumps its queue several times
// at each wake, about twenty reads of the socket a second), and a small change (the seconds) is
// put into the window without waiting for the server (SDL's update waits for a round trip, a
// second wake every second). Large changes still go through SDL's shared-memory update. Without
// the X library (Wayland, another driver) SDL does both.
class X11Connection {
public:
    static std::unique_ptr<X11Connection> of(const SdlLibrary& sdl, SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (sdl.GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
        void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (xlib == nullptr) return nullptr;
        auto x = std::unique_ptr<X11Connection>(new X11Connection);
        x->display_ = info.info.x11.display;
        x->window_ = info.info.x11.window;
        bool found = true;
        auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(xlib, name));
            found = found && function != nullptr;
        };
        int (*connectionNumber)(Display*) = nullptr;
        int (*getWindowAttributes)(Display*, Window, XWindowAttributes*) = nullptr;
        GC (*createGc)(Display*, Drawable, unsigned long, XGCValues*) = nullptr;
        resolve(connectionNumber, "XConnectionNumber");
        resolve(getWindowAttributes, "XGetWindowAttributes");
        resolve(createGc, "XCreateGC");
        resolve(x->pending_, "XPending");
        resolve(x->eventsQueued_, "XEventsQueued");
        resolve(x->createImage_, "XCreateImage");
        resolve(x->putImage_, "XPutImage");
        resolve(x->flush_, "XFlush");
        resolve(x->freeGc_, "XFreeGC");
        resolve(x->internAtom_, "XInternAtom");
        resolve(x->getWindowProperty_, "XGetWindowProperty");
        resolve(x->free_, "XFree");
        resolve(x->sendEvent_, "XSendEvent");
        dlclose(xlib);  // SDL keeps it loaded
        XWindowAttributes attributes{};
        if (!found || x->display_ == nullptr || getWindowAttributes(x->display_, x->window_, &attributes) == 0) {
            return nullptr;
        }
        x->visual_ = attributes.visual;
        x->depth_ = attributes.depth;
        x->fd_ = connectionNumber(x->display_);
        x->gc_ = createGc(x->display_, x->window_, 0, nullptr);
        if (x->gc_ == nullptr) return nullptr;
        return x;
    }
    ~X11Connection() {
        dropImage();
        if (gc_ != nullptr) freeGc_(display_, gc_);
    }
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // Events already read and queued, by SDL or by the X library; no I/O.
    bool eventsQueued(const SdlLibrary& sdl) const {
        return sdlQueued(sdl) || eventsQueued_(display_, QueuedAlready) > 0;
    }

    // false when the time ran out with nothing to take; true when SDL may have events for us.
    // An armed timer ends the wait as the time running out does.
    bool wait(const SdlLibrary& sdl, int timeoutMs, WakeTimer* timer) const {
        // XPending flushes what is unsent and takes in what has already arrived (SDL's update
        // reads the socket while it waits for the server).
        if (sdlQueued(sdl) || pending_(display_) > 0) return true;
        pollfd p[2] = {{fd_, POLLIN, 0}, {timer != nullptr ? timer->fd() : -1, POLLIN, 0}};
        const int n = poll(p, 2, timeoutMs);
        if (p[1].revents != 0) timer->take();
        return n < 0 || p[0].revents != 0;  // an error or a signal: let SDL look
    }

    // The area of the window surface's pixels into the window, or false when it is too large to
    // go through the socket cheaply (then SDL's update takes it). The pixels are copied into the
    // request at once, so the surface may change right after.
    bool put(SDL_Surface* ws, const SDL_Rect& area) {
        if (static_cast<long>(area.w) * area.h * ws->format->BytesPerPixel > MAX_PUT_BYTES) return false;
        if (image_ == nullptr || imageW_ != ws->w || imageH_ != ws->h || imagePitch_ != ws->pitch) {
            dropImage();
            image_ = createImage_(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                                  static_cast<char*>(ws->pixels), static_cast<unsigned>(ws->w),
                                  static_cast<unsigned>(ws->h), 32, ws->pitch);
            if (image_ == nullptr) return false;
            imageW_ = ws->w;
            imageH_ = ws->h;
            imagePitch_ = ws->pitch;
        }
        // SDL's surface matches the window's visual, as its own image of the window does.
        if (image_->bits_per_pixel != ws->format->BitsPerPixel) return false;
        image_->data = static_cast<char*>(ws->pixels);
        putImage_(display_, window_, gc_, image_, area.x, area.y, area.x, area.y, static_cast<unsigned>(area.w),
                  static_cast<unsigned>(area.h));
        flush_(display_);
        return true;
    }

    // Whether the window manager shows the window fullscreen (_NET_WM_STATE).
    bool fullscreen() const {
        const Atom state = internAtom_(display_, "_NET_WM_STATE", False);
        const Atom wanted = internAtom_(display_, "_NET_WM_STATE_FULLSCREEN", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (getWindowProperty_(display_, window_, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                               &data) != Success || data == nullptr) {
            return false;
        }
        const bool found = format == 32 && std::find(reinterpret_cast<Atom*>(data),
                                                     reinterpret_cast<Atom*>(data) + count, wanted) !=
                                               reinterpret_cast<Atom*>(data) + count;
        free_(data);
        return found;
    }

    // Asks the window manager to end its fullscreen, as the desktop's own key would.
    void endFullscreen() const {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = window_;
        ev.xclient.message_type = internAtom_(display_, "_NET_WM_STATE", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = 0;  // remove
        ev.xclient.data.l[1] = static_cast<long>(internAtom_(display_, "_NET_WM_STATE_FULLSCREEN", False));
        ev.xclient.data.l[3] = 1;  // from an application
        sendEvent_(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &ev);
        flush_(display_);
    }

private:
    static constexpr long MAX_PUT_BYTES = 256 * 1024;

    X11Connection() = default;

    static bool sdlQueued(const SdlLibrary& sdl) { return sdl.HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE; }

    void dropImage() {
        if (image_ == nullptr) return;
        image_->data = nullptr;  // the pixels are SDL's
        XDestroyImage(image_);
        image_ = nullptr;
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    int fd_ = -1;
    GC gc_ = nullptr;
    XImage* image_ = nullptr;
    int imageW_ = 0, imageH_ = 0, imagePitch_ = 0;
    int (*pending_)(Display*) = nullptr;
    int (*eventsQueued_)(Display*, int) = nullptr;
    XImage* (*createImage_)(Display*, Visual*, unsigned, int, int, char*, unsigned, unsigned, int, int) = nullptr;
    int (*putImage_)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned) = nullptr;
    int (*flush_)(Display*) = nullptr;
    int (*freeGc_)(Display*, GC) = nullptr;
    Atom (*internAtom_)(Display*, const char*, Bool) = nullptr;
    int (*getWindowProperty_)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                              unsigned long*, unsigned char**) = nullptr;
    int (*free_)(void*) = nullptr;
    Status (*sendEvent_)(Display*, Window, Bool, long, XEvent*) = nullptr;
};

// The largest integer scale at which a width x height picture fits the usable display area.
int fittingScale(const SdlLibrary& sdl, int width, int height) {
    SDL_Rect usable{};
    if (sdl.GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / width, usable.h / height));
}

// The clock's icon for the window frame and the task bar; without it the window is still usable.
void setWindowIcon(const SdlLibrary& sdl, SDL_Window* window) {
    RgbaImage icon = readRgbaPng(windowIconPng());
    if (icon.width == 0) return;
    SDL_Surface* s = sdl.CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                        icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return;
    sdl.SetWindowIcon(window, s);
    sdl.FreeSurface(s);
}

// The X library's cache of the parsed Compose table (the dead keys and compose sequences of the
// keyboard): $XDG_CACHE_HOME/zyklora-uhr/compose, made when missing. Without a cache the X
// library parses the locale's Compose file at every start, about 8 ms of CPU, more than half of
// the clock's start to its window; with it the table is read back in a fraction of that.
std::string composeCacheDirectory() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string dir;
    if (cache != nullptr && *cache == '/') {
        dir = cache;
    } else if (home != nullptr && *home == '/') {
        dir = std::string(home) + "/.cache";
    } else {
        return "";
    }
    for (const char* part : {"", "/zyklora-uhr", "/compose"}) {
        dir += part;
        if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    }
    return dir;
}

// SDL's video with what SDL and the X library read from the environment at this point only: the
// window class (X11) and application id (Wayland) WINDOW_CLASS, and the Compose cache. What the
// user set is kept; ours is taken away again, so that the programs the clock starts do not
// inherit it.
bool initVideo(const SdlLibrary& sdl) {
    const std::string composeCache = composeCacheDirectory();
    const std::pair<const char*, const char*> settings[] = {{"SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS},
                                                            {"SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS},
                                                            {"XCOMPOSECACHE", composeCache.c_str()}};
    std::vector<const char*> ours;
    for (const auto& [name, value] : settings) {
        if (*value != '\0' && std::getenv(name) == nullptr && setenv(name, value, 0) == 0) ours.push_back(name);
    }
    const bool ok = sdl.Init(SDL_INIT_VIDEO) == 0;
    for (const char* name : ours) unsetenv(name);
    return ok;
}

class SdlBackend final : public Backend {
public:
    SdlBackend(const SdlLibrary& sdl, Surface& surface, const PcClock& clock, SDL_Window* window,
               std::string presentLog, EndProgram endProgram)
        : sdl_(sdl),
          surface_(surface),
          clock_(clock),
          window_(window),
          presentLog_(std::move(presentLog)),
          endProgram_(std::move(endProgram)),
          x11_(X11Connection::of(sdl, window)) {}
    ~SdlBackend() override {
        x11_.reset();
        wayland_.reset();
        sdl_.DestroyWindow(window_);
        sdl_.Quit();
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool keyWaiting() override { return keyWaitingUntil(nextWhole(clock_.instant(), std::chrono::seconds(1))); }

    bool keyWaitingUntil(PcInstant due) override {
        // First what has come, since an expose or resize asks for the whole picture; on X11 only
        // when something is queued (a look without I/O), else the wait below finds it.
        if (!x11_ || x11_->eventsQueued(sdl_)) takeEvents();
        present();
        if (!keys_.empty()) return true;
        const int timeout =
            static_cast<int>(std::min<int64_t>(MAX_WAIT_MS, clock_.until(due).count() + SECOND_MARGIN_MS));
        if (!waitForEvents(timeout)) return false;
        takeEvents();
        present();
        return !keys_.empty();
    }

    int readKey() override {
        takeEvents();
        present();
        while (keys_.empty()) {
            SDL_Event ev;
            if (sdl_.WaitEvent(&ev) != 0) handle(ev);
            present();
        }
        const int key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void screenChanged() override { wholePicture_ = true; }

    bool scriptExhausted() const override { return false; }
    std::optional<std::string> unusedKeys() const override { return std::nullopt; }

private:
    // false when the time ran out with nothing to take.
    bool waitForEvents(int timeoutMs) {
        if (x11_) {
            const bool timed = timeoutMs > SECOND_WAIT_MS && wakeTimer_.arm(std::chrono::milliseconds(timeoutMs));
            return x11_->wait(sdl_, timeoutMs, timed ? &wakeTimer_ : nullptr);
        }
        // Without the X connection nothing watches the real-time clock: a second at most.
        SDL_Event ev;
        if (sdl_.WaitEventTimeout(&ev, std::min(timeoutMs, SECOND_WAIT_MS)) == 0) return false;
        handle(ev);
        return true;
    }

    void takeEvents() {
        SDL_Event ev;
        while (sdl_.PollEvent(&ev) != 0) handle(ev);
    }

    void handle(const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_QUIT:
                endProgram_(0);
                std::terminate();  // endProgram does not return
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN) {
                    wholePicture_ = true;
                }
                break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_F11) {
                    if (ev.key.repeat == 0) toggleFullscreen();
                    break;
                }
                for (const KeyMapping& k : KEY_MAP) {
                    if (k.sym != ev.key.keysym.sym) continue;
                    if (k.extended) keys_.push_back(KEY_EXTENDED);
                    keys_.push_back(k.code);
                }
                break;
            case SDL_TEXTINPUT: addText(ev.text.text); break;
            default: break;
        }
    }

    // SDL on X11 does not learn of a fullscreen the window manager set (its own key, a pager);
    // the window manager is asked to end that one.
    void toggleFullscreen() {
        const bool full = (sdl_.GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        if (!full && x11_ && x11_->fullscreen()) {
            x11_->endFullscreen();
        } else {
            sdl_.SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        wholePicture_ = true;
    }

    // Each character of the text as its CP437 code; characters the code page lacks are dropped.
    void addText(std::string_view utf8) {
        size_t i = 0;
        while (i < utf8.size()) {
            const auto lead = static_cast<uint8_t>(utf8[i]);
            const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            const std::string_view one = utf8.substr(i, len);
            const std::string code = cp437::fromUtf8(one);
            if (code.size() == 1 && (code != "?" || one == "?")) keys_.push_back(static_cast<uint8_t>(code[0]));
            i += len;
        }
    }

    // The changed part of the surface, palette to pixels, scaled, into the window; a whole
    // picture also paints the window's black around it.
    void present() {
        Rect r = surface_.takeDirty();
        const bool whole = wholePicture_;
        if (whole) {
            r = Rect{0, 0, surface_.maxX(), surface_.maxY()};
            shown_.forget();
        }
        wholePicture_ = false;
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        r.right = std::min(r.right, surface_.maxX());
        r.bottom = std::min(r.bottom, surface_.maxY());
        r = shown_.changedWithin(surface_, r);
        if (r.right < r.left || r.bottom < r.top) return;

        if (wayland_) {
            if (wayland_->present(surface_, r, whole)) {
                logPresent(r);
            } else {
                wholePicture_ = true;
            }
            return;
        }
        SDL_Surface* ws = sdl_.GetWindowSurface(window_);
        if (ws == nullptr) {
            wayland_ = WaylandPresent::of(sdl_, window_);
            wholePicture_ = true;  // what was taken as shown did not reach the window
            if (wayland_) present();
            return;
        }
        const PixelTable& table = pixelTable(ws->format);
        if (whole) sdl_.FillRect(ws, nullptr, table.pixelOf[0]);
        const Placement at = placePicture(ws->w, ws->h, surface_.height());
        if (SDL_MUSTLOCK(ws)) sdl_.LockSurface(ws);
        const size_t origin = static_cast<size_t>(at.top) * static_cast<size_t>(ws->pitch) +
                              static_cast<size_t>(at.left) * ws->format->BytesPerPixel;
        const PixelTarget picture{static_cast<uint8_t*>(ws->pixels) + origin, ws->pitch, ws->w - at.left,
                                  ws->h - at.top};
        const Rect out = convertScaled(surface_, r, at.scale, table, picture);
        if (SDL_MUSTLOCK(ws)) sdl_.UnlockSurface(ws);
        if (out.right < out.left && !whole) return;
        const SDL_Rect area = whole ? SDL_Rect{0, 0, ws->w, ws->h}
                                    : SDL_Rect{out.left + at.left, out.top + at.top, out.right - out.left + 1,
                                               out.bottom - out.top + 1};
        if (!x11_ || !x11_->put(ws, area)) sdl_.UpdateWindowSurfaceRects(window_, &area, 1);
        logPresent(r);
    }

    // The palette's pixel values in the window surface's format, made again only when it changes.
    const PixelTable& pixelTable(const SDL_PixelFormat* format) {
        if (tableFormat_ != format->format || table_.bytesPerPixel != format->BytesPerPixel) {
            tableFormat_ = format->format;
            table_.bytesPerPixel = format->BytesPerPixel;
            for (size_t i = 0; i < table_.pixelOf.size(); ++i) {
                table_.pixelOf[i] = sdl_.MapRGB(format, PALETTE_RGB[i].r, PALETTE_RGB[i].g, PALETTE_RGB[i].b);
            }
        }
        return table_;
    }

    void logPresent(const Rect& r) const {
        if (presentLog_.empty()) return;
        if (std::FILE* f = std::fopen(presentLog_.c_str(), "ae")) {
            std::fprintf(f, "present %d %d %d %d\n", r.left, r.top, r.right, r.bottom);
            std::fclose(f);
        }
    }

    const SdlLibrary& sdl_;
    Surface& surface_;
    const PcClock& clock_;
    SDL_Window* window_;
    std::string presentLog_;
    EndProgram endProgram_;
    std::deque<uint8_t> keys_;
    bool wholePicture_ = true;
    ShownPicture shown_;
    PixelTable table_{0, {}};
    Uint32 tableFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    std::unique_ptr<X11Connection> x11_;
    std::unique_ptr<WaylandPresent> wayland_;  // only where the window has no surface
    WakeTimer wakeTimer_;
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend(Surface& surface, const PcClock& clock, const SdlOptions& options,
                                        EndProgram endProgram, std::string* error) {
    std::string missing;
    const SdlLibrary* sdl = loadSdlLibrary(&missing);
    if (sdl == nullptr) {
        if (error) {
            *error = "Zyklora-Uhr: die SDL-Bibliothek fehlt (" + missing + "). Ohne Fenster: ZIRU_VIDEO=headless.";
        }
        return nullptr;
    }
    sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A clock that stands open all day must not keep the screen from blanking and locking.
    sdl->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SIGTERM and SIGINT end the program as they end others: SDL's handlers would turn them into
    // a quit event that only its event pump finds, and the X11 wait pumps only when the display
    // connection has something.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Outside a Wayland session only X is tried: SDL's try of Wayland there finds nothing and
    // writes the Wayland library's complaints to standard error.
    const char* display = std::getenv("DISPLAY");
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverAsked && std::getenv("WAYLAND_DISPLAY") == nullptr) sdl->SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const std::string noScreen = "Zyklora-Uhr: kein Bildschirm für das Fenster (";
    const std::string headless = ". Ohne Fenster: ZIRU_VIDEO=headless.";
    if (!initVideo(*sdl)) {
        if (error) {
            if (driverAsked || std::getenv("WAYLAND_DISPLAY") != nullptr) {
                *error = noScreen + "SDL: " + sdl->GetError() + ")" + headless;
            } else if (display == nullptr || *display == '\0') {
                *error = noScreen + "weder DISPLAY noch WAYLAND_DISPLAY)" + headless;
            } else {
                *error = noScreen + "die X-Anzeige DISPLAY=" + display + " ist nicht erreichbar)" + headless;
            }
        }
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only take them when asked to.
    const std::string driver = sdl->GetCurrentVideoDriver();
    if (!driverAsked && (driver == "offscreen" || driver == "dummy")) {
        if (error) *error = noScreen + "weder DISPLAY noch WAYLAND_DISPLAY)" + headless;
        sdl->Quit();
        return nullptr;
    }
    const int scale = options.scale > 0 ? options.scale : fittingScale(*sdl, SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_Window* window = sdl->CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        if (error) *error = std::string("Zyklora-Uhr: das Fenster kann nicht geöffnet werden (SDL: ") + sdl->GetError() + ").";
        sdl->Quit();
        return nullptr;
    }
    sdl->SetWindowMinimumSize(window, SCREEN_WIDTH, SCREEN_HEIGHT);
    setWindowIcon(*sdl, window);
    return std::make_unique<SdlBackend>(*sdl, surface, clock, window, options.presentLog, std::move(endProgram));
}

}  // namespace plat
