// What the window read-back helpers share: the pictures they present, and the colour a window
// must show at each of its pixels.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/present.h"

namespace readback {

inline void noise(plat::Surface& s, unsigned seed) {
    std::mt19937 rng(seed);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.putPixel(x, y, static_cast<int>(rng() % plat::COLOUR_COUNT));
}

// Types a key that the window takes as a key for the program ("x"); the helpers type through
// SDL's event queue or through the X server.
using TypeKey = std::function<void()>;

inline void typeSdlKey() {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    SDL_strlcpy(ev.text.text, "x", sizeof ev.text.text);
    SDL_PushEvent(&ev);
}

// Presents at once: a typed key makes keyWaiting return right after its present, without
// waiting for the next second. false (printed) when the key has not come within a second.
inline bool presentNow(plat::Pc& pc, const TypeKey& typeKey, const char* step) {
    typeKey();
    const plat::PcInstant due = pc.clock().instant() + std::chrono::seconds(1);
    while (pc.clock().instant() < due) {
        if (pc.keyboard().keyWaitingUntil(due)) {
            pc.keyboard().readKey();
            return true;
        }
    }
    std::printf("%s: the typed key has not come within a second\n", step);
    return false;
}

// The palette colour at window pixel (x, y) with the picture placed at `at`: the surface's
// pixel where the picture stands, black around it.
inline int shownColour(const plat::Surface& s, const plat::Placement& at, int x, int y) {
    if (x < at.left || y < at.top) return 0;
    const int sx = (x - at.left) / at.scale, sy = (y - at.top) / at.scale;
    return sx < s.width() && sy < s.height() ? s.pixel(sx, sy) : 0;
}

// The small changes after a whole picture (a bar; the seconds' way, a whole disc painted again
// with two of its pixels different; the corner), each presented and checked by shown(step).
inline bool presentSmallChanges(plat::Pc& pc, const TypeKey& typeKey,
                                const std::function<bool(const char* step)>& shown) {
    plat::Surface& s = pc.surface();
    s.setFillStyle(plat::FillPattern::Solid, 14);
    s.bar(10, 20, 30, 40);
    if (!presentNow(pc, typeKey, "small bar") || !shown("small bar")) return false;

    for (int y = 200; y <= 300; ++y)
        for (int x = 300; x <= 400; ++x) s.putPixel(x, y, s.pixel(x, y));
    s.putPixel(350, 260, (s.pixel(350, 260) + 1) % plat::COLOUR_COUNT);
    s.putPixel(320, 290, (s.pixel(320, 290) + 5) % plat::COLOUR_COUNT);
    if (!presentNow(pc, typeKey, "repainted disc") || !shown("repainted disc")) return false;

    s.setFillStyle(plat::FillPattern::Solid, 9);
    s.bar(600, 440, 639, 479);
    return presentNow(pc, typeKey, "corner") && shown("corner");
}

}  // namespace readback
