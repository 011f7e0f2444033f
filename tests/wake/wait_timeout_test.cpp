// How long a window's wait for a key may last, and the keys typed text becomes, both shared by
// the X and the SDL window.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/cp437.h"
#include "platform/pc_clock.h"
#include "platform/window_shared.h"

namespace {

using namespace std::chrono_literals;

TEST(WaitTimeout, JustAfterTheDueAtMostAMinuteAndNeverForeverWhenItHasPassed) {
    // A negative timeout would be a wait without end for poll: a due already past is the margin.
    const plat::PcClock clock(plat::PcDateTime{2026, 3, 1, 12, 0, 0, 0});
    const plat::PcInstant now = clock.instant();
    struct Case {
        std::chrono::milliseconds dueFromNow;
        int atLeast, atMost;  // the clock runs on while the case is computed
    };
    const Case cases[] = {
        {1000ms, 990, 1002}, {1ms, 0, 3}, {0ms, 0, 2}, {-5ms, 0, 2}, {-10min, 0, 2}, {59'999ms, 59'990, 60'001},
        {61s, 60'002, 60'002}, {24h, 60'002, 60'002},
    };
    for (const Case& c : cases) {
        const int timeout = plat::waitTimeoutMs(clock, now + c.dueFromNow);
        EXPECT_GE(timeout, c.atLeast) << c.dueFromNow.count();
        EXPECT_LE(timeout, c.atMost) << c.dueFromNow.count();
    }
}

TEST(TypedKeys, CharactersAsCp437WithoutControlCharactersOrWhatTheCodePageLacks) {
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a"},
        {"ä", "\x84"},
        {"ßÄÖÜ", "\xE1\x8E\x99\x9A"},
        {"?", "?"},
        {"€", ""},                    // not in the code page
        {"\r", ""}, {"\x1b", ""}, {"\x7f", ""}, {"\t", ""},  // such keys come as keys
        {"x\x01y", "xy"},
        {"\xC3", ""},                 // a cut sequence
        {"é1", "\x82" "1"},
    };
    for (const auto& [text, keys] : cases) EXPECT_EQ(plat::cp437::typedKeys(text), keys) << text;
}

}  // namespace
