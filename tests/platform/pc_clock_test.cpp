// The PC clock: the ZIRU_CLOCK setting, wall-clock arithmetic over month, year and leap days,
// and a set clock running on in real time.
#include <gtest/gtest.h>
#include <time.h>

#include <thread>

#include "platform/pc_clock.h"

namespace {

using plat::PcDateTime;

std::string show(const PcDateTime& t) { return plat::formatClockSetting(t); }

TEST(ClockSetting, ParsesTheDocumentedForm) {
    struct Case {
        const char* text;
        const char* parsed;
    } cases[] = {
        {"2024-03-01 23:59:50", "2024-03-01 23:59:50.00"},
        {"2024-02-29 00:00:00", "2024-02-29 00:00:00.00"},
        {"2000-02-29 12:30:05", "2000-02-29 12:30:05.00"},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00.00"},
        {"9999-12-31 23:59:59", "9999-12-31 23:59:59.00"},
        {"10000-01-01 00:00:00.00", "10000-01-01 00:00:00.00"},  // a clock run past 9999, handed on
        {"32767-12-31 23:59:59.99", "32767-12-31 23:59:59.99"},
        {"2024-03-01 23:59:50.5", "2024-03-01 23:59:50.50"},  // handed-on form with a fraction
        {"2024-03-01 23:59:50.07", "2024-03-01 23:59:50.07"},
        {"2024-03-01 23:59:50.999", "2024-03-01 23:59:50.99"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto t = plat::parseClockSetting(c.text, &error);
        ASSERT_TRUE(t) << c.text << ": " << error;
        EXPECT_EQ(show(*t), c.parsed);
    }
}

TEST(ClockSetting, RejectsBadValuesWithAClearMessage) {
    const char* bad[] = {
        "", "2024-03-01", "2024-03-01 24:00:00", "2024-03-01 23:60:00", "2024-03-01 23:59:60",
        "2023-02-29 12:00:00", "1900-02-29 12:00:00", "2024-04-31 12:00:00", "2024-13-01 12:00:00",
        "2024-00-10 12:00:00", "2024-01-00 12:00:00", "0000-01-01 00:00:00", "2024-3-1 1:2:3",
        "2024-03-01T12:00:00", "2024-03-01 12:00:00 ", "2024-03-01 12:00:00.", "2024-03-01 12:00:00.1234",
        "+024-03-01 12:00:00", "2024-03-01 12:00:0x", "morgen", "32768-01-01 00:00:00",
        "09999-01-01 00:00:00", "100000-01-01 00:00:00",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(plat::parseClockSetting(text, &error)) << text;
        EXPECT_NE(error.find("ZIRU_CLOCK"), std::string::npos) << text;
        EXPECT_NE(error.find("JJJJ-MM-TT HH:MM:SS"), std::string::npos) << text;
    }
}

TEST(WallClock, AddsTimeAcrossMidnightMonthsAndLeapDays) {
    struct Case {
        const char* start;
        int64_t addMs;
        const char* result;
    } cases[] = {
        {"2024-03-01 23:59:50", 15'000, "2024-03-02 00:00:05.00"},
        {"2024-02-28 23:59:59", 1'000, "2024-02-29 00:00:00.00"},
        {"2023-02-28 23:59:59", 1'000, "2023-03-01 00:00:00.00"},
        {"1900-02-28 23:59:59", 1'000, "1900-03-01 00:00:00.00"},
        {"2000-02-28 23:59:59", 1'000, "2000-02-29 00:00:00.00"},
        {"2024-12-31 23:59:59", 1'990, "2025-01-01 00:00:00.99"},
        {"2024-03-31 01:59:59", 3'600'000, "2024-03-31 02:59:59.00"},  // no summer time jump
        {"2025-01-01 00:00:00", -1, "2024-12-31 23:59:59.99"},
        {"0001-01-01 00:00:00", 86'400'000LL * 365, "0002-01-01 00:00:00.00"},
        {"2024-01-01 00:00:00", 86'400'000LL * 366, "2025-01-01 00:00:00.00"},
    };
    for (const Case& c : cases) {
        const auto t = plat::parseClockSetting(c.start, nullptr);
        ASSERT_TRUE(t);
        const auto ms = plat::wallClockMs(*t) + std::chrono::milliseconds(c.addMs);
        EXPECT_EQ(show(plat::wallClockFromMs(ms)), c.result) << c.start << " + " << c.addMs << " ms";
    }
}

// Every instant the clock can show reads back from its handed-on form, also past 9999; at the
// end of the 16-bit years it stands still instead of wrapping round.
TEST(PcClock, ItsHandedOnFormReadsBackAtTheEndsOfTheCalendar) {
    for (const char* start : {"9999-12-31 23:59:59.99", "32767-12-31 23:59:59.99"}) {
        const plat::PcClock clock(*plat::parseClockSetting(start, nullptr));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const PcDateTime now = clock.now();
        const auto back = plat::parseClockSetting(show(now), nullptr);
        ASSERT_TRUE(back) << show(now);
        EXPECT_EQ(show(*back), show(now));
        EXPECT_GE(now.year, 9999) << show(now);
    }
    const plat::PcClock last(*plat::parseClockSetting("32767-12-31 23:59:59.99", nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(show(last.now()), "32767-12-31 23:59:59.99");
}

TEST(WallClock, DayNumbersAreConsecutiveOverFourCenturies) {
    PcDateTime t{1600, 1, 1, 12, 0, 0, 0};
    int64_t dayMs = plat::wallClockMs(t).count();
    for (int i = 0; i < 146097; ++i) {  // one full Gregorian cycle
        const PcDateTime next = plat::wallClockFromMs(std::chrono::milliseconds(dayMs + 86'400'000));
        ASSERT_EQ(plat::wallClockMs(next).count(), dayMs + 86'400'000) << show(next);
        ASSERT_TRUE(next.day == t.day + 1 || (next.day == 1 && (next.month == t.month % 12 + 1))) << show(next);
        t = next;
        dayMs += 86'400'000;
    }
    EXPECT_EQ(show(t), "2000-01-01 12:00:00.00");
}

TEST(PcClock, ASetClockRunsOnFromItsStart) {
    const PcDateTime start{2024, 3, 1, 23, 59, 59, 90};
    const plat::PcClock clock(start);
    EXPECT_TRUE(clock.isSet());
    const auto first = plat::wallClockMs(clock.now());
    EXPECT_GE(first, plat::wallClockMs(start));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const PcDateTime later = clock.now();
    const auto elapsed = plat::wallClockMs(later) - plat::wallClockMs(start);
    EXPECT_GE(elapsed.count(), 150 - 10);  // hundredths resolution
    EXPECT_LT(elapsed.count(), 60'000);
    EXPECT_EQ(later.day, 2);  // over midnight into the next day
    EXPECT_EQ(later.hour, 0);
    const plat::PcInstant next = plat::nextWhole(clock.instant(), std::chrono::seconds(1));
    EXPECT_GT(clock.until(next).count(), 0);
    EXPECT_LE(clock.until(next).count(), 1000);
    EXPECT_EQ(clock.until(plat::wallClockMs(start)).count(), 0) << "an instant that has passed";
}

// The first whole second or minute after an instant, also from one that is whole itself.
TEST(PcClock, NextWholeUnitAfterAnInstant) {
    using std::chrono::milliseconds;
    const milliseconds second(1000), minute(60'000);
    const plat::PcInstant lastMinute = plat::wallClockMs({2024, 12, 31, 23, 59, 0, 0});
    EXPECT_EQ(plat::nextWhole(lastMinute, second), lastMinute + second);
    EXPECT_EQ(plat::nextWhole(lastMinute + milliseconds(999), second), lastMinute + second);
    EXPECT_EQ(plat::nextWhole(lastMinute, minute), lastMinute + minute);
    EXPECT_EQ(plat::nextWhole(lastMinute + milliseconds(59'999), minute), lastMinute + minute);
    const PcDateTime newYear = plat::wallClockFromMs(plat::nextWhole(lastMinute + milliseconds(1), minute));
    EXPECT_EQ(newYear.year, 2025);
    EXPECT_EQ(newYear.minute, 0);
}

TEST(PcClock, TheSystemClockIsTheLocalTime) {
    const plat::PcClock clock;
    EXPECT_FALSE(clock.isSet());
    // std::time reads the coarse clock, which may still show the second before the one the PC
    // clock has just read: take the fine one around it.
    auto realSeconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return ts.tv_sec;
    };
    const std::time_t before = realSeconds();
    const PcDateTime t = clock.now();
    const std::time_t after = realSeconds();
    std::tm a{}, b{};
    localtime_r(&before, &a);
    localtime_r(&after, &b);
    EXPECT_TRUE(t.year == a.tm_year + 1900 || t.year == b.tm_year + 1900);
    const int secondOfDay = t.hour * 3600 + t.minute * 60 + t.second;
    const int lo = a.tm_hour * 3600 + a.tm_min * 60 + a.tm_sec, hi = b.tm_hour * 3600 + b.tm_min * 60 + b.tm_sec;
    EXPECT_TRUE((secondOfDay >= lo && secondOfDay <= hi) || hi < lo) << show(t);
    EXPECT_GE(t.hundredths, 0);
    EXPECT_LE(t.hundredths, 99);
}

}  // namespace
