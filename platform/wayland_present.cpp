// The Wayland shared-memory present. The protocol's requests are sent through
// wl_proxy_marshal_flags with the opcodes of the protocol header, because the header's inline
// request functions would link the Wayland library into every program.
#include "platform/wayland_present.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace plat {

// Shows a picture in SDL's Wayland window by drawing into shared-memory buffers and committing
// them to the surface itself. The library's entry points are looked up once in the copy SDL has
// loaded; the struct takes just their types from the header, so nothing here needs linking.
// Construction puts the registry on a private event queue and binds the shared memory through it,
// and objects made from these inherit that queue. Each present sizes the buffers to the window,
// adds the changed area to what every buffer still lacks, brings a free one up to date and commits
// it, after which it is busy until its release event is dispatched.
struct WaylandLibrary {
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    decltype(&wl_proxy_get_version) version = nullptr;
    decltype(&wl_proxy_create_wrapper) createWrapper = nullptr;
    decltype(&wl_proxy_wrapper_destroy) wrapperDestroy = nullptr;
    decltype(&wl_proxy_set_queue) setQueue = nullptr;
    decltype(&wl_display_create_queue) createQueue = nullptr;
    decltype(&wl_event_queue_destroy) queueDestroy = nullptr;
    decltype(&wl_display_roundtrip_queue) roundtripQueue = nullptr;
    decltype(&wl_display_dispatch_queue_pending) dispatchQueuePending = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    const wl_interface* registryInterface = nullptr;
    const wl_interface* shmInterface = nullptr;
    const wl_interface* shmPoolInterface = nullptr;
    const wl_interface* bufferInterface = nullptr;
};

namespace {

// Passed twice when binding, as the proxy's version and as the request's argument; pools and
// buffers take their version from the bound object.
constexpr uint32_t SHM_VERSION = 1;

// The library SDL has loaded, or nullptr when it is not loaded or lacks a function.
const WaylandLibrary* loadedWaylandLibrary() {
    // Runs once and keeps its result, a failure included: a first call before SDL has loaded the
    // library would yield nullptr for the rest of the program. WaylandPresent::of therefore checks
    // the subsystem first.
    static const WaylandLibrary library = [] {
        WaylandLibrary l;
        void* handle = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (handle == nullptr) return l;
        bool found = true;
        // Serves functions and interface data alike, since dlsym returns an address for both. One
        // missing name leaves found false, whatever resolves later.
        auto resolve = [&](auto& pointer, const char* name) {
            pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(handle, name));
            found = found && pointer != nullptr;
        };
        resolve(l.marshalFlags, "wl_proxy_marshal_flags");
        resolve(l.addListener, "wl_proxy_add_listener");
        resolve(l.destroy, "wl_proxy_destroy");
        resolve(l.version, "wl_proxy_get_version");
        resolve(l.createWrapper, "wl_proxy_create_wrapper");
        resolve(l.wrapperDestroy, "wl_proxy_wrapper_destroy");
        resolve(l.setQueue, "wl_proxy_set_queue");
        resolve(l.createQueue, "wl_display_create_queue");
        resolve(l.queueDestroy, "wl_event_queue_destroy");
        resolve(l.roundtripQueue, "wl_display_roundtrip_queue");
        resolve(l.dispatchQueuePending, "wl_display_dispatch_queue_pending");
        resolve(l.flush, "wl_display_flush");
        resolve(l.registryInterface, "wl_registry_interface");
        resolve(l.shmInterface, "wl_shm_interface");
        resolve(l.shmPoolInterface, "wl_shm_pool_interface");
        resolve(l.bufferInterface, "wl_buffer_interface");
        dlclose(handle);  // SDL keeps it loaded
        // A null marshalFlags marks the whole table as unusable, so callers never meet a partly
        // filled one.
        if (!found) l.marshalFlags = nullptr;
        return l;
    }();
    return library.marshalFlags != nullptr ? &library : nullptr;
}

// The client library's object types are opaque structs that are proxies underneath, so a cast is
// enough.
wl_proxy* proxy(void* object) { return static_cast<wl_proxy*>(object); }

// Edges are inclusive and right < left means empty. An empty side has to be skipped, or {0, 0, -1,
// -1} would stretch the result to the top left corner. Example: {2, 3, 5, 6} and {4, 1, 9, 4} give
// {2, 1, 9, 6}.
Rect unite(const Rect& a, const Rect& b) {
    if (a.right < a.left) return b;
    if (b.right < b.left) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// XRGB8888, as the compositor's shared memory takes it on a little- or big-endian machine.
constexpr PixelTable XRGB_TABLE = [] {
    PixelTable t{4, {}};
    for (size_t i = 0; i < t.pixelOf.size(); ++i) {
        // Red, green and blue from the high byte down: 0x12, 0x34, 0x56 become 0x123456. Red and
        // green are widened before they are shifted.
        t.pixelOf[i] = uint32_t{PALETTE_RGB[i].r} << 16 | uint32_t{PALETTE_RGB[i].g} << 8 | PALETTE_RGB[i].b;
    }
    return t;
}();

}  // namespace

