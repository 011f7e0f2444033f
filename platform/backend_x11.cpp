// The x11 backend: the window "Zyklora-Uhr" on the X library alone, with the keyboard as DOS key
// codes. It behaves as the sdl backend's window does (the size kept from mode to mode, resizable,
// F11 and the window manager's fullscreen, the picture centred at the largest whole factor on
// black) at a fraction of its cost: the start loads the X library and its shared-memory
// extension only, not SDL and the fifty libraries SDL opens, and an idle second is one wake of
// one poll and, when the picture changed, one write to the display connection.
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/wake_timer.h"
#include "platform/window_icon.h"
#include "platform/window_shared.h"
#include "platform/x11_library.h"

namespace plat {

namespace {

// Keys that come as key presses; characters (with umlauts, dead keys and compose sequences)
// come as the text of the press. F11 belongs to the window (fullscreen). The keypad's keys
// without Num Lock are the keys they are labelled with.
constexpr KeyMapping<KeySym> KEY_MAP[] = {
    {XK_Escape, false, KEY_ESC},         {XK_Return, false, KEY_ENTER},       {XK_KP_Enter, false, KEY_ENTER},
    {XK_BackSpace, false, KEY_BACKSPACE}, {XK_Tab, false, KEY_TAB},           {XK_ISO_Left_Tab, false, KEY_TAB},
    {XK_F1, true, SCAN_F1},              {XK_F2, true, SCAN_F2},              {XK_F3, true, SCAN_F3},
    {XK_F4, true, SCAN_F4},              {XK_F5, true, SCAN_F5},              {XK_F6, true, SCAN_F6},
    {XK_F7, true, SCAN_F7},              {XK_F8, true, SCAN_F8},              {XK_F9, true, SCAN_F9},
    {XK_F10, true, SCAN_F10},            {XK_F12, true, SCAN_F12},            {XK_Up, true, SCAN_UP},
    {XK_Down, true, SCAN_DOWN},          {XK_Left, true, SCAN_LEFT},          {XK_Right, true, SCAN_RIGHT},
    {XK_Home, true, SCAN_HOME},          {XK_End, true, SCAN_END},            {XK_Prior, true, SCAN_PAGE_UP},
    {XK_Next, true, SCAN_PAGE_DOWN},     {XK_Insert, true, SCAN_INSERT},      {XK_Delete, true, SCAN_DELETE},
    {XK_KP_Up, true, SCAN_UP},           {XK_KP_Down, true, SCAN_DOWN},       {XK_KP_Left, true, SCAN_LEFT},
    {XK_KP_Right, true, SCAN_RIGHT},     {XK_KP_Home, true, SCAN_HOME},       {XK_KP_End, true, SCAN_END},
    {XK_KP_Prior, true, SCAN_PAGE_UP},   {XK_KP_Next, true, SCAN_PAGE_DOWN},  {XK_KP_Insert, true, SCAN_INSERT},
    {XK_KP_Delete, true, SCAN_DELETE},
};

// A present of at most this many bytes goes through the socket without waiting for the server
// (the seconds); a larger one through shared memory, with a round trip before the memory is
// written again.
constexpr size_t SMALL_PUT_BYTES = 64 * 1024;

// The X library's errors would end the program; they are reported instead, except while an
// attempt whose failure is expected (the shared memory of a display on another machine) runs.
bool trappingErrors = false;
int trappedError = 0;

int onXError(Display*, XErrorEvent* e) {
    if (trappingErrors) {
        trappedError = e->error_code;
    } else {
        std::fprintf(stderr, "Zyklora-Uhr: Fehler der X-Anzeige (Code %d, Anfrage %d.%d)\n", e->error_code,
                     e->request_code, e->minor_code);
    }
    return 0;
}

// A channel of 8 bits in the visual's mask.
unsigned long channelBits(uint8_t value, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long max = mask >> shift;
    return ((value * max + 127) / 255) << shift;
}

// The window's picture memory: an image of the window's size, in shared memory where the
// display is on this machine and has the extension.
class WindowImage {
public:
    WindowImage(const X11Library& x, Display* d, Visual* visual, int depth, int width, int height, bool shm)
        : x_(x), d_(d) {
        if (shm) attachShared(visual, depth, width, height);
        if (image_ == nullptr) {
            image_ = x_.CreateImage(d_, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
            if (image_ == nullptr) return;
            image_->data = static_cast<char*>(std::calloc(static_cast<size_t>(image_->bytes_per_line),
                                                          static_cast<size_t>(height)));
            if (image_->data == nullptr) {
                XDestroyImage(image_);
                image_ = nullptr;
                return;
            }
            // The pixels are written in the machine's byte order; the X library turns them round
            // for a display that has the other one.
            image_->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
        }
    }
    ~WindowImage() {
        if (image_ == nullptr) return;
        if (shared_) {
            x_.shm.Detach(d_, &info_);
            x_.Sync(d_, False);
            shmdt(info_.shmaddr);
            image_->data = nullptr;
        }
        XDestroyImage(image_);  // frees the memory of an image outside shared memory
    }
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;

    XImage* image() const { return image_; }
    bool shared() const { return shared_; }

private:
    void attachShared(Visual* visual, int depth, int width, int height) {
        XImage* image = x_.shm.CreateImage(d_, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &info_,
                                           static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image == nullptr) return;
        info_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height),
                             IPC_CREAT | 0600);
        if (info_.shmid < 0) {
            XDestroyImage(image);
            return;
        }
        info_.shmaddr = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        bool attached = false;
        if (info_.shmaddr != reinterpret_cast<char*>(-1)) {
            trappingErrors = true;
            trappedError = 0;
            attached = x_.shm.Attach(d_, &info_) != 0;
            x_.Sync(d_, False);
            attached = attached && trappedError == 0;
            trappingErrors = false;
        }
        // Gone with the last detach, also when the program is killed.
        shmctl(info_.shmid, IPC_RMID, nullptr);
        if (!attached) {
            if (info_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(info_.shmaddr);
            XDestroyImage(image);
            return;
        }
        image->data = info_.shmaddr;
        image_ = image;
        shared_ = true;
    }

