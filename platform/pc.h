// The PC the programs run on, one per process: the screen with its console, the keyboard of the
// chosen backend, the PC clock, the settings of the environment, ending and replacing the program.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pc_clock.h"
#include "platform/surface.h"

namespace plat {

// Thrown to end the program in an orderly way; main catches it and returns status.
struct ProgramExit {
    int status;
};

// What the environment says (ZIRU_VIDEO, ZIRU_SCALE, ZIRU_KEYS, ZIRU_CLOCK, ZIRU_SNAPSHOT,
// ZIRU_PRESENT_LOG), already checked.
struct PcSettings {
    Video video = Video::Window;
    int scale = 0;                     // 0: the largest that fits
    std::string keys;                  // headless key script
    std::optional<PcDateTime> clock;   // set start instant; nullopt: the system's local time
    std::string snapshot;              // PNG path written at the end; empty: none
    std::string presentLog;            // window: one line per present appended here; empty: none
};

// Reads the settings from the environment. Bad values are reported on standard error and
// replaced by the default; an unknown ZIRU_VIDEO is an error (nullopt).
std::optional<PcSettings> settingsFromEnvironment();

class Pc {
public:
    // The window comes from makeWindow (the programs pass makeWindowBackend, see program_main.h);
    // without one only the headless backend is there. Throws ProgramExit{1} after a message when
    // the window cannot be opened.
    explicit Pc(const PcSettings& settings, WindowBackendMaker makeWindow = nullptr);
    Pc(const Pc&) = delete;
    Pc& operator=(const Pc&) = delete;

    Surface& surface() { return surface_; }
    Console& console() { return *console_; }
    Keyboard& keyboard() { return *backend_; }
    const PcClock& clock() const { return clock_; }

    void graphicsMode();  // 640x480, console 80x30, cleared
    void textMode();      // 640x400, console 80x25, cleared

    // Writes the snapshot (ZIRU_SNAPSHOT) and throws ProgramExit{status}.
    [[noreturn]] void exit(int status);
    // Writes the snapshot and replaces this program by ./fileInWorkingDir without arguments,
    // handing on the unused scripted keys (ZIRU_KEYS) and, when the clock was set, its current
    // instant (ZIRU_CLOCK). Returns false when the program could not be started (this one goes on);
    // a name with a '/' is refused.
    bool replaceProgram(const std::string& fileInWorkingDir);
    bool scriptExhausted() const { return backend_->scriptExhausted(); }
    // The program shows its current state and has nothing to do before the next key or
    // second. A scripted run whose keys are all read ends here (exit(0)); otherwise nothing.
    void idle();
    // An environment setting (ZIRU_VIEWER, ZIRU_EDITOR, ZIRU_PRINTER); fallback when unset or empty.
    std::string setting(const char* name, const std::string& fallback) const;

private:
    void writeSnapshot();
    void switchMode(int height);

    PcSettings settings_;
    PcClock clock_;
    Surface surface_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Console> console_;
};

}  // namespace plat
