// Running a piece of a test in a child process with a time bound, for code that could hang:
// the child is killed when the bound passes, so the test fails instead of hanging.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testbound {

// True when f returns within the bound and the child ends with status 0 (f may _exit(1) to say
// that a check failed).
template <typename F>
bool endsWithin(int seconds, F f) {
    const pid_t pid = fork();
    if (pid == 0) {
        f();
        _exit(0);
    }
    for (int i = 0; i < seconds * 100; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return false;
}

}  // namespace testbound
