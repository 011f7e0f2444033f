// The real-time wake timer: a timerfd on CLOCK_REALTIME, absolute, cancelled by a clock set.
#include "platform/wake_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace plat {

namespace {
constexpr int64_t NS_PER_MS = 1'000'000, NS_PER_SECOND = 1'000'000'000;
}

WakeTimer::WakeTimer() : fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {}

WakeTimer::~WakeTimer() {
    if (fd_ >= 0) close(fd_);
}

bool WakeTimer::arm(std::chrono::milliseconds fromNow) {
    timespec now{};
    if (fd_ < 0 || clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const int64_t ns = now.tv_nsec + fromNow.count() * NS_PER_MS;
    itimerspec at{};
    at.it_value.tv_sec = now.tv_sec + static_cast<time_t>(ns / NS_PER_SECOND);
    at.it_value.tv_nsec = static_cast<long>(ns % NS_PER_SECOND);
    // A zero it_value would disarm the timer instead of firing at once.
    if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0) at.it_value.tv_nsec = 1;
    return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr) == 0;
}

void WakeTimer::take() {
    uint64_t expirations = 0;
    // A clock set reads as ECANCELED; either way the descriptor is quiet afterwards.
    const ssize_t got = fd_ >= 0 ? read(fd_, &expirations, sizeof expirations) : 0;
    (void)got;
}

}  // namespace plat
