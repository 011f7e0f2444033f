// Starting other programs and the file operations the programs use: no shell is ever involved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Blank-separated words (blanks and tabs). "..." and '...' quote blanks and each other; quoted
// and unquoted parts next to each other form one word ("a"'b'c is abc; "" is an empty word);
// an unclosed quote runs to the end of the line. No escapes, no variables, no globbing.
std::vector<std::string> splitWords(const std::string& commandLine);

// Starts argv[0] (looked up along PATH) with argv and waits for it. The exit status, 128 +
// the signal when it was killed, or -1 when it could not be started.
int runProgram(const std::vector<std::string>& argv);

// Like runProgram, with input on the program's standard input. *delivered is false when the
// program did not read all of it before it ended (however small the input).
int runProgramWithInput(const std::vector<std::string>& argv, std::string_view input, bool* delivered);

// Starts argv[0] (looked up along PATH as execvp does) with argv, detached: in a session of its
// own, with standard input from /dev/null and none of this program's other descriptors, and not
// a child of this program, so that it neither waits for it nor leaves a zombie. True once the program is running; false when it could not
// be started (not found, not executable). Its exit status is never known.
bool startDetached(const std::vector<std::string>& argv);

// A file name looked up in the current directory first, then along PATH (an empty PATH entry
// is the current directory). The path found, or "" when not found. A name with a '/' is only
// looked up as it stands.
std::string findFile(const std::string& name);

bool renameFile(const std::string& from, const std::string& to);
bool deleteFile(const std::string& path);

}  // namespace plat
