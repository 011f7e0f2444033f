// The sdl backend: the window "Zyklora-Uhr" through SDL, in a Wayland session or when asked for
// (outside one the x11 backend draws the same window on the X library alone, at less cost), with
// the keyboard as DOS key codes. The window keeps its size from mode to mode and may be resized
// or made fullscreen (F11); the picture stands centred at the largest whole factor that fits, on
// black. It goes through the window surface without GL (one thread, no measurable CPU when
// idle), or on Wayland, where SDL gives the window no surface, through the compositor's shared
// memory; only the pixels that changed since the last present are converted and updated.
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/sdl_library.h"
#include "platform/wayland_present.h"
#include "platform/wake_timer.h"
#include "platform/window_icon.h"
#include "platform/window_shared.h"
#include "platform/x11_library.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>  // after SDL_syswm.h, which brings the X library's types

namespace plat {

namespace {

// Keys that come as key presses; characters (with umlauts) come as text input. F11 belongs to
// the window (fullscreen).
constexpr KeyMapping<SDL_Keycode> KEY_MAP[] = {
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
        const X11Library* xlib = loadX11Library(nullptr);  // SDL has loaded it already
        if (xlib == nullptr) return nullptr;
        auto x = std::unique_ptr<X11Connection>(new X11Connection(*xlib));
        x->display_ = info.info.x11.display;
        x->window_ = info.info.x11.window;
        XWindowAttributes attributes{};
        if (x->display_ == nullptr || xlib->GetWindowAttributes(x->display_, x->window_, &attributes) == 0) {
            return nullptr;
        }
        x->visual_ = attributes.visual;
        x->depth_ = attributes.depth;
        x->fd_ = ConnectionNumber(x->display_);
        x->gc_ = xlib->CreateGC(x->display_, x->window_, 0, nullptr);
        if (x->gc_ == nullptr) return nullptr;
        return x;
    }
    ~X11Connection() {
        dropImage();
        if (gc_ != nullptr) x_.FreeGC(display_, gc_);
    }
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // Events already read and queued, by SDL or by the X library; no I/O.
    bool eventsQueued(const SdlLibrary& sdl) const {
        return sdlQueued(sdl) || x_.EventsQueued(display_, QueuedAlready) > 0;
    }

    // false when the time ran out with nothing to take; true when SDL may have events for us.
    // An armed timer ends the wait as the time running out does.
    bool wait(const SdlLibrary& sdl, int timeoutMs, WakeTimer* timer) const {
        // XPending flushes what is unsent and takes in what has already arrived (SDL's update
        // reads the socket while it waits for the server).
        if (sdlQueued(sdl) || x_.Pending(display_) > 0) return true;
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
            image_ = x_.CreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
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
        x_.PutImage(display_, window_, gc_, image_, area.x, area.y, area.x, area.y, static_cast<unsigned>(area.w),
                  static_cast<unsigned>(area.h));
        x_.Flush(display_);
        return true;
    }

    // Whether the window manager shows the window fullscreen (_NET_WM_STATE).
    bool fullscreen() const {
        const Atom state = x_.InternAtom(display_, "_NET_WM_STATE", False);
        const Atom wanted = x_.InternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (x_.GetWindowProperty(display_, window_, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                               &data) != Success || data == nullptr) {
            return false;
        }
        const bool found = format == 32 && std::find(reinterpret_cast<Atom*>(data),
                                                     reinterpret_cast<Atom*>(data) + count, wanted) !=
                                               reinterpret_cast<Atom*>(data) + count;
        x_.Free(data);
        return found;
    }

    // Asks the window manager to end its fullscreen, as the desktop's own key would.
    void endFullscreen() const { askFullscreen(x_, display_, window_, FullscreenChange::End); }

private:
    static constexpr long MAX_PUT_BYTES = 256 * 1024;

    explicit X11Connection(const X11Library& x) : x_(x) {}

    static bool sdlQueued(const SdlLibrary& sdl) { return sdl.HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE; }

    void dropImage() {
        if (image_ == nullptr) return;
        image_->data = nullptr;  // the pixels are SDL's
        XDestroyImage(image_);
        image_ = nullptr;
    }

    const X11Library& x_;
    Display* display_ = nullptr;
    Window window_ = 0;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    int fd_ = -1;
    GC gc_ = nullptr;
    XImage* image_ = nullptr;
    int imageW_ = 0, imageH_ = 0, imagePitch_ = 0;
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

// SDL's video with what SDL and the X library read from the environment at this point only: the
// window class (X11) and application id (Wayland) WINDOW_CLASS, and the Compose cache.
bool initVideo(const SdlLibrary& sdl) {
    const ScopedEnvironment settings({{"SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS},
                                      {"SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS},
                                      {"XCOMPOSECACHE", composeCacheDirectory()}});
    return sdl.Init(SDL_INIT_VIDEO) == 0;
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
        if (!waitForEvents(waitTimeoutMs(clock_, due))) return false;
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
                appendMappedKey(KEY_MAP, ev.key.keysym.sym, keys_);
                break;
            case SDL_TEXTINPUT:
                appendTypedKeys(ev.text.text, keys_);
                break;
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

    // The changed part of the surface, palette to pixels, scaled, into the window; a whole
    // picture also paints the window's black around it.
    void present() {
        const bool whole = wholePicture_;
        const Rect r = areaToPresent(surface_, whole, shown_);
        wholePicture_ = false;
        if (r.right < r.left) return;

        if (wayland_) {
            if (wayland_->present(surface_, r, whole)) {
                logPresent(presentLog_, r);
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
        logPresent(presentLog_, r);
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

std::unique_ptr<Backend> makeSdlBackend(Surface& surface, const PcClock& clock, const WindowOptions& options,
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

std::unique_ptr<Backend> makeWindowBackend(Surface& surface, const PcClock& clock, const WindowOptions& options,
                                           EndProgram endProgram, std::string* error) {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    const bool sdl = options.video == Video::Sdl ||
                     (options.video == Video::Window && (set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER")));
    return sdl ? makeSdlBackend(surface, clock, options, std::move(endProgram), error)
               : makeX11Backend(surface, clock, options, std::move(endProgram), error);
}

}  // namespace plat