    const X11Library& x_;
    Display* d_;
    XImage* image_ = nullptr;
    XShmSegmentInfo info_{};
    bool shared_ = false;
};

// The atoms the window uses, in the order of ATOM_NAMES.
struct Atoms {
    Atom protocols, deleteWindow, ping, workArea, utf8String, name, pid, windowType, typeNormal, icon;
};
constexpr std::array<const char*, 10> ATOM_NAMES = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_PING", "_NET_WORKAREA", "UTF8_STRING", "_NET_WM_NAME", "_NET_WM_PID",
    "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_ICON"};

class X11Backend final : public Backend {
public:
    X11Backend(const X11Library& x, Display* d, Surface& surface, const PcClock& clock, const WindowOptions& options,
               EndProgram endProgram)
        : x_(x),
          d_(d),
          surface_(surface),
          clock_(clock),
          presentLog_(options.presentLog),
          endProgram_(std::move(endProgram)) {}

    // false when the window cannot be made (*error set).
    bool open(int scale, std::string* error) {
        const int screen = DefaultScreen(d_);
        const ::Window root = RootWindow(d_, screen);
        visual_ = DefaultVisual(d_, screen);
        depth_ = DefaultDepth(d_, screen);
        if (visual_->c_class != TrueColor && visual_->c_class != DirectColor) {
            if (error) *error = "Zyklora-Uhr: die X-Anzeige hat keine Echtfarben (TrueColor).";
            return false;
        }
        for (size_t i = 0; i < COLOUR_COUNT; ++i) {
            table_.pixelOf[i] = static_cast<uint32_t>(channelBits(PALETTE_RGB[i].r, visual_->red_mask) |
                                                      channelBits(PALETTE_RGB[i].g, visual_->green_mask) |
                                                      channelBits(PALETTE_RGB[i].b, visual_->blue_mask));
        }
        fd_ = ConnectionNumber(d_);
        const std::string name = DisplayString(d_);
        useShm_ = x_.shm.QueryExtension != nullptr && x_.shm.QueryExtension(d_) &&
                  (name.starts_with(":") || name.starts_with("unix:"));

        // All atoms in one round trip.
        static_assert(sizeof(Atoms) == ATOM_NAMES.size() * sizeof(Atom));
        std::array<char*, ATOM_NAMES.size()> names;
        for (size_t i = 0; i < names.size(); ++i) names[i] = const_cast<char*>(ATOM_NAMES[i]);
        x_.InternAtoms(d_, names.data(), static_cast<int>(names.size()), False, reinterpret_cast<Atom*>(&atoms_));

        const int displayW = DisplayWidth(d_, screen), displayH = DisplayHeight(d_, screen);
        if (scale <= 0) {
            const auto [usableW, usableH] = usableSize(root, displayW, displayH);
            scale = std::max(1, std::min(usableW / SCREEN_WIDTH, usableH / SCREEN_HEIGHT));
        }
        width_ = SCREEN_WIDTH * scale;
        height_ = SCREEN_HEIGHT * scale;
        XSetWindowAttributes a{};
        a.background_pixel = table_.pixelOf[0];
        a.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
        const int left = std::max(0, (displayW - width_) / 2), top = std::max(0, (displayH - height_) / 2);
        window_ = x_.CreateWindow(d_, root, left, top, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 0,
                                  depth_, InputOutput, visual_, CWBackPixel | CWEventMask, &a);
        if (window_ == 0) {
            if (error) *error = "Zyklora-Uhr: das Fenster kann nicht geöffnet werden.";
            return false;
        }
        describeWindow(left, top);
        gc_ = x_.CreateGC(d_, window_, 0, nullptr);
        Bool detectable = False;
        x_.kbSetDetectableAutoRepeat(d_, True, &detectable);  // a held key repeats presses only
        x_.MapWindow(d_, window_);
        x_.Flush(d_);
        composeCache_ = composeCacheDirectory();  // made with the window, read when typing begins
        return true;
    }

