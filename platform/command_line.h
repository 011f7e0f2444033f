// The programs' command line: they take no arguments of their own, only --help and --version;
// anything else is refused with the usage line and status 2.
#pragma once

#include <string>
#include <vector>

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

enum class CommandLineAction { Run, Help, Version, Refuse };

// The action for the arguments after the program name.
CommandLineAction commandLineAction(const std::vector<std::string>& args);

// The name the program was started under (argv[0] without its directory), or title when empty.
std::string invokedName(const char* argv0, const ProgramInfo& info);
std::string usageLine(const std::string& name);
// What the program is, where it works and where the settings are described.
std::string helpText(const std::string& name, const ProgramInfo& info);
std::string versionText(const ProgramInfo& info);

// Answers --help and --version on standard output and refuses other arguments on standard
// error; the exit status, or -1 when the program is to run.
int answerCommandLine(int argc, char** argv, const ProgramInfo& info);

}  // namespace plat
