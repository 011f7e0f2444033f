// The Times module as a program, headless in a temporary working directory: the first run
// without ziru.dat, hotkey "*" (choose and store a place) and hotkey "o" (show a list place
// without storing it), and a working directory that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/places.h"
#include "platform/surface.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using progtest::Picture;
using progtest::readPicture;
using progtest::runClock;
using progtest::WorkDir;

constexpr const char* CLOCK = "2024-06-21 12:00:00";
constexpr int LIST_COLOUR = 3, MESSAGE_COLOUR = 12;

std::string storedPlaceLine(const std::string& name, double longitude, double latitude, int zoneJanuary, int zoneJune) {
    char line[128];
    std::snprintf(line, sizeof line, "%-25s %8.2f %10.2f %12d %8d\r\n", name.c_str(), longitude, latitude, zoneJanuary,
                  zoneJune);
    return line;
}

// "Ort 001" ... "Ort <n>", longitude -i/10 (east), latitude 40 + i/100, zones i % 5 and one more.
std::string generatedList(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Ort %03d", i);
        text += storedPlaceLine(name, -i / 10.0, 40.0 + i / 100.0, i % 5, i % 5 + 1);
    }
    return text;
}

// ziru.exe as a wrapper that notes every start of the module, so a new start can be seen.
void installCountingZeiten(const WorkDir& dir) {
    dir.write("ziru.exe", "#!/bin/sh\necho start >> starts.log\nexec \"" + std::string(ZIRU_BIN_DIR) + "/zeiten\"\n");
    fs::permissions(dir.file("ziru.exe"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
}

// The first row of a 14-day table: the sunrise as hours and minutes.
std::pair<int, int> firstSunrise(const std::string& table) {
    const size_t row = table.find("\n\n");  // the rows follow the header and one blank line
    if (row == std::string::npos) return {-1, -1};
    int day = 0, month = 0, twilightHour = 0, twilightMinute = 0, hour = -1, minute = -1;
    char weekday[8];
    if (std::sscanf(table.c_str() + row, "%d.%d. %7s %d:%d %d:%d", &day, &month, weekday, &twilightHour,
                    &twilightMinute, &hour, &minute) != 7)
        return {-1, -1};
    return {hour, minute};
}

TEST(PlacesProgram, FirstRunStoresTheChosenPlaceAndStartsTheModuleAnew) {
    WorkDir dir("first-run");
    installCountingZeiten(dir);
    dir.timerOff();
    dir.write("ziru.ort", storedPlaceLine("Anderswo", -13.40, 52.52, 1, 2) +
                              storedPlaceLine("Testort", -7.82, 48.00, 1, 2) +
                              storedPlaceLine("Drittort", 3.00, 40.00, 0, 1));
    // Greeting key, place 2, the key after the second box; then in the new instance the
    // 14-day table file, which names the place the instance runs with.
    const auto r = runClock(dir, {{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", "x2{Enter}ydc"}, {"ZIRU_VIEWER", "true"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("ziru.dat"), "Testort            \r\n-7.820000\r\n48.000000\r\n1\r\n2\r\n");
    EXPECT_EQ(dir.read("starts.log"), "start\nstart\n");
    const std::string table = dir.read("14Tage.txt");
    EXPECT_EQ(table.rfind("2024... Testort", 0), 0u) << table.substr(0, 60);
}

// The list pages of a 151-place list as the program draws them, compared with the page drawing.
TEST(PlacesProgram, StarPagesForwardAndBackAndStoresTheChoice) {
    WorkDir dir("star");
    dir.installZeiten();
    dir.homePlace("Heim", -7.0, 50.0, 1, 2);
    dir.write("ziru.ort", generatedList(151));
    const auto entries = ziru::readPlaceList(dir.file("ziru.ort").string()).value();

    std::vector<Picture> pages;
    for (const char* keys : {"*", "*{Enter}", "*{Enter}{Enter}"}) {
        const fs::path png = dir.file("page.png");
        const auto r = runClock(dir, {{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", keys}, {"ZIRU_SNAPSHOT", png.string()}});
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        pages.push_back(readPicture(png));
        ASSERT_TRUE(pages.back().ok) << keys;
    }
    for (int page = 0; page < 2; ++page) {
        plat::Surface ref;
        ziru::drawPlacePage(ref, entries, page, ref.maxX());
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) differing += pages[static_cast<size_t>(page)].at(x, y) != ref.pixel(x, y);
        EXPECT_EQ(differing, 0) << "page " << page + 1;
    }
    EXPECT_EQ(pages[2].index, pages[0].index) << "the first page again";
    EXPECT_GT(pages[0].count(LIST_COLOUR, 525, 16, 639, 479), 0) << "page 1 fills the fifth column";
    EXPECT_EQ(pages[1].count(LIST_COLOUR, 0, 16, 639, 479), pages[1].count(LIST_COLOUR, 0, 16, 125, 31))
        << "page 2 holds entry 151 alone";
    EXPECT_EQ(dir.read("ziru.dat"), "Heim\r\n-7.000000\r\n50.000000\r\n1\r\n2\r\n") << "paging stores nothing";

    const auto r = runClock(dir, {{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", "*{Enter}{Enter}7{Enter}"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("ziru.dat"), "Ort 007            \r\n-0.700000\r\n40.070000\r\n2\r\n3\r\n");
}

// "o": the list place with its own zones is shown; the settings file stays as it was.
TEST(PlacesProgram, OShowsAListPlaceWithItsZonesAndStoresNothing) {
    WorkDir dir("o");
    dir.installZeiten();
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    dir.copyData("ziru.ort");
    const std::string before = dir.read("ziru.dat");
    const auto entries = ziru::readPlaceList(dir.file("ziru.ort").string()).value();
    size_t newYork = 0;
    while (newYork < entries.size() && entries[newYork].name.rfind("New York", 0) != 0) ++newYork;
    ASSERT_LT(newYork, entries.size());

    const std::string keys = "o" + std::to_string(newYork + 1) + "{Enter}dc";
    const auto r = runClock(dir, {{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", keys}, {"ZIRU_VIEWER", "true"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("ziru.dat"), before);
    const std::string table = dir.read("14Tage.txt");
    EXPECT_EQ(table.rfind("2024... New York", 0), 0u) << table.substr(0, 60);
    // Sunrise on 21 June in New York's summer time (UTC-4): 5:25; in the home place's zone it
    // would be 11:25.
    EXPECT_EQ(firstSunrise(table), std::make_pair(5, 25));
}

// Starts ./ziru.exe of the working directory as a user who cannot write there: nobody, when
// the tests run as root (who may write anywhere).
constexpr const char* UNPRIVILEGED_START =
    "#!/bin/sh\n"
    "if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 --clear-groups ./ziru.exe; fi\n"
    "exec ./ziru.exe\n";

class ReadOnlyWorkDir : public testing::Test {
protected:
    WorkDir dir_{"read-only"};
    WorkDir pictures_{"read-only-png"};

    void SetUp() override {
        dir_.installZeiten();
        dir_.timerOff();
        dir_.write("ziru.ort", generatedList(3));
        pictures_.write("start", UNPRIVILEGED_START);
        chmod(pictures_.file("start").c_str(), 0755);
        chmod(pictures_.path().c_str(), 0777);
    }
    progtest::RunResult run(const std::map<std::string, std::string>& env) {
        return progtest::runHeadless(pictures_.file("start"), dir_, env);
    }
    void TearDown() override { chmod(dir_.path().c_str(), 0755); }
    void lock() { ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReadOnlyWorkDir, FirstRunSaysSoAndEndsWithoutSettings) {
    lock();
    const fs::path png = pictures_.file("msg.png");
    const auto r = run({{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", "x1{Enter}k"}, {"ZIRU_SNAPSHOT", png}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(files(), (std::vector<std::string>{"ziru.bis", "ziru.exe", "ziru.ort"}));
    const Picture pic = readPicture(png);
    ASSERT_TRUE(pic.ok);
    EXPECT_GT(pic.count(MESSAGE_COLOUR, 0, 16, 639, 95), 500) << "the message in light red";
}

TEST_F(ReadOnlyWorkDir, StarKeepsTheOldSettingsAndGoesOn) {
    dir_.homePlace("Heim", -7.0, 50.0, 1, 2);
    const std::string before = dir_.read("ziru.dat");
    lock();
    const auto r = run({{"ZIRU_CLOCK", CLOCK}, {"ZIRU_KEYS", "*2{Enter}k"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir_.read("ziru.dat"), before);
    EXPECT_EQ(files(), (std::vector<std::string>{"ziru.bis", "ziru.dat", "ziru.exe", "ziru.ort"}));
}

}  // namespace
