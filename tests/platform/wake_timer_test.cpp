// The real-time wake timer: quiet until armed, readable once its time has come, quiet again
// after the firing is taken.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>

#include "platform/wake_timer.h"

namespace {

using namespace std::chrono_literals;

bool readableWithin(const plat::WakeTimer& t, int ms) {
    pollfd p{t.fd(), POLLIN, 0};
    return poll(&p, 1, ms) == 1;
}

TEST(WakeTimer, FiresWhenItsTimeHasComeAndIsQuietAfterwards) {
    plat::WakeTimer t;
    ASSERT_GE(t.fd(), 0);
    EXPECT_FALSE(readableWithin(t, 0)) << "not armed";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(t.arm(80ms));
    EXPECT_FALSE(readableWithin(t, 20));
    EXPECT_TRUE(readableWithin(t, 2000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 75ms);
    t.take();
    EXPECT_FALSE(readableWithin(t, 0));

    ASSERT_TRUE(t.arm(0ms));
    EXPECT_TRUE(readableWithin(t, 1000)) << "a time that has come fires at once";
    // Armed anew before it fired: only the new time counts.
    ASSERT_TRUE(t.arm(10'000ms));
    EXPECT_FALSE(readableWithin(t, 50));
}

}  // namespace
