// A timer on the system's real-time clock for the window's long waits. A poll's timeout runs on
// the monotonic clock, which stands still while the machine sleeps: a wait for the next minute
// begun before a suspend would end up to a minute after the machine woke. This timer fires at
// the instant itself, and at once when the system clock is set.
#pragma once

#include <chrono>

namespace plat {

class WakeTimer {
public:
    WakeTimer();  // without a timer descriptor (fd() < 0) the waits keep to their timeouts
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    int fd() const { return fd_; }
    // Readable after fromNow of real time or when the clock is set; false when it cannot be armed.
    bool arm(std::chrono::milliseconds fromNow);
    // Takes the firing, so that the descriptor is quiet until the next arm.
    void take();

private:
    int fd_ = -1;
};

}  // namespace plat
