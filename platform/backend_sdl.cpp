// The sdl backend: the window "Zyklora-Uhr", integer-scaled, with the keyboard as DOS key codes.
// The picture goes through the window surface without GL (one thread, no measurable CPU when
// idle); only the pixels that changed since the last present are converted and updated.
#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <type_traits>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/sdl_library.h"
#include "platform/wake_timer.h"
#include "platform/window_icon.h"

#include <X11/Xutil.h>  // after SDL_syswm.h, which brings the X library's types

namespace plat {

namespace {

constexpr const char* WINDOW_TITLE = "Zyklora-Uhr";
constexpr int SECOND_MARGIN_MS = 2;  // wake just after the PC clock's second has turned
constexpr int SECOND_WAIT_MS = 1000 + SECOND_MARGIN_MS;
constexpr int MAX_WAIT_MS = 60'000 + SECOND_MARGIN_MS;  // a due further off is looked at again

struct KeyMapping {
    SDL_Keycode sym;
    bool extended;  // true: KEY_EXTENDED, then code
    uint8_t code;
};

// Keys that come as key presses; characters (with umlauts) come as text input.
constexpr KeyMapping KEY_MAP[] = {
    {SDLK_ESCAPE, false, KEY_ESC},        {SDLK_RETURN, false, KEY_ENTER},      {SDLK_KP_ENTER, false, KEY_ENTER},
    {SDLK_BACKSPACE, false, KEY_BACKSPACE}, {SDLK_TAB, false, KEY_TAB},         {SDLK_F1, true, SCAN_F1},
    {SDLK_F2, true, SCAN_F2},             {SDLK_F3, true, SCAN_F3},             {SDLK_F4, true, SCAN_F4},
    {SDLK_F5, true, SCAN_F5},             {SDLK_F6, true, SCAN_F6},             {SDLK_F7, true, SCAN_F7},
    {SDLK_F8, true, SCAN_F8},             {SDLK_F9, true, SCAN_F9},             {SDLK_F10, true, SCAN_F10},
    {SDLK_F11, true, SCAN_F11},           {SDLK_F12, true, SCAN_F12},           {SDLK_UP, true, SCAN_UP},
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

class SdlBackend final : public Backend {
public:
    SdlBackend(const SdlLibrary& sdl, Surface& surface, const PcClock& clock, SDL_Window* window, int scale,
               std::string presentLog, EndProgram endProgram)
        : sdl_(sdl),
          surface_(surface),
          clock_(clock),
          window_(window),
          scale_(scale),
          presentLog_(std::move(presentLog)),
          endProgram_(std::move(endProgram)),
          x11_(X11Connection::of(sdl, window)) {
        sdl_.StartTextInput();
    }
    ~SdlBackend() override {
        x11_.reset();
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

    void screenChanged() override {
        sdl_.SetWindowSize(window_, surface_.width() * scale_, surface_.height() * scale_);
        wholePicture_ = true;
    }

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

    // The changed part of the surface, palette to pixels, scaled, into the window.
    void present() {
        Rect r = surface_.takeDirty();
        if (wholePicture_) {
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

        SDL_Surface* ws = sdl_.GetWindowSurface(window_);
        if (ws == nullptr) {
            wholePicture_ = true;  // what was taken as shown did not reach the window
            return;
        }
        if (SDL_MUSTLOCK(ws)) sdl_.LockSurface(ws);
        const PixelTarget window{static_cast<uint8_t*>(ws->pixels), ws->pitch, ws->w, ws->h};
        const Rect out = convertScaled(surface_, r, scale_, pixelTable(ws->format), window);
        if (SDL_MUSTLOCK(ws)) sdl_.UnlockSurface(ws);
        if (out.right < out.left) return;
        const SDL_Rect area{out.left, out.top, out.right - out.left + 1, out.bottom - out.top + 1};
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
    int scale_;
    std::string presentLog_;
    EndProgram endProgram_;
    std::deque<uint8_t> keys_;
    bool wholePicture_ = true;
    ShownPicture shown_;
    PixelTable table_{0, {}};
    Uint32 tableFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    std::unique_ptr<X11Connection> x11_;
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
    if (sdl->Init(SDL_INIT_VIDEO) != 0) {
        if (error) {
            *error = std::string("Zyklora-Uhr: kein Bildschirm für das Fenster (SDL: ") + sdl->GetError() +
                     "). Ohne Fenster: ZIRU_VIDEO=headless.";
        }
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; only take them when asked to.
    const std::string driver = sdl->GetCurrentVideoDriver();
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && (driver == "offscreen" || driver == "dummy")) {
        if (error) {
            *error = "Zyklora-Uhr: kein Bildschirm für das Fenster (weder DISPLAY noch WAYLAND_DISPLAY). "
                     "Ohne Fenster: ZIRU_VIDEO=headless.";
        }
        sdl->Quit();
        return nullptr;
    }
    const int scale = options.scale > 0 ? options.scale : fittingScale(*sdl, SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_Window* window = sdl->CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          surface.width() * scale, surface.height() * scale, SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        if (error) *error = std::string("Zyklora-Uhr: das Fenster kann nicht geöffnet werden (SDL: ") + sdl->GetError() + ").";
        sdl->Quit();
        return nullptr;
    }
    setWindowIcon(*sdl, window);
    return std::make_unique<SdlBackend>(*sdl, surface, clock, window, scale, options.presentLog, std::move(endProgram));
}

}  // namespace plat
