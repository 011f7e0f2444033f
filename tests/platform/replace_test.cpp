// Replacing the program: the new program gets the scripted keys not yet used and the clock's
// instant of now (so it runs on from there, not from the old start), and no arguments.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc_clock.h"
#include "platform/programs.h"
#include "platform/textfile.h"
#include "probe_run.h"

namespace {

using namespace plattest;
using testsupport::readBytes;
using testsupport::TempDir;
namespace fs = std::filesystem;

long long msOf(const std::string& clockField) {
    const auto t = plat::parseClockSetting(clockField, nullptr);
    EXPECT_TRUE(t) << clockField;
    return t ? static_cast<long long>(plat::wallClockMs(*t).count()) : 0;
}

// Runs the probe as ziru.exe in dir, headless, with the keys and the clock (none when empty), set
// to replace itself by next and to log into dir/probe.log; its exit status.
int runReplacing(const TempDir& dir, EnvGuard& env, const std::string& keys, const std::string& clock,
                 const std::string& next) {
    fs::copy_file(PROBE, dir.file("ziru.exe"));
    env.set("ZIRU_VIDEO", "headless");
    env.set("ZIRU_KEYS", keys);
    if (clock.empty()) {
        env.unset("ZIRU_CLOCK");
    } else {
        env.set("ZIRU_CLOCK", clock);
    }
    env.set("ZIRU_PROBE_LOG", dir.file("probe.log"));
    env.set("ZIRU_PROBE_NEXT", next);
    return plat::runProgram({"sh", "-c", "cd \"$1\" && exec ./ziru.exe", "sh", dir.path()});
}

TEST(ReplaceProgram, HandsOnTheUnusedKeysAndTheRunningClock) {
    TempDir dir;
    fs::copy_file(PROBE, dir.file("ziru_h.exe"));
    const std::string log = dir.file("probe.log");
    EnvGuard env;
    env.set("ZIRU_SNAPSHOT", dir.file("snapshot.png"));
    ASSERT_EQ(runReplacing(dir, env, "a{Wait:1.2}r{Wait:0.3}bä", "2024-02-29 23:59:59", "ziru_h.exe"), 0);

    const std::vector<std::string> lines = logLines(log);
    ASSERT_EQ(lines.size(), 6u) << readBytes(log);
    EXPECT_EQ(lines[0], "start clock=2024-02-29 23:59:59.00 keys=a{Wait:1.2}r{Wait:0.3}bä");
    EXPECT_EQ(lines[1].substr(0, 6), "key=97");
    EXPECT_EQ(lines[2].substr(0, 7), "key=114");
    // The second program: started on from the first one's clock, with the rest of the keys.
    ASSERT_EQ(lines[3].rfind("start ", 0), 0u) << lines[3];
    const std::string keys = lines[3].substr(lines[3].find(" keys=") + 6);
    EXPECT_EQ(keys.rfind("{Wait:0.", 0), 0u) << keys;
    EXPECT_EQ(keys.substr(keys.find('}')), "}bä");
    const long long replacedAt = msOf(field(lines[2], "clock"));
    const long long secondStart = msOf(field(lines[3], "clock"));
    EXPECT_GE(replacedAt - msOf("2024-02-29 23:59:59"), 1200);  // the wait before "r"
    EXPECT_GE(secondStart, replacedAt);
    EXPECT_LT(secondStart - replacedAt, 1000);
    EXPECT_EQ(field(lines[3], "clock").substr(0, 10), "2024-03-01");  // over midnight
    EXPECT_EQ(lines[4].substr(0, 6), "key=98");
    EXPECT_EQ(lines[5].substr(0, 8), "key=132 ");
    EXPECT_GE(msOf(field(lines[4], "clock")) - secondStart, 250);  // the rest of the wait
    EXPECT_TRUE(plat::fileExists(dir.file("snapshot.png")));
}

// The last day of the four-digit years: the clock handed on at midnight is the first instant of
// the year 10000, and the next program runs on from it rather than from the system time.
TEST(ReplaceProgram, HandsOnTheClockPastTheYear9999) {
    TempDir dir;
    const std::string log = dir.file("probe.log");
    EnvGuard env;
    ASSERT_EQ(runReplacing(dir, env, "{Wait:1.2}rb", "9999-12-31 23:59:59", "ziru.exe"), 0);
    const std::vector<std::string> lines = logLines(log);
    ASSERT_GE(lines.size(), 3u) << readBytes(log);
    EXPECT_EQ(field(lines[2], "clock").substr(0, 20), "10000-01-01 00:00:00") << lines[2];
}

TEST(ReplaceProgram, AFailedStartLetsTheProgramGoOn) {
    TempDir dir;
    const std::string log = dir.file("probe.log");
    EnvGuard env;
    ASSERT_EQ(runReplacing(dir, env, "rx", "", "ziru_h.exe"), 0);  // ziru_h.exe is not there
    const std::vector<std::string> lines = logLines(log);
    ASSERT_EQ(lines.size(), 4u) << readBytes(log);
    EXPECT_EQ(lines[2], "replace failed");
    EXPECT_EQ(lines[3].substr(0, 7), "key=120");
}

}  // namespace
