// The backends behind the Pc: where the picture goes and where the keys come from. "sdl" is a
// real window, "headless" has no window and types the keys of a script.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"

namespace plat {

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

struct SdlOptions {
    int scale = 0;           // window scale; 0: the largest integer scale that fits the display
    std::string presentLog;  // if set, one line per present is appended to this file
};

// Opens a window backend; nullptr with *error set when there is no display to open it on.
using WindowBackendMaker = std::unique_ptr<Backend> (*)(Surface& surface, const PcClock& clock,
                                                        const SdlOptions& options, EndProgram endProgram,
                                                        std::string* error);

// The window "Zyklora-Uhr" (library ziru_program, the only one that links SDL).
std::unique_ptr<Backend> makeSdlBackend(Surface& surface, const PcClock& clock, const SdlOptions& options,
                                        EndProgram endProgram, std::string* error);

}  // namespace plat
