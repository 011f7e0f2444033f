// The platform settings read from the environment: defaults, values, and bad values reported
// with a fallback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pc.h"
#include "platform/program_main.h"

namespace {

// Each test starts with these variables unset, sets the ones it needs and calls read(), which
// returns the parsed settings together with what was printed on standard error. The fixture puts
// the old values back afterwards, so neither the caller's environment nor an earlier test has an
// influence. That holds only for names in this list: a variable that a test sets must stand here
// too.
constexpr const char* NAMES[] = {"ZIRU_VIDEO", "ZIRU_SCALE", "ZIRU_KEYS", "ZIRU_CLOCK", "ZIRU_SNAPSHOT",
                                 "ZIRU_PRESENT_LOG"};

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* n : NAMES) {
            const char* v = std::getenv(n);
            // The value is copied before unsetenv, after which the pointer from getenv may no
            // longer hold. An empty optional means the variable was not set, which differs from
            // set but empty.
            saved_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
    }
    void TearDown() override {
        for (const auto& [n, v] : saved_) {
            if (v) {
                setenv(n, v->c_str(), 1);
            } else {
                unsetenv(n);
            }
        }
    }
    // The settings and what was said on standard error.
    std::pair<std::optional<plat::PcSettings>, std::string> read() {
        ::testing::internal::CaptureStderr();
        // Has to run between the start and the end of the capture, or its messages would go to the
        // real standard error.
        auto s = plat::settingsFromEnvironment();
        return {s, ::testing::internal::GetCapturedStderr()};
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(Settings, Defaults) {
    const auto [s, said] = read();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->video, plat::Video::Window);
    // 0 is also what a rejected ZIRU_SCALE falls back to.
    EXPECT_EQ(s->scale, 0);
    EXPECT_EQ(s->keys, "");
    EXPECT_FALSE(s->clock);
    EXPECT_EQ(s->snapshot, "");
    EXPECT_EQ(said, "");
}

TEST_F(Settings, EachWindowHasItsName) {
    const std::pair<const char*, plat::Video> cases[] = {
        {"window", plat::Video::Window}, {"x11", plat::Video::X11}, {"sdl", plat::Video::Sdl}, {"headless", plat::Video::Headless}};
    for (const auto& [name, video] : cases) {
        // The final 1 lets setenv overwrite the name left by the previous round.
        setenv("ZIRU_VIDEO", name, 1);
        const auto [s, said] = read();
        ASSERT_TRUE(s) << name;
        EXPECT_EQ(s->video, video) << name;
        EXPECT_EQ(said, "") << name;
    }
}

TEST_F(Settings, Values) {
    setenv("ZIRU_VIDEO", "headless", 1);
    setenv("ZIRU_SCALE", "3", 1);
    setenv("ZIRU_KEYS", "t{Enter}", 1);
    setenv("ZIRU_CLOCK", "2024-03-01 23:59:50", 1);
    setenv("ZIRU_SNAPSHOT", "/tmp/x.png", 1);
    setenv("ZIRU_PRESENT_LOG", "/tmp/p.log", 1);
    const auto [s, said] = read();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->video, plat::Video::Headless);
    EXPECT_EQ(s->scale, 3);
    EXPECT_EQ(s->keys, "t{Enter}");
    ASSERT_TRUE(s->clock);
    // Formatting adds the hundredths that the setting did not give.
    EXPECT_EQ(plat::formatClockSetting(*s->clock), "2024-03-01 23:59:50.00");
    EXPECT_EQ(s->snapshot, "/tmp/x.png");
    EXPECT_EQ(s->presentLog, "/tmp/p.log");
    EXPECT_EQ(said, "");
}

TEST_F(Settings, ABadClockIsReportedAndTheSystemTimeHolds) {
    // Well formed but not a date: February 2024 has 29 days. The calendar is checked, not just the
    // pattern.
    setenv("ZIRU_CLOCK", "2024-02-30 12:00:00", 1);
    const auto [s, said] = read();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->clock);
    EXPECT_NE(said.find("ZIRU_CLOCK=\"2024-02-30 12:00:00\""), std::string::npos) << said;
    EXPECT_NE(said.find("Systemzeit"), std::string::npos) << said;
}

TEST_F(Settings, ABadScaleIsReportedAndTheFittingScaleHolds) {
    // Besides zero, negative and non-numeric text, this covers a number with a tail ("2x"), one
    // that is too large ("17") and one that does not fit 32 bits. The settings are still returned,
    // unlike with an unknown video.
    for (const char* bad : {"0", "-2", "2x", "x", "17", "99999999999"}) {
        setenv("ZIRU_SCALE", bad, 1);
        const auto [s, said] = read();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->scale, 0) << bad;
        EXPECT_NE(said.find("ZIRU_SCALE"), std::string::npos) << bad;
    }
}

TEST_F(Settings, AnUnknownVideoIsAnError) {
    setenv("ZIRU_VIDEO", "headles", 1);
    const auto [s, said] = read();
    EXPECT_FALSE(s);
    EXPECT_NE(said.find("ZIRU_VIDEO=\"headles\""), std::string::npos) << said;
    // The statement runs in a child process that inherits the bad variable. The program passed in
    // does nothing, so the status 1 comes from the rejected settings.
    EXPECT_EXIT(std::exit(plat::runProgram([](plat::Pc&) {})), ::testing::ExitedWithCode(1), "ZIRU_VIDEO=\"headles\" ist unbekannt");
}

}  // namespace