std::unique_ptr<WaylandPresent> WaylandPresent::of(const SdlLibrary& sdl, SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version the caller was built with from this field and fails the query if it is
    // not filled in.
    SDL_VERSION(&info.version);
    if (sdl.GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    const WaylandLibrary* wl = loadedWaylandLibrary();
    if (wl == nullptr || info.info.wl.display == nullptr || info.info.wl.surface == nullptr) return nullptr;
    auto p = std::unique_ptr<WaylandPresent>(
        new WaylandPresent(sdl, window, *wl, info.info.wl.display, info.info.wl.surface));
    // The constructor reports failure by leaving shm_ null, wherever it stopped; the destructor
    // then releases what had been made. The move is needed because the conditional would otherwise
    // copy the pointer.
    return p->shm_ != nullptr ? std::move(p) : nullptr;
}

WaylandPresent::WaylandPresent(const SdlLibrary& sdl, SDL_Window* window, const WaylandLibrary& wl,
                               wl_display* display, wl_surface* surface)
    : sdl_(sdl), window_(window), wl_(wl), display_(display), surface_(surface) {
    queue_ = wl_.createQueue(display_);
    if (queue_ == nullptr) return;
    // A wrapper carries the private queue without changing the queue of SDL's display. The
    // registry is created from it and so is on that queue from the start, before any of its events
    // can be dispatched elsewhere.
    auto* wrapped = static_cast<wl_display*>(wl_.createWrapper(display_));
    if (wrapped == nullptr) return;
    wl_.setQueue(proxy(wrapped), queue_);
    registry_ = reinterpret_cast<wl_registry*>(wl_.marshalFlags(proxy(wrapped), WL_DISPLAY_GET_REGISTRY,
                                                                wl_.registryInterface,
                                                                wl_.version(proxy(wrapped)), 0, nullptr));
    wl_.wrapperDestroy(wrapped);
    if (registry_ == nullptr) return;
    // Static because the library keeps the pointer and does not copy the listener. The removal
    // handler does nothing but must exist: the library aborts on a null handler.
    static const wl_registry_listener listener{
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
            auto* self = static_cast<WaylandPresent*>(data);
            // The first wl_shm announced is bound, later ones are ignored.
            if (self->shm_ != nullptr || std::string_view(interface) != "wl_shm") return;
            self->shm_ = reinterpret_cast<wl_shm*>(
                self->wl_.marshalFlags(proxy(registry), WL_REGISTRY_BIND, self->wl_.shmInterface, SHM_VERSION, 0,
                                       name, self->wl_.shmInterface->name, SHM_VERSION, nullptr));
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_.addListener(proxy(registry_), reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
                    this);
    // When this returns, the globals announced for the registry have been handled, so shm_ is
    // either bound or stays null.
    wl_.roundtripQueue(display_, queue_);
}

// Proxies go before the queue they are attached to.
WaylandPresent::~WaylandPresent() {
    dropBuffers();
    if (shm_ != nullptr) wl_.destroy(proxy(shm_));
    if (registry_ != nullptr) wl_.destroy(proxy(registry_));
    if (queue_ != nullptr) wl_.queueDestroy(queue_);
}

// One mapping holds the buffers back to back. With two at 640 x 400, the pitch is 2560, each takes
// 1,024,000 bytes and the second starts at that offset. After a false return, present calls
// dropBuffers to clear what was made.
bool WaylandPresent::makeBuffers(int width, int height) {
    dropBuffers();
    const int fd = memfd_create("zyklora-uhr", MFD_CLOEXEC);
    if (fd < 0) return false;
    const int pitch = width * 4;
    const size_t one = static_cast<size_t>(pitch) * static_cast<size_t>(height);
    const size_t bytes = one * buffers_.size();
    // The file starts empty and needs its length first; touching mapped pages beyond its end would
    // raise SIGBUS.
    void* memory = ftruncate(fd, static_cast<off_t>(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    auto* pool = wl_.marshalFlags(proxy(shm_), WL_SHM_CREATE_POOL, wl_.shmPoolInterface, wl_.version(proxy(shm_)),
                                  0, nullptr, fd, static_cast<int32_t>(bytes));
    close(fd);  // the pool holds it
    // Recorded before the pool is checked, so that dropBuffers can unmap the memory on the failure
    // paths below.
    memory_ = memory;
    memoryBytes_ = bytes;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    if (pool == nullptr) return false;
    // The listener's data is the Buffer's own address, so the elements of buffers_ must stay where
    // they are while their proxies live.
    static const wl_buffer_listener released{[](void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }};
    for (size_t i = 0; i < buffers_.size(); ++i) {
        Buffer& b = buffers_[i];
        b = Buffer{};
        b.pixels = static_cast<uint8_t*>(memory) + i * one;
        b.buffer = reinterpret_cast<wl_buffer*>(
            wl_.marshalFlags(pool, WL_SHM_POOL_CREATE_BUFFER, wl_.bufferInterface, wl_.version(pool), 0, nullptr,
                             static_cast<int32_t>(i * one), width, height, pitch, WL_SHM_FORMAT_XRGB8888));
        if (b.buffer != nullptr) {
            wl_.addListener(proxy(b.buffer), reinterpret_cast<void (**)(void)>(const_cast<wl_buffer_listener*>(&released)),
                            &b);
        }
    }
    // The pool can go at once, as its buffers keep the compositor's side of the memory alive.
    wl_.marshalFlags(pool, WL_SHM_POOL_DESTROY, nullptr, wl_.version(pool), WL_MARSHAL_FLAG_DESTROY);
    return buffers_[0].buffer != nullptr && buffers_[1].buffer != nullptr;
}

void WaylandPresent::dropBuffers() {
    for (Buffer& b : buffers_) {
        if (b.buffer != nullptr) {
            wl_.marshalFlags(proxy(b.buffer), WL_BUFFER_DESTROY, nullptr, wl_.version(proxy(b.buffer)),
                             WL_MARSHAL_FLAG_DESTROY);
        }
        // Also clears busy, which no release event would do once the proxy is gone.
        b = Buffer{};
    }
    if (memory_ != nullptr) munmap(memory_, memoryBytes_);
    memory_ = nullptr;
    memoryBytes_ = 0;
    // A zero size matches no window, so the next present makes new buffers.
    width_ = height_ = pitch_ = 0;
}

WaylandPresent::Buffer* WaylandPresent::freeBuffer() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The releases that SDL's reading of the connection has queued for us; then, once, a
        // round trip, after which the compositor has let go of all but the buffer it shows.
        if (attempt == 0) {
            wl_.dispatchQueuePending(display_, queue_);
        } else if (wl_.roundtripQueue(display_, queue_) < 0) {
            // A negative result is a connection error; present then returns false.
            return nullptr;
        }
        for (Buffer& b : buffers_) {
            if (b.buffer != nullptr && !b.busy) return &b;
        }
    }
    return nullptr;
}

bool WaylandPresent::present(const Surface& s, const Rect& r, bool whole) {
    int width = 0, height = 0;
    sdl_.GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return false;
    if ((width != width_ || height != height_) && !makeBuffers(width, height)) {
        dropBuffers();
        return false;
    }
    // Done for every buffer before one is chosen, so a buffer that sits out a present, or a
    // present that finds none free, still remembers the area. If A is drawn with r1 and B next
    // with r2, B is painted with r1 and r2 together.
    for (Buffer& b : buffers_) {
        b.whole = b.whole || whole;
        b.behind = unite(b.behind, r);
    }
    Buffer* b = freeBuffer();
    if (b == nullptr) return false;

    const Placement at = placePicture(width, height, s.height());
    if (b->whole) {
        // Clears the margins around the picture too, which convertScaled does not reach; the
        // entire picture is then due for drawing.
        std::memset(b->pixels, 0, static_cast<size_t>(pitch_) * static_cast<size_t>(height));  // black
        b->behind = Rect{0, 0, s.maxX(), s.maxY()};
    }
    // Byte offset of the picture's top left pixel: top 10, left 20 and pitch 2560 give 25,680.
    const size_t origin = static_cast<size_t>(at.top) * static_cast<size_t>(pitch_) + static_cast<size_t>(at.left) * 4;
    const PixelTarget picture{b->pixels + origin, pitch_, width - at.left, height - at.top};
    convertScaled(s, b->behind, at.scale, XRGB_TABLE, picture);
    b->behind = Rect{0, 0, -1, -1};

    // What differs from the buffer shown before: this present's area (the buffer has caught up).
    const int version = static_cast<int>(wl_.version(proxy(surface_)));
    wl_.marshalFlags(proxy(surface_), WL_SURFACE_ATTACH, nullptr, version, 0, b->buffer, 0, 0);
    if (b->whole) {
        wl_.marshalFlags(proxy(surface_), WL_SURFACE_DAMAGE, nullptr, version, 0, 0, 0, width, height);
    } else {
        // Picture coordinates become window coordinates; the + 1 is for inclusive edges. With left
        // 20 and scale 2, columns 5 to 9 start at 30 and are 10 wide.
        wl_.marshalFlags(proxy(surface_), WL_SURFACE_DAMAGE, nullptr, version, 0, at.left + r.left * at.scale,
                         at.top + r.top * at.scale, (r.right - r.left + 1) * at.scale,
                         (r.bottom - r.top + 1) * at.scale);
    }
    // Attach and damage are pending state until the commit applies them together, so it comes
    // last.
    wl_.marshalFlags(proxy(surface_), WL_SURFACE_COMMIT, nullptr, version, 0);
    wl_.flush(display_);
    b->whole = false;
    // From here the compositor may read the pixels; freeBuffer passes this buffer over until the
    // release arrives.
    b->busy = true;
    return true;
}

}  // namespace plat
