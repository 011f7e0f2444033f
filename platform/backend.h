// The backends behind the Pc: where the picture goes and where the keys come from. "sdl" is a
// real window, "headless" has no window and types the keys of a script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"

namespace plat {

// Window: the X library's window outside a Wayland session, SDL's inside one (or when
// SDL_VIDEODRIVER names a driver); X11 and Sdl: that one.
enum class Video : uint8_t { Window, X11, Sdl, Headless };

// Ends the program in an orderly way (Pc::exit); does not return.
using EndProgram = std::function<void(int status)>;

class Backend : public Keyboard {
public:
    // The surface changed its size or must be shown whole again (a mode switch).
    virtual void screenChanged() = 0;
    // Headless: every scripted key has been read (and no wait is left). Always false in sdl.
    virtual bool scriptExhausted() const = 0;
    // The keys not yet read in key-script form, to hand on to a program that replaces this one;
    // nullopt when the backend has no script.
    virtual std::optional<std::string> unusedKeys() const = 0;
};

// Types the keys of a key script (see key_script.h); a blocking read after the last key ends the
// program with status 0. Warnings about the script go to standard error.
std::unique_ptr<Backend> makeHeadlessBackend(const PcClock& clock, std::string_view keyScript,
                                             EndProgram endProgram);

struct WindowOptions {
    Video video = Video::Window;  // which window (not Headless)
    int scale = 0;                // window scale; 0: the largest integer scale that fits the display
    std::string presentLog;       // if set, one line per present is appended to this file
};

// Opens a window backend; nullptr with *error set when there is no display to open it on.
using WindowBackendMaker = std::unique_ptr<Backend> (*)(Surface& surface, const PcClock& clock,
                                                        const WindowOptions& options, EndProgram endProgram,
                                                        std::string* error);

// The window "Zyklora-Uhr" (library ziru_program, the only one that knows SDL and the X
// library; both are loaded when the window is opened): through SDL, or on the X library alone.
std::unique_ptr<Backend> makeSdlBackend(Surface& surface, const PcClock& clock, const WindowOptions& options,
                                        EndProgram endProgram, std::string* error);
std::unique_ptr<Backend> makeX11Backend(Surface& surface, const PcClock& clock, const WindowOptions& options,
                                        EndProgram endProgram, std::string* error);
// The one options.video asks for; for Video::Window the X library's outside a Wayland session
// (no WAYLAND_DISPLAY) unless SDL_VIDEODRIVER names a driver for SDL, else SDL's.
std::unique_ptr<Backend> makeWindowBackend(Surface& surface, const PcClock& clock, const WindowOptions& options,
                                           EndProgram endProgram, std::string* error);

}  // namespace plat
