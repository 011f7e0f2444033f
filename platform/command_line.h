// The programs' command line: they take no arguments of their own, only --help and --version;
// anything else is refused with the usage line and status 2.
#pragma once

#include <string>

namespace plat {

constexpr int USAGE_STATUS = 2;  // a refused command line, as getopt-style programs end

// What a program says of itself.
struct ProgramInfo {
    const char* title;    // "Zeiten", ..., "ziru_h"
    const char* summary;  // one German sentence: what the program is
    // Before the window opens: why the program cannot run in the current directory (a message
    // for standard error, the program then ends with status 1); "" when it can. nullptr: no check.
    std::string (*refusal)() = nullptr;
};

// Answers --help and --version on standard output and refuses other arguments on standard
// error; the exit status, or -1 when the program is to run.
int answerCommandLine(int argc, char** argv, const ProgramInfo& info);

}  // namespace plat
