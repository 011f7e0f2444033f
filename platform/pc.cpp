// The Pc: settings from the environment, the chosen backend, modes, ending and replacing the program.
#include "platform/pc.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/png.h"

// Builds the running machine from environment settings: it picks a headless or window backend,
// joins it to the surface, clock and console, and switches between the graphics and text heights.
// The program ends by an exception carrying the status, thrown after the optional snapshot is
// written. It can also hand over to another program in the same process, passing on unread keys
// and a set clock through the environment, the same way it received its own settings. Settings are
// read before construction, and the constructor leaves the machine in graphics mode.
extern char** environ;

namespace plat {

namespace {

constexpr const char* VIDEO_SETTING = "ZIRU_VIDEO";
constexpr const char* SCALE_SETTING = "ZIRU_SCALE";
// This name and the clock's are used twice: to read the setting at the start and to write it for
// the program that replaces this one.
constexpr const char* KEYS_SETTING = "ZIRU_KEYS";
constexpr const char* CLOCK_SETTING = "ZIRU_CLOCK";
constexpr const char* SNAPSHOT_SETTING = "ZIRU_SNAPSHOT";
constexpr const char* PRESENT_LOG_SETTING = "ZIRU_PRESENT_LOG";
constexpr int MAX_SCALE = 16;

// Unset and empty variables both come back as "", so the callers treat an empty value as no
// setting.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

}  // namespace

// Only an unknown video name gives nullopt. A bad scale or clock is reported and leaves its
// setting without a value from the environment, and the start goes on.
std::optional<PcSettings> settingsFromEnvironment() {
    PcSettings s;
    const std::string video = env(VIDEO_SETTING);
    if (video == "headless") {
        s.video = Video::Headless;
    } else if (video == "x11") {
        s.video = Video::X11;
    } else if (video == "sdl") {
        s.video = Video::Sdl;
    } else if (!video.empty() && video != "window") {
        std::fprintf(stderr,
                     "Zyklora-Uhr: ZIRU_VIDEO=\"%s\" ist unbekannt; möglich sind window, x11, sdl und headless.\n",
                     video.c_str());
        return std::nullopt;
    }

    const std::string scale = env(SCALE_SETTING);
    if (!scale.empty()) {
        int n = 0;
        const auto r = std::from_chars(scale.data(), scale.data() + scale.size(), n);
        // The pointer test demands that the whole text is a number: "2x" stops at the x and is
        // refused, as are 0 and 17.
        if (r.ec == std::errc{} && r.ptr == scale.data() + scale.size() && n >= 1 && n <= MAX_SCALE) {
            s.scale = n;
        } else {
            std::fprintf(stderr,
                         "Zyklora-Uhr: ZIRU_SCALE=\"%s\" ist keine ganze Zahl von 1 bis %d; die größte passende "
                         "Vergrößerung gilt.\n",
                         scale.c_str(), MAX_SCALE);
        }
    }

    s.keys = env(KEYS_SETTING);
    const std::string clock = env(CLOCK_SETTING);
    if (!clock.empty()) {
        std::string error;
        s.clock = parseClockSetting(clock, &error);
        if (!s.clock) std::fprintf(stderr, "Zyklora-Uhr: %s Die Systemzeit gilt.\n", error.c_str());
    }
    s.snapshot = env(SNAPSHOT_SETTING);
    s.presentLog = env(PRESENT_LOG_SETTING);
    return s;
}

Pc::Pc(const PcSettings& settings, WindowBackendMaker makeWindow)
    : settings_(settings), clock_(settings.clock ? PcClock(*settings.clock) : PcClock()) {
    // The backend can end the program through this callback, which throws ProgramExit out of the
    // call. It holds this, so the Pc must stay at its address as long as the backend keeps the
    // callback.
    EndProgram end = [this](int status) { exit(status); };
    if (settings_.video == Video::Headless) {
        backend_ = makeHeadlessBackend(clock_, settings_.keys, std::move(end));
    } else {
        // This text stands when no window maker was passed; a maker receives its address and can
        // put its own reason there.
        std::string error = "Zyklora-Uhr: hier gibt es kein Fenster; möglich ist ZIRU_VIDEO=headless.";
        if (makeWindow != nullptr)
            backend_ = makeWindow(surface_, clock_, WindowOptions{settings_.video, settings_.scale, settings_.presentLog}, std::move(end),
                                  &error);
        if (!backend_) {
            std::fprintf(stderr, "%s\n", error.c_str());
            // Thrown directly and not through exit, so no snapshot is written for a machine that
            // never got a screen.
            throw ProgramExit{1};
        }
    }
    // The console reads keys from the backend and so comes after it; graphicsMode comes last
    // because it uses both.
    console_ = std::make_unique<Console>(surface_, *backend_);
    graphicsMode();
}

void Pc::graphicsMode() { switchMode(SCREEN_HEIGHT); }

void Pc::textMode() { switchMode(TEXT_MODE_HEIGHT); }

// The order matters: the console derives its grid from the new surface size (16 pixels a row, so
// 480 gives 30 rows), and the backend is told once both agree.
void Pc::switchMode(int height) {
    surface_.resize(SCREEN_WIDTH, height);
    console_->resetForSurface();
    backend_->screenChanged();
}

void Pc::idle() {
    if (scriptExhausted()) exit(0);
}

// Does not return. Throwing lets destructors run on the way out, which needs a handler for
// ProgramExit further up; the picture is saved first, while the surface still exists.
void Pc::exit(int status) {
    writeSnapshot();
    throw ProgramExit{status};
}

// A failed write is reported but does not change the exit status.
void Pc::writeSnapshot() {
    if (settings_.snapshot.empty()) return;
    if (!writePng(surface_, settings_.snapshot)) {
        std::fprintf(stderr, "Zyklora-Uhr: das Bild %s kann nicht geschrieben werden.\n", settings_.snapshot.c_str());
    }
}

// Returns only on failure, with false, and this program then continues. Names with a slash are
// refused, which keeps the choice to the working directory.
bool Pc::replaceProgram(const std::string& fileInWorkingDir) {
    if (fileInWorkingDir.empty() || fileInWorkingDir.find('/') != std::string::npos) return false;
    writeSnapshot();

    // The environment of the new program: this one's, with the keys not yet read and the clock's
    // instant of now in place of the settings this program started with.
    const std::optional<std::string> keys = backend_->unusedKeys();
    std::vector<std::string> handedOn;
    if (keys) handedOn.push_back(std::string(KEYS_SETTING) + "=" + *keys);
    // The old clock entry is dropped in any case but replaced only if the clock was set, so the
    // new program starts at the instant reached here, not at the original one.
    if (clock_.isSet()) handedOn.push_back(std::string(CLOCK_SETTING) + "=" + formatClockSetting(clock_.now()));
    auto replaced = [&](const char* entry) {
        auto named = [entry](const char* name) {
            // The '=' test keeps longer names apart: "ZIRU_KEYSX=1" shares the prefix but is not
            // ZIRU_KEYS. After a match of n characters entry[n] is at worst the terminating zero.
            const size_t n = std::strlen(name);
            return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
        };
        return named(CLOCK_SETTING) || (keys && named(KEYS_SETTING));
    };
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e)
        if (!replaced(*e)) envp.push_back(*e);
    // These pointers lead into the strings of handedOn, which must not change or grow before
    // execve.
    for (std::string& h : handedOn) envp.push_back(h.data());
    envp.push_back(nullptr);

    std::string path = "./" + fileInWorkingDir;
    char* argv[] = {path.data(), nullptr};
    // execve discards unwritten stdio buffers with the old process image, so they are flushed
    // first.
    std::fflush(nullptr);
    ::execve(path.c_str(), argv, envp.data());
    return false;
}

std::string Pc::setting(const char* name, const std::string& fallback) const {
    const std::string v = env(name);
    return v.empty() ? fallback : v;
}

}  // namespace plat
