// The one entry point of every program (the clock modules and the tool box): the command line,
// the Pc from the environment with the sdl window or headless, the program's body on it, and the
// exit status.
#pragma once

#include <functional>

#include "platform/command_line.h"
#include "platform/pc.h"

namespace plat {

// Runs body on the Pc of the environment's settings. Returns 0 when body returns, the status of
// a ProgramExit (Pc::exit), and 1 after a message on standard error when the settings are
// unusable or the window cannot be opened.
int runProgram(const std::function<void(Pc&)>& body);

// The same after the command line (--help, --version, or refused with status 2) and the
// program's refusal to run in the current directory (status 1).
int runProgram(int argc, char** argv, const ProgramInfo& info, const std::function<void(Pc&)>& body);

}  // namespace plat
