// A dial without seconds in the X window: nothing is presented while the minute stands, and the
// new minute's picture comes as it turns (the window's wait for the next minute ends on time).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/programs.h"
#include "platform/textfile.h"
#include "support/frame_run.h"

namespace {

TEST(MinutePresent, ThePeopleDialInTheXWindowWakesOnlyForTheMinute) {
    if (plat::findFile("xvfb-run").empty() || plat::findFile("xdotool").empty()) {
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    }
    testsupport::TempDir dir("x11minute");
    testsupport::writeHomePlace(dir, testsupport::KOELN_SETTINGS);
    const std::string script = std::string(ZIRU_SOURCE_DIR) + "/tests/wake/x11_minute.sh";
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash", script,
                                         std::string(ZIRU_BIN_DIR) + "/menschen", dir.path()});
    ASSERT_EQ(status, 0) << testsupport::readBytes(dir.file("program.err"));
    std::istringstream in(testsupport::readBytes(dir.file("counts.txt")));
    std::vector<int> counts;
    for (int n = 0; in >> n;) counts.push_back(n);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_GT(counts[0], 0) << "the dial was never presented";
    EXPECT_EQ(counts[1], counts[0]) << "presents while the minute stood";
    EXPECT_GT(counts[2], counts[1]) << "the new minute was not presented";
}

}  // namespace