    ~X11Backend() override {
        image_.reset();
        if (ic_ != nullptr) x_.DestroyIC(ic_);
        if (im_ != nullptr) x_.CloseIM(im_);
        if (gc_ != nullptr) x_.FreeGC(d_, gc_);
        if (window_ != 0) x_.DestroyWindow(d_, window_);
        x_.CloseDisplay(d_);
    }
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    bool keyWaiting() override { return keyWaitingUntil(nextWhole(clock_.instant(), std::chrono::seconds(1))); }

    bool keyWaitingUntil(PcInstant due) override {
        // First what has come (an expose or resize asks for the whole picture), as far as it has
        // been read already: a look without I/O; the wait below finds the rest.
        if (x_.EventsQueued(d_, QueuedAlready) > 0) takeEvents();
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
            waitForEvents(-1);
            takeEvents();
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
    // The work area the window manager leaves (_NET_WORKAREA of the first desktop), else the display.
    std::pair<int, int> usableSize(::Window root, int displayW, int displayH) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::pair<int, int> size{displayW, displayH};
        if (x_.GetWindowProperty(d_, root, atoms_.workArea, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                 &after, &data) == Success && data != nullptr) {
            if (format == 32 && count >= 4) {
                const auto* area = reinterpret_cast<const long*>(data);
                size = {std::min<long>(area[2], displayW), std::min<long>(area[3], displayH)};
            }
            x_.Free(data);
        }
        return size;
    }

