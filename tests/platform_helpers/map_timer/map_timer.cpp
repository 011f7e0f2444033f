// Times a program's start on an X display without a window manager: from just before its exec
// to the server's report that it mapped a top-level window, and the CPU time all its threads
// had taken by then. The program is ended afterwards.
// Usage: map_timer <program> [arguments...]; prints "<wall ms> <cpu ms>". Exit 1: no window in
// 10 s, 2: no display.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Nanoseconds on the CPU of all the process's threads (the first field of each schedstat).
long long cpuNanoseconds(pid_t pid) {
    long long sum = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        long long ns = 0;
        if (in >> ns) sum += ns;
    }
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    bool mapped = false;
    long long cpu = 0;
    auto waited = std::chrono::steady_clock::duration::zero();
    while (!mapped && waited < std::chrono::seconds(10)) {
        while (!mapped && XPending(display) > 0) {
            XEvent ev;
            XNextEvent(display, &ev);
            if (ev.type == MapNotify && !ev.xmap.override_redirect) {
                waited = std::chrono::steady_clock::now() - start;
                cpu = cpuNanoseconds(pid);
                mapped = true;
            }
        }
        if (mapped) break;
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, 100);
        waited = std::chrono::steady_clock::now() - start;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped) return 1;
    std::printf("%.2f %.2f\n", std::chrono::duration<double, std::milli>(waited).count(), cpu / 1e6);
    return 0;
}
