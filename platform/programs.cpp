// Starting programs with an argument vector, looking files up, renaming and deleting.
#include "platform/programs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

int runProgram(const std::vector<std::string>& argv) { return spawnAndWait(argv, nullptr, nullptr); }

int runProgramWithInput(const std::vector<std::string>& argv, std::string_view input, bool* delivered) {
    if (delivered) *delivered = false;
    return spawnAndWait(argv, &input, delivered);
}

std::string findFile(const std::string& name) {
    if (name.empty()) return "";
    if (name.find('/') != std::string::npos) return fileExists(name) ? name : "";
    if (fileExists(name)) return name;
    const char* path = std::getenv("PATH");
    if (path == nullptr) return "";
    const std::string dirs = path;
    size_t start = 0;
    for (;;) {
        const size_t colon = dirs.find(':', start);
        const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        const std::string candidate = dir.empty() ? name : dir + "/" + name;
        if (fileExists(candidate)) return candidate;
        if (colon == std::string::npos) return "";
        start = colon + 1;
    }
}

bool renameFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace plat