    // Title, class, size hints, protocols and icon, as the desktop reads them.
    void describeWindow(int left, int top) {
        XSizeHints size{};
        size.flags = USPosition | PSize | PMinSize;
        size.x = left;
        size.y = top;
        size.width = width_;
        size.height = height_;
        size.min_width = SCREEN_WIDTH;
        size.min_height = SCREEN_HEIGHT;
        XWMHints hints{};
        hints.flags = InputHint | StateHint;
        hints.input = True;
        hints.initial_state = NormalState;
        std::string className = WINDOW_CLASS;
        XClassHint classHint{className.data(), className.data()};
        x_.SetWMProperties(d_, window_, nullptr, nullptr, nullptr, 0, &size, &hints, &classHint);
        x_.StoreName(d_, window_, WINDOW_TITLE);
                x_.ChangeProperty(d_, window_, atoms_.name, atoms_.utf8String, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(WINDOW_TITLE),
                          static_cast<int>(std::strlen(WINDOW_TITLE)));
        const long pid = getpid();
        x_.ChangeProperty(d_, window_, atoms_.pid, XA_CARDINAL, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(&pid), 1);
        const long normal = static_cast<long>(atoms_.typeNormal);
        x_.ChangeProperty(d_, window_, atoms_.windowType, XA_ATOM, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(&normal), 1);
        Atom protocols[] = {atoms_.deleteWindow, atoms_.ping};
        x_.SetWMProtocols(d_, window_, protocols, 2);
        // The icon for the frame and the task bar: width, height, then ARGB by rows, one long each.
        const RgbaImage icon = readRgbaPng(windowIconPng());
        if (icon.width > 0) {
            std::vector<long> argb;
            argb.reserve(2 + static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height));
            argb.push_back(icon.width);
            argb.push_back(icon.height);
            for (size_t i = 0; i + 3 < icon.rgba.size(); i += 4) {
                argb.push_back(static_cast<long>((static_cast<uint32_t>(icon.rgba[i + 3]) << 24) |
                                                 (static_cast<uint32_t>(icon.rgba[i]) << 16) |
                                                 (static_cast<uint32_t>(icon.rgba[i + 1]) << 8) | icon.rgba[i + 2]));
            }
            x_.ChangeProperty(d_, window_, atoms_.icon, XA_CARDINAL, 32, PropModeReplace,
                              reinterpret_cast<const unsigned char*>(argb.data()), static_cast<int>(argb.size()));
        }
    }

    // The input method (dead keys, compose sequences, the desktop's input method), opened once
    // the window shows, so that the window comes up first: no key can reach it before. In the
    // user's locale, as the X library reads the Compose table for it, with the Compose cache.
    void openInputMethod() {
        inputMethodTried_ = true;
        const ScopedEnvironment cache({{"XCOMPOSECACHE", composeCache_}});
        const char* current = std::setlocale(LC_CTYPE, nullptr);
        const std::string before = current != nullptr ? current : "C";
        // A locale the system lacks leaves the one before, whose table has the dead keys too.
        std::setlocale(LC_CTYPE, "");
        x_.SetLocaleModifiers("");
        im_ = x_.OpenIM(d_, nullptr, nullptr, nullptr);
        if (im_ != nullptr) {
            ic_ = x_.CreateIC(im_, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, window_,
                              XNFocusWindow, window_, nullptr);
            if (ic_ == nullptr) {
                x_.CloseIM(im_);
                im_ = nullptr;
            } else if (focused_) {
                x_.SetICFocus(ic_);
            }
        }
        std::setlocale(LC_CTYPE, before.c_str());
        mayHaveRead_ = true;  // the input method talks to the server
        unsent_ = true;
    }

    // false when the time ran out with nothing to take; a negative timeout waits for an event.
    // A wait over a second also ends at its instant of real time (after a suspend, a clock set).
    bool waitForEvents(int timeoutMs) {
        // A flush also reads what has come, two reads of the socket: only when something is unsent.
        if (unsent_) {
            unsent_ = false;
            x_.Flush(d_);
        }
        if (x_.EventsQueued(d_, QueuedAlready) > 0) return true;
        // A round trip (or a write the server was slow to take) may have read events into the
        // connection's buffer, where a poll of the socket does not see them.
        if (mayHaveRead_) {
            mayHaveRead_ = false;
            if (x_.EventsQueued(d_, QueuedAfterReading) > 0) return true;
        }
        const bool timed = timeoutMs > SECOND_WAIT_MS && wakeTimer_.arm(std::chrono::milliseconds(timeoutMs));
        pollfd p[2] = {{fd_, POLLIN, 0}, {timed ? wakeTimer_.fd() : -1, POLLIN, 0}};
        const int n = poll(p, 2, timeoutMs);
        if (p[1].revents != 0) wakeTimer_.take();
        return n < 0 || p[0].revents != 0;  // an error or a signal: look at the connection
    }

