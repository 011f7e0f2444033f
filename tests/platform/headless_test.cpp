// The headless backend and the Pc on it: scripted keys in order, waits, the end of the script,
// the unused keys for the next program, modes and the snapshot at the end.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/backend.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::TempDir;

struct Ended {
    int status;
};

std::unique_ptr<plat::Backend> headless(const plat::PcClock& clock, const std::string& keys) {
    return plat::makeHeadlessBackend(clock, keys, [](int status) { throw Ended{status}; });
}

TEST(Headless, TypesTheScriptThenEndsAtTheNextBlockingRead) {
    const plat::PcClock clock;
    auto kb = headless(clock, "a{F1}ä{Enter}");
    std::vector<int> keys;
    while (kb->keyWaiting()) keys.push_back(kb->readKey());
    EXPECT_EQ(keys, (std::vector<int>{'a', 0, 59, 132, 13}));
    EXPECT_TRUE(kb->scriptExhausted());
    EXPECT_FALSE(kb->keyWaiting());
    try {
        kb->readKey();
        FAIL() << "readKey returned after the last key";
    } catch (const Ended& e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST(Headless, NoKeyIsWaitingDuringAWait) {
    const plat::PcClock clock;
    auto kb = headless(clock, "x{Wait:0.3}y");
    ASSERT_TRUE(kb->keyWaiting());
    EXPECT_EQ(kb->readKey(), 'x');
    const auto start = Clock::now();
    int falseCount = 0;
    while (!kb->keyWaiting()) ++falseCount;
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    EXPECT_GE(falseCount, 1);
    EXPECT_LT(falseCount, 100);  // it sleeps rather than spins
    EXPECT_FALSE(kb->scriptExhausted());
    EXPECT_EQ(kb->readKey(), 'y');
    EXPECT_TRUE(kb->scriptExhausted());
}

TEST(Headless, ABlockingReadSleepsThroughAWait) {
    const plat::PcClock clock;
    auto kb = headless(clock, "{Wait:0.2}{Wait:0.1}z");
    const auto start = Clock::now();
    EXPECT_EQ(kb->readKey(), 'z');
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(290));
}

TEST(Headless, AWaitAtTheEndKeepsTheScriptGoingUntilItIsOver) {
    const plat::PcClock clock;
    auto kb = headless(clock, "{Wait:0.15}");
    EXPECT_FALSE(kb->scriptExhausted());
    const auto start = Clock::now();
    try {
        kb->readKey();
        FAIL();
    } catch (const Ended& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(140));
    EXPECT_TRUE(kb->scriptExhausted());
}

TEST(Headless, UnusedKeysAreTheRestOfTheScript) {
    const plat::PcClock clock;
    auto kb = headless(clock, "ab{F2}c{Wait:30}d{{ü");
    EXPECT_EQ(kb->unusedKeys(), "ab{F2}c{Wait:30.000}d{{ü");
    kb->readKey();
    kb->readKey();
    kb->readKey();  // the first byte of F2
    EXPECT_EQ(kb->unusedKeys(), "<c{Wait:30.000}d{{ü");  // the scan code of F2 is the byte of "<"
    kb->readKey();
    kb->readKey();
    const std::string rest = *kb->unusedKeys();  // the wait has begun: less than 30 s are left
    ASSERT_EQ(rest.rfind("{Wait:", 0), 0u) << rest;
    const double left = std::stod(rest.substr(6));
    EXPECT_LE(left, 30.0);
    EXPECT_GT(left, 20.0);
    EXPECT_EQ(rest.substr(rest.find('}')), "}d{{ü");
}

plat::PcSettings headlessSettings(const std::string& keys, const std::string& snapshot = "") {
    plat::PcSettings s;
    s.video = plat::Video::Headless;
    s.keys = keys;
    s.snapshot = snapshot;
    s.clock = plat::PcDateTime{2024, 3, 1, 23, 59, 50, 0};
    return s;
}

TEST(PcHeadless, ModesSizeTheScreenAndTheConsole) {
    plat::Pc pc(headlessSettings(""));
    EXPECT_EQ(pc.surface().width(), 640);
    EXPECT_EQ(pc.surface().height(), 480);
    EXPECT_EQ(pc.console().columns(), 80);
    EXPECT_EQ(pc.console().rows(), 30);
    pc.surface().setFillStyle(plat::FillPattern::Solid, 4);
    pc.surface().bar(0, 0, 10, 10);
    pc.textMode();
    EXPECT_EQ(pc.surface().height(), 400);
    EXPECT_EQ(pc.console().rows(), 25);
    EXPECT_EQ(pc.surface().pixel(5, 5), 0);  // cleared
    pc.graphicsMode();
    EXPECT_EQ(pc.surface().height(), 480);
    EXPECT_EQ(pc.console().rows(), 30);
    EXPECT_TRUE(pc.clock().isSet());
    EXPECT_EQ(pc.clock().now().hour, 23);
}

TEST(PcHeadless, TheEndOfTheScriptEndsTheProgramWithItsSnapshot) {
    TempDir dir;
    const std::string png = dir.file("end.png");
    plat::Pc pc(headlessSettings("q", png));
    pc.surface().setFillStyle(plat::FillPattern::Solid, 14);
    pc.surface().bar(0, 0, 639, 479);
    EXPECT_FALSE(pc.scriptExhausted());
    EXPECT_EQ(pc.console().getKey(), 'q');
    EXPECT_TRUE(pc.scriptExhausted());
    try {
        pc.console().getKey();
        FAIL() << "the read after the last key returned";
    } catch (const plat::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(testsupport::readBytes(png).substr(1, 3), "PNG");
}

// An idle program goes on while scripted keys are left, and ends with its snapshot after the last.
TEST(PcHeadless, IdleEndsTheProgramOnceTheScriptIsRead) {
    TempDir dir;
    const std::string png = dir.file("idle.png");
    plat::Pc pc(headlessSettings("q", png));
    EXPECT_NO_THROW(pc.idle());
    EXPECT_EQ(pc.console().getKey(), 'q');
    try {
        pc.idle();
        FAIL() << "idle after the last key returned";
    } catch (const plat::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(testsupport::readBytes(png).substr(1, 3), "PNG");
}

TEST(PcHeadless, ExitThrowsTheStatus) {
    plat::Pc pc(headlessSettings(""));
    try {
        pc.exit(3);
    } catch (const plat::ProgramExit& e) {
        EXPECT_EQ(e.status, 3);
    }
}

TEST(PcHeadless, ReplaceProgramRefusesAnythingButAFileOfTheWorkingDirectory) {
    TempDir dir;
    const std::string png = dir.file("replace.png");
    plat::Pc pc(headlessSettings("", png));
    EXPECT_FALSE(pc.replaceProgram(""));
    EXPECT_FALSE(pc.replaceProgram("/bin/true"));
    EXPECT_FALSE(pc.replaceProgram("../true"));
    EXPECT_FALSE(plat::fileExists(png));
    EXPECT_FALSE(pc.replaceProgram("zyklora-no-such-program.exe"));  // the program goes on
    EXPECT_TRUE(plat::fileExists(png));  // the snapshot is written before the start
}

TEST(PcHeadless, SettingsFallBackWhenUnsetOrEmpty) {
    plat::Pc pc(headlessSettings(""));
    setenv("ZIRU_EDITOR", "", 1);
    EXPECT_EQ(pc.setting("ZIRU_EDITOR", "nano"), "nano");
    setenv("ZIRU_EDITOR", "vi -n", 1);
    EXPECT_EQ(pc.setting("ZIRU_EDITOR", "nano"), "vi -n");
    unsetenv("ZIRU_EDITOR");
    EXPECT_EQ(pc.setting("ZIRU_EDITOR", "nano"), "nano");
}

}  // namespace
