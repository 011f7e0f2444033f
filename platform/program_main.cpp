// The entry point of the programs: settings, Pc with the sdl window, ProgramExit to exit status.
#include "platform/program_main.h"

#include <cstdio>
#include <optional>

#include "platform/backend.h"

namespace plat {

int runProgram(const std::function<void(Pc&)>& body) {
    const std::optional<PcSettings> settings = settingsFromEnvironment();
    if (!settings) return 1;
    int status = 0;
    try {
        Pc pc(*settings, makeSdlBackend);
        body(pc);
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    std::fflush(nullptr);
    return status;
}

}  // namespace plat