    void takeEvents() {
        while (x_.EventsQueued(d_, QueuedAfterReading) > 0) {
            XEvent ev;
            x_.NextEvent(d_, &ev);
            handle(ev);
            unsent_ = true;  // an answer, the input method's requests
        }
    }

    void handle(XEvent& ev) {
        if (ic_ != nullptr && x_.FilterEvent(&ev, None)) return;  // part of a compose sequence
        switch (ev.type) {
            case KeyPress: keyPressed(ev.xkey); break;
            case KeyRelease:
                if (ev.xkey.keycode == f11Down_) f11Down_ = 0;
                break;
            case Expose:
                if (ev.xexpose.count == 0) wholePicture_ = true;
                break;
            case MapNotify:
                mapped_ = true;
                wholePicture_ = true;
                break;
            case UnmapNotify: mapped_ = false; break;
            case ConfigureNotify:
                if (ev.xconfigure.width != width_ || ev.xconfigure.height != height_) {
                    width_ = ev.xconfigure.width;
                    height_ = ev.xconfigure.height;
                    wholePicture_ = true;
                }
                break;
            case FocusIn:
                focused_ = true;
                if (ic_ != nullptr) x_.SetICFocus(ic_);
                break;
            case FocusOut:
                focused_ = false;
                if (ic_ != nullptr) x_.UnsetICFocus(ic_);
                break;
            case MappingNotify: x_.RefreshKeyboardMapping(&ev.xmapping); break;
            case ClientMessage:
                if (ev.xclient.message_type != atoms_.protocols || ev.xclient.format != 32) break;
                if (static_cast<Atom>(ev.xclient.data.l[0]) == atoms_.deleteWindow) {
                    endProgram_(0);
                    std::terminate();  // endProgram does not return
                }
                if (static_cast<Atom>(ev.xclient.data.l[0]) == atoms_.ping) {  // the window manager asks if we live
                    ev.xclient.window = RootWindow(d_, DefaultScreen(d_));
                    x_.SendEvent(d_, ev.xclient.window, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
                }
                break;
            default: break;
        }
    }

    void keyPressed(XKeyEvent& key) {
        char buffer[64];
        KeySym sym = NoSymbol;
        std::string text;
        if (ic_ != nullptr) {
            Status status = 0;
            int n = x_.utf8LookupString(ic_, &key, buffer, sizeof buffer, &sym, &status);
            if (status == XBufferOverflow) {
                text.resize(static_cast<size_t>(n));
                n = x_.utf8LookupString(ic_, &key, text.data(), n, &sym, &status);
                text.resize(static_cast<size_t>(std::max(n, 0)));
            } else if (status == XLookupChars || status == XLookupBoth) {
                text.assign(buffer, static_cast<size_t>(std::max(n, 0)));
            }
            if (status != XLookupKeySym && status != XLookupBoth) sym = NoSymbol;
        } else {
            // Without an input method the text is Latin-1.
            const int n = x_.LookupString(&key, buffer, sizeof buffer, &sym, nullptr);
            for (int i = 0; i < n; ++i) {
                const auto c = static_cast<uint8_t>(buffer[i]);
                if (c < 0x80) {
                    text += static_cast<char>(c);
                } else {
                    text += static_cast<char>(0xC0 | (c >> 6));
                    text += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
        }
        if (sym == XK_F11) {
            if (f11Down_ != key.keycode) toggleFullscreen();
            f11Down_ = key.keycode;
            return;
        }
        if (!appendMappedKey(KEY_MAP, sym, keys_)) appendTypedKeys(text, keys_);
    }

    void toggleFullscreen() {
        askFullscreen(x_, d_, window_, FullscreenChange::Toggle);
        wholePicture_ = true;
    }

    // The changed part of the surface, palette to pixels, scaled, into the window; a whole
    // picture also paints the window's black around it. Nothing while the window is not shown
    // (not yet mapped, iconified): its map asks for the whole picture.
    void present() {
        if (!mapped_) return;
        const bool whole = wholePicture_;
        const Rect r = areaToPresent(surface_, whole, shown_);
        wholePicture_ = false;
        if (r.right < r.left) return;
        if (!image_ || image_->image()->width != width_ || image_->image()->height != height_) {
            image_.reset();
            image_ = std::make_unique<WindowImage>(x_, d_, visual_, depth_, width_, height_, useShm_);
            if (image_->image() == nullptr) {
                image_.reset();
                wholePicture_ = true;
                return;
            }
            table_.bytesPerPixel = image_->image()->bits_per_pixel / 8;
            // The small presents through the connection under the X library, where the pixels
            // need no conversion for the display: 32 bits each (no row padding) in our order.
            const bool plain = image_->image()->bits_per_pixel == 32 &&
                               ImageByteOrder(d_) == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
            xcb_ = plain && x_.xcb.connectionOf != nullptr ? x_.xcb.connectionOf(d_) : nullptr;
            gcontext_ = static_cast<xcb_gcontext_t>(x_.GContextFromGC(gc_));
        }
        const Placement at = placePicture(width_, height_, surface_.height());
        const int pictureW = width_ - at.left, pictureH = height_ - at.top;
        const Rect out = scaledArea(r, at.scale, pictureW, pictureH);
        if (out.right < out.left && !whole) return;
        const auto w = static_cast<unsigned>(out.right - out.left + 1);
        const auto h = static_cast<unsigned>(out.bottom - out.top + 1);
        const size_t bytes = static_cast<size_t>(w) * h * static_cast<size_t>(table_.bytesPerPixel);
        if (!whole && bytes <= SMALL_PUT_BYTES && xcb_ != nullptr) {
            // Converted into memory of its own, a few rows in the cache, instead of the window's
            // image; the window's image is only used for its own, larger areas, which it converts.
            if (small_.size() < SMALL_PUT_BYTES) small_.resize(SMALL_PUT_BYTES);  // once, not at every size
            convertScaled(surface_, r, at.scale, table_,
                          PixelTarget{small_.data(), static_cast<int>(w) * table_.bytesPerPixel, pictureW, pictureH,
                                      out.left, out.top});
            x_.xcb.put_image(xcb_, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(window_), gcontext_,
                             static_cast<uint16_t>(w), static_cast<uint16_t>(h),
                             static_cast<int16_t>(out.left + at.left), static_cast<int16_t>(out.top + at.top), 0,
                             static_cast<uint8_t>(depth_), static_cast<uint32_t>(bytes), small_.data());
            x_.xcb.flush(xcb_);
            mayHaveRead_ = true;  // the write reads what has come into the connection's queue
            logPresent(presentLog_, r);
            return;
        }
        XImage* image = image_->image();
        auto* pixels = reinterpret_cast<uint8_t*>(image->data);
        const Rect inWindow = out.right < out.left ? out
                                                   : Rect{out.left + at.left, out.top + at.top, out.right + at.left,
                                                          out.bottom + at.top};
        if (whole) paintBlackAround(*image, inWindow);
        const size_t origin = static_cast<size_t>(at.top) * static_cast<size_t>(image->bytes_per_line) +
                              static_cast<size_t>(at.left) * static_cast<size_t>(table_.bytesPerPixel);
        convertScaled(surface_, r, at.scale, table_, PixelTarget{pixels + origin, image->bytes_per_line, pictureW, pictureH});
        put(whole ? Rect{0, 0, width_ - 1, height_ - 1} : inWindow);
        logPresent(presentLog_, r);
    }

    // The window's black around the picture (its area in the window, inclusive; the picture
    // itself is converted over its area).
    void paintBlackAround(XImage& image, const Rect& picture) const {
        const auto bpp = static_cast<size_t>(table_.bytesPerPixel);
        auto paint = [&](uint8_t* row, int from, int to) {  // columns [from, to)
            if (bpp == 4) {
                std::fill(reinterpret_cast<uint32_t*>(row) + from, reinterpret_cast<uint32_t*>(row) + to,
                          table_.pixelOf[0]);
                return;
            }
            for (int x = from; x < to; ++x) std::memcpy(row + static_cast<size_t>(x) * bpp, &table_.pixelOf[0], bpp);
        };
        for (int y = 0; y < height_; ++y) {
            uint8_t* row = reinterpret_cast<uint8_t*>(image.data) + static_cast<size_t>(y) * static_cast<size_t>(image.bytes_per_line);
            if (y < picture.top || y > picture.bottom || picture.right < picture.left) {
                paint(row, 0, width_);
                continue;
            }
            paint(row, 0, picture.left);
            paint(row, picture.right + 1, width_);
        }
    }

    void put(const Rect& area) {
        const auto w = static_cast<unsigned>(area.right - area.left + 1);
        const auto h = static_cast<unsigned>(area.bottom - area.top + 1);
        const long bytes = static_cast<long>(w) * h * table_.bytesPerPixel;
        if (image_->shared() && bytes > static_cast<long>(SMALL_PUT_BYTES)) {
            // The server reads the memory after the request: wait for it before the next write.
            x_.shm.PutImage(d_, window_, gc_, image_->image(), area.left, area.top, area.left, area.top, w, h, False);
            x_.Sync(d_, False);
            mayHaveRead_ = true;
        } else {
            // Copied into the request at once.
            x_.PutImage(d_, window_, gc_, image_->image(), area.left, area.top, area.left, area.top, w, h);
            x_.Flush(d_);
            if (bytes > static_cast<long>(SMALL_PUT_BYTES)) mayHaveRead_ = true;
        }
        if (!inputMethodTried_) openInputMethod();
    }

    const X11Library& x_;
    Display* d_;
    Surface& surface_;
    const PcClock& clock_;
    std::string presentLog_;
    EndProgram endProgram_;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    int fd_ = -1;
    ::Window window_ = 0;
    GC gc_ = nullptr;
    Atoms atoms_{};
    XIM im_ = nullptr;
    XIC ic_ = nullptr;
    bool inputMethodTried_ = false;
    std::string composeCache_;
    bool focused_ = false;
    bool useShm_ = false;
    bool mapped_ = false;
    bool mayHaveRead_ = true;
    bool unsent_ = true;  // requests the X library may not have sent yet
    unsigned f11Down_ = 0;  // the key code of F11 while it is held (a repeat is a press without a release)
    int width_ = 0, height_ = 0;
    std::unique_ptr<WindowImage> image_;
    xcb_connection_t* xcb_ = nullptr;  // null: every present through the X library
    xcb_gcontext_t gcontext_ = 0;
    std::vector<uint8_t> small_;
    std::deque<uint8_t> keys_;
    bool wholePicture_ = true;
    ShownPicture shown_;
    PixelTable table_{4, {}};
    WakeTimer wakeTimer_;
};

}  // namespace

std::unique_ptr<Backend> makeX11Backend(Surface& surface, const PcClock& clock, const WindowOptions& options,
                                        EndProgram endProgram, std::string* error) {
    std::string missing;
    const X11Library* x = loadX11Library(&missing);
    if (x == nullptr) {
        if (error) *error = "Zyklora-Uhr: die X-Bibliothek fehlt (" + missing + "). Ohne Fenster: ZIRU_VIDEO=headless.";
        return nullptr;
    }
    const char* name = std::getenv("DISPLAY");
    Display* d = name != nullptr && *name != '\0' ? x->OpenDisplay(nullptr) : nullptr;
    if (d == nullptr) {
        if (error) {
            *error = std::string("Zyklora-Uhr: kein Bildschirm für das Fenster (") +
                     (name == nullptr || *name == '\0' ? std::string("weder DISPLAY noch WAYLAND_DISPLAY")
                                                       : "die X-Anzeige DISPLAY=" + std::string(name) +
                                                             " ist nicht erreichbar") +
                     "). Ohne Fenster: ZIRU_VIDEO=headless.";
        }
        return nullptr;
    }
    x->SetErrorHandler(onXError);
    auto backend = std::make_unique<X11Backend>(*x, d, surface, clock, options, std::move(endProgram));
    if (!backend->open(options.scale, error)) return nullptr;
    return backend;
}

}  // namespace plat
