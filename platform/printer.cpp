// The print job and its hand-over to the printer command through a pipe.
#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/programs.h"
#include "platform/textfile.h"

extern char** environ;

namespace plat {

namespace {

// The job as it goes to the printer: CP437, each '\n' as CR LF.
std::string printerBytes(std::string_view utf8) {
    std::string out;
    for (char c : toCp437(utf8)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A writer that reports a closed pipe as an error (EPIPE) instead of dying of SIGPIPE.
class IgnoreSigpipe {
public:
    IgnoreSigpipe() {
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ign, &old_);
    }
    ~IgnoreSigpipe() { sigaction(SIGPIPE, &old_, nullptr); }
    IgnoreSigpipe(const IgnoreSigpipe&) = delete;
    IgnoreSigpipe& operator=(const IgnoreSigpipe&) = delete;

private:
    struct sigaction old_ {};
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

PrinterJob::PrinterJob() {
    const char* env = std::getenv(PRINTER_SETTING);
    command_ = env != nullptr && *env != '\0' ? env : DEFAULT_PRINTER;
}

PrinterJob::PrinterJob(std::string commandLine) : command_(std::move(commandLine)) {}

void PrinterJob::write(std::string_view utf8) { text_ += utf8; }

bool PrinterJob::submit(std::string* message) {
    auto fail = [&](const std::string& why) {
        if (message) *message = why;
        return false;
    };
    const std::vector<std::string> words = splitWords(command_);
    if (words.empty()) return fail("Es ist kein Druckbefehl eingestellt (ZIRU_PRINTER).");
    const std::string name = "Der Druckbefehl \"" + command_ + "\"";

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return fail(name + " kann nicht gestartet werden.");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    std::vector<char*> args;
    for (const std::string& w : words) args.push_back(const_cast<char*>(w.c_str()));
    args.push_back(nullptr);
    std::fflush(nullptr);
    pid_t pid = 0;
    const int spawnErr = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (spawnErr != 0) {
        ::close(pipeFds[1]);
        return fail(name + " wurde nicht gefunden oder kann nicht gestartet werden.");
    }

    bool delivered = false;
    {
        IgnoreSigpipe guard;
        delivered = writeAll(pipeFds[1], printerBytes(text_));
    }
    ::close(pipeFds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return fail(name + " ist verloren gegangen.");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFEXITED(status) ? "mit Status " + std::to_string(WEXITSTATUS(status))
                                                  : "durch Signal " + std::to_string(WTERMSIG(status));
        return fail(name + " ist " + how + " fehlgeschlagen; der Ausdruck ist nicht erfolgt.");
    }
    if (!delivered) return fail(name + " hat den Ausdruck nicht ganz angenommen.");
    text_.clear();
    return true;
}

}  // namespace plat
