// The picture into a Wayland window through shared memory, as cheap as the X11 path: only the
// changed area is converted, damaged and committed. SDL gives a Wayland window no surface to draw
// into without GL, and its renderer costs a whole GL frame (in software on most machines) at
// every present. The Wayland library is the one SDL has loaded; the programs do not link it.
#pragma once

#include <wayland-client.h>  // types and opcodes only: the requests go through the loaded library

#include <array>
#include <cstdint>
#include <memory>

#include "platform/present.h"
#include "platform/sdl_library.h"

namespace plat {

struct WaylandLibrary;

class WaylandPresent {
public:
    // nullptr when the window is no Wayland window or the compositor's shared memory is missing.
    static std::unique_ptr<WaylandPresent> of(const SdlLibrary& sdl, SDL_Window* window);
    ~WaylandPresent();
    WaylandPresent(const WaylandPresent&) = delete;
    WaylandPresent& operator=(const WaylandPresent&) = delete;

    // The area r (inclusive, inside the surface) into the window; with whole, the whole picture
    // and the black around it. false when the compositor holds every buffer or none can be made:
    // then the next present must be whole.
    bool present(const Surface& s, const Rect& r, bool whole);

private:
    // One of two buffers of the window's size in one shared-memory file: while the compositor
    // reads one, the other is drawn. Each remembers what changed since it was last drawn.
    struct Buffer {
        wl_buffer* buffer = nullptr;
        uint8_t* pixels = nullptr;
        bool busy = false;       // attached and not yet released by the compositor
        bool whole = true;       // must be drawn whole, with the black around the picture
        Rect behind{0, 0, -1, -1};  // surface area changed since it was drawn
    };

    WaylandPresent(const SdlLibrary& sdl, SDL_Window* window, const WaylandLibrary& wl, wl_display* display,
                   wl_surface* surface);
    bool makeBuffers(int width, int height);
    void dropBuffers();
    Buffer* freeBuffer();

    const SdlLibrary& sdl_;
    SDL_Window* window_;
    const WaylandLibrary& wl_;
    wl_display* display_;
    wl_surface* surface_;
    wl_event_queue* queue_ = nullptr;  // ours, so that SDL's dispatch and ours do not meet
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    std::array<Buffer, 2> buffers_;
    void* memory_ = nullptr;
    size_t memoryBytes_ = 0;
    int width_ = 0, height_ = 0, pitch_ = 0;
};

}  // namespace plat
