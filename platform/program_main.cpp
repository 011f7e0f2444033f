// The entry point of the programs: command line, settings, Pc with the window, ProgramExit
// to exit status.
#include "platform/program_main.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace plat {

int runProgram(const std::function<void(Pc&)>& body) {
    const std::optional<PcSettings> settings = settingsFromEnvironment();
    if (!settings) return 1;
    int status = 0;
    try {
        Pc pc(*settings, makeWindowBackend);
        body(pc);
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    std::fflush(nullptr);
    return status;
}

int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Pc&)>& body) {
    const int answered = answerCommandLine(argc, argv, info);
    if (answered >= 0) return answered;
    if (info.refusal != nullptr) {
        const std::string why = info.refusal();
        if (!why.empty()) {
            std::fputs(why.c_str(), stderr);
            return 1;
        }
    }
    return runProgram(body);
}

}  // namespace plat
