/*
 * These helpers turn typed text into key bytes, a due instant into a wait in milliseconds and a
 * surface's changes into the one rectangle to present, and they prepare a cache directory and
 * temporary environment variables for library calls. The queue, the surface and the record of the
 * shown picture belong to the caller and are updated in place. Failures in the log or the cache
 * directory only leave that extra out and never stop the window.
 */
#include "platform/window_shared.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"

namespace plat {

namespace {

constexpr int MAX_WAIT_MS = 60'000 + SECOND_MARGIN_MS;

}  // namespace

void appendTypedKeys(std::string_view utf8, std::deque<uint8_t>& keys) {
    for (char c : cp437::typedKeys(utf8)) keys.push_back(static_cast<uint8_t>(c));
}

int waitTimeoutMs(const PcClock& clock, PcInstant due) {
    // An until() of 500 gives 502; one of -10 gives -8, raised to 0 so that a past due does not
    // wait. Clamping in 64 bits comes before the cast, so a far due cannot overflow int.
    return static_cast<int>(std::clamp<int64_t>(clock.until(due).count() + SECOND_MARGIN_MS, 0, MAX_WAIT_MS));
}

Rect areaToPresent(Surface& surface, bool whole, ShownPicture& shown) {
    Rect r = surface.takeDirty();
    if (whole) {
        r = Rect{0, 0, surface.maxX(), surface.maxY()};
        shown.forget();
    }
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, surface.maxX());
    r.bottom = std::min(r.bottom, surface.maxY());
    // The edges are inclusive: right == left is still one pixel wide.
    if (r.right < r.left || r.bottom < r.top) return Rect{0, 0, -1, -1};
    return shown.changedWithin(surface, r);
}

void logPresent(const std::string& presentLog, const Rect& r) {
    if (presentLog.empty()) return;
    // "a" appends and "e" closes the file in any program started meanwhile.
    if (std::FILE* f = std::fopen(presentLog.c_str(), "ae")) {
        std::fprintf(f, "present %d %d %d %d\n", r.left, r.top, r.right, r.bottom);
        std::fclose(f);
    }
}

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
    // mkdir makes one level at a time; the empty first part makes the base directory itself.
    for (const char* part : {"", "/zyklora-uhr", "/compose"}) {
        dir += part;
        if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    }
    return dir;
}

ScopedEnvironment::ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> settings) {
    for (const auto& [name, value] : settings) {
        if (!value.empty() && std::getenv(name) == nullptr && setenv(name, value.c_str(), 0) == 0) {
            // Only the pointer is kept, so the name must outlive this object.
            ours_.push_back(name);
        }
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    for (const char* name : ours_) unsetenv(name);
}

}  // namespace plat
