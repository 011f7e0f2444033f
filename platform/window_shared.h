// What the two window backends (the X library's and SDL's) share: the window's names, how long
// a wait for a key may last, the area a present must update and the present log, the cache of
// the parsed Compose table.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyboard.h"
#include "platform/pc_clock.h"
#include "platform/present.h"
#include "platform/surface.h"

namespace plat {

constexpr const char* WINDOW_TITLE = "Zyklora-Uhr";
constexpr const char* WINDOW_CLASS = "zyklora-uhr";  // as the desktop entry's StartupWMClass

constexpr int SECOND_MARGIN_MS = 2;  // wake just after the PC clock's second has turned
constexpr int SECOND_WAIT_MS = 1000 + SECOND_MARGIN_MS;

// A key with a DOS code of its own, by the window system's name for it (Sym).
template <typename Sym>
struct KeyMapping {
    Sym sym;
    bool extended;  // true: KEY_EXTENDED, then code
    uint8_t code;
};

// Appends the DOS key bytes of `sym` when the table has it; false when it does not.
template <typename Sym, size_t N>
bool appendMappedKey(const KeyMapping<Sym> (&table)[N], Sym sym, std::deque<uint8_t>& keys) {
    for (const KeyMapping<Sym>& k : table) {
        if (k.sym != sym) continue;
        if (k.extended) keys.push_back(KEY_EXTENDED);
        keys.push_back(k.code);
        return true;
    }
    return false;
}

// Appends the keys of typed text (cp437::typedKeys).
void appendTypedKeys(std::string_view utf8, std::deque<uint8_t>& keys);

// Milliseconds until just after `due`, a minute at most (a due further off is looked at again).
int waitTimeoutMs(const PcClock& clock, PcInstant due);

// The part of the surface a present must update: what changed since the last present within
// the surface's dirty area, or the whole surface after a mode switch, an expose or a resize
// (`whole`, which also forgets what was shown). Empty (right < left) when nothing changed.
Rect areaToPresent(Surface& surface, bool whole, ShownPicture& shown);

// One line "present L T R B" appended to the log file, if one is set.
void logPresent(const std::string& presentLog, const Rect& r);

// The X library's cache of the parsed Compose table (the dead keys and compose sequences of the
// keyboard): $XDG_CACHE_HOME/zyklora-uhr/compose, made when missing; "" when there is no home.
// Without a cache the X library parses the locale's Compose file at every start, about 8 ms of
// CPU; with it the table is read back in a fraction of that.
std::string composeCacheDirectory();

// Sets the environment variables in `settings` that the user has not set, for a call into a
// library that reads them at that point only, and takes them away again afterwards, so that
// the programs the clock starts do not inherit them.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> settings);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<const char*> ours_;
};

}  // namespace plat
