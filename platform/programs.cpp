// Starting programs with an argument vector, looking files up, renaming and deleting.
#include "platform/programs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/fd_io.h"
#include "platform/textfile.h"

extern char** environ;

namespace plat {

std::vector<std::string> splitWords(const std::string& commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;  // the open quote character, 0 outside quotes
    for (char c : commandLine) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else if (c == '"' || c == '\'') {
            quote = c;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

namespace {

// The exit status, 128 + the signal when it was killed, -1 otherwise.
int exitCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// The wait status of pid once it has ended; false when waiting fails.
bool waitFor(pid_t pid, int* status) {
    while (waitpid(pid, status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

constexpr int FEED_POLL_MS = 20;  // how often a blocked writer looks whether the program ended

// Writes input into the pipe while the program runs. The caller holds the pipe's read end
// too, so a program that has ended never makes a write fail: the writer sees its end by
// waitpid instead (*ended, with *status). False when not all of input went into the pipe.
bool feed(pid_t pid, int fd, std::string_view input, bool* ended, int* status) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    while (!input.empty()) {
        const ssize_t n = ::write(fd, input.data(), input.size());
        if (n > 0) {
            input.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) {
            *ended = done == pid;
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, FEED_POLL_MS);
    }
    return true;
}

// Starts argv (along PATH), feeds it input when there is any, and waits for it.
int spawnAndWait(const std::vector<std::string>& argv, const std::string_view* input, bool* delivered) {
    if (argv.empty() || argv[0].empty()) return -1;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input != nullptr) {
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return -1;
        }
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    }
    std::fflush(nullptr);
    pid_t pid = 0;
    const int spawnErr = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    bool ended = false;
    if (input != nullptr) {
        const bool written = spawnErr == 0 && feed(pid, pipeFds[1], *input, &ended, &status);
        ::close(pipeFds[1]);
        if (spawnErr == 0 && !ended) ended = waitFor(pid, &status);
        // What the program left in the pipe when it ended is what it never read.
        int unread = 0;
        if (::ioctl(pipeFds[0], FIONREAD, &unread) != 0) unread = -1;
        ::close(pipeFds[0]);
        if (delivered) *delivered = written && unread == 0;
    } else if (spawnErr == 0) {
        ended = waitFor(pid, &status);
    }
    if (spawnErr != 0 || !ended) return -1;
    return exitCode(status);
}

// The first name along PATH (an empty entry is the current directory) that accept takes; "".
std::string alongPath(const std::string& name, const char* pathList, bool (*accept)(const std::string&)) {
    const std::string dirs = pathList;
    size_t start = 0;
    for (;;) {
        const size_t colon = dirs.find(':', start);
        const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::string candidate = dir.empty() ? name : dir + "/" + name;
        if (accept(candidate)) return candidate;
        if (colon == std::string::npos) return "";
        start = colon + 1;
    }
}

bool isProgramFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The file execvp would run for name; "" when there is none.
std::string programFile(const std::string& name) {
    constexpr const char* DEFAULT_PATH = "/bin:/usr/bin";  // execvp's search without PATH
    if (name.find('/') != std::string::npos) return isProgramFile(name) ? name : "";
    const char* path = std::getenv("PATH");
    return alongPath(name, path != nullptr ? path : DEFAULT_PATH, isProgramFile);
}

// In a child of a process that may have threads: only async-signal-safe calls. Execs file as
// the detached program, or writes errno to report and ends.
[[noreturn]] void execDetached(const char* file, char* const* args, int report) {
    ::setsid();
    const pid_t program = ::fork();
    if (program != 0) {
        const int err = errno;
        if (program < 0) writeAll(report, std::string_view(reinterpret_cast<const char*>(&err), sizeof err));
        ::_exit(program < 0 ? 1 : 0);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &dfl, nullptr);
    const int nul = ::open("/dev/null", O_RDONLY);
    if (nul > STDIN_FILENO) {
        ::dup2(nul, STDIN_FILENO);
        ::close(nul);
    }
    // None of this program's descriptors (the window's connection, open files) go along; the
    // report pipe is closed by the exec as well.
    constexpr unsigned FIRST_INHERITED_FD = 3;
    ::close_range(FIRST_INHERITED_FD, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execve(file, args, environ);
    const int err = errno;
    writeAll(report, std::string_view(reinterpret_cast<const char*>(&err), sizeof err));
    ::_exit(127);
}

}  // namespace

int runProgram(const std::vector<std::string>& argv) { return spawnAndWait(argv, nullptr, nullptr); }

bool startDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    const std::string file = programFile(argv[0]);
    if (file.empty()) return false;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The exec's errno comes back through the pipe; a successful exec closes it empty.
    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    std::fflush(nullptr);
    const pid_t middle = ::fork();
    if (middle == 0) {
        ::close(report[0]);
        execDetached(file.c_str(), args.data(), report[1]);
    }
    ::close(report[1]);
    int status = -1;
    if (middle > 0) {
        while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
        }
    }
    int err = 0;
    ssize_t n = 0;
    while ((n = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return middle > 0 && n == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int runProgramWithInput(const std::vector<std::string>& argv, std::string_view input, bool* delivered) {
    if (delivered) *delivered = false;
    return spawnAndWait(argv, &input, delivered);
}

std::string findFile(const std::string& name) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return fileExists(name) ? name : "";
    if (fileExists(name)) return name;
    const char* path = std::getenv("PATH");
    return path == nullptr ? "" : alongPath(name, path, fileExists);
}

bool renameFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace plat
