// The real X windows of both window backends, the X library's (x11) and SDL's (sdl), under
// Xvfb: the picture read back pixel for pixel, the icon and class, keys typed with xdotool,
// the close button, SIGTERM, the size kept from program to program, and the message when
// there is no display.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/png.h"
#include "platform/programs.h"
#include "platform/window_icon.h"
#include "probe_run.h"

namespace {

using namespace plattest;
using testsupport::readBytes;
using testsupport::TempDir;

const std::string SOURCE = ZIRU_SOURCE_DIR;
const std::string SCREEN = "-screen 0 1280x1024x24";

// The programs that link SDL or the X library run with the leak suppressions of those
// libraries' own allocations.
void suppressLibraryLeaks(EnvGuard& env) {
    const std::string supp = SOURCE + "/tests/platform/lsan.supp";
    const char* lsan = std::getenv("LSAN_OPTIONS");
    env.set("LSAN_OPTIONS", (lsan != nullptr ? std::string(lsan) + ":" : std::string()) + "suppressions=" + supp +
                                ":print_suppressions=0");
}

// The parameter is the backend, as ZIRU_VIDEO names it.
class RealWindow : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (plat::findFile("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
        suppressLibraryLeaks(env_);
    }
    static void needWindowManager() {
        if (plat::findFile("openbox").empty()) GTEST_SKIP() << "openbox (the window manager of these tests) is not installed";
    }
    static std::string video() { return GetParam(); }
    bool x11() const { return video() == "x11"; }

    EnvGuard env_;
};

INSTANTIATE_TEST_SUITE_P(Backends, RealWindow, ::testing::Values("x11", "sdl"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_P(RealWindow, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithStatusOne) {
    struct Case {
        const char* display;  // empty: DISPLAY unset
        const char* says;
    };
    // An X display nobody serves (above those xvfb-run -a hands out), and none at all; no
    // XDG_RUNTIME_DIR, as under a bare login.
    for (const Case& c : {Case{":197", "die X-Anzeige DISPLAY=:197 ist nicht erreichbar"},
                          Case{"", "weder DISPLAY noch WAYLAND_DISPLAY"}}) {
        TempDir dir;
        const std::string err = dir.file("err");
        const int status = plat::runProgram(
            {"sh", "-c",
             "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ZIRU_VIDEO=\"$3\" "
             "${2:+DISPLAY=\"$2\"} \"$0\" 2>\"$1\"",
             PROBE, err, c.display, video()});
        EXPECT_EQ(status, 1) << c.display;
        EXPECT_EQ(readBytes(err), std::string("Zyklora-Uhr: kein Bildschirm für das Fenster (") + c.says +
                                      "). Ohne Fenster: ZIRU_VIDEO=headless.\n");
    }
}

// The values of a 32-bit property as xprop prints them: "NAME = v1, v2, ...".
std::vector<uint32_t> propertyValues(const std::string& xpropLine) {
    std::vector<uint32_t> values;
    const size_t eq = xpropLine.find(" = ");
    if (eq == std::string::npos) return values;
    std::istringstream in(xpropLine.substr(eq + 3));
    for (std::string v; std::getline(in, v, ',');) values.push_back(static_cast<uint32_t>(std::stoul(v)));
    return values;
}

// _NET_WM_ICON: width, height, then one ARGB value per pixel, row by row.
std::vector<uint32_t> netWmIcon(const plat::RgbaImage& icon) {
    std::vector<uint32_t> values{static_cast<uint32_t>(icon.width), static_cast<uint32_t>(icon.height)};
    for (size_t i = 0; i < icon.rgba.size(); i += 4) {
        values.push_back(uint32_t{icon.rgba[i + 3]} << 24 | uint32_t{icon.rgba[i]} << 16 |
                         uint32_t{icon.rgba[i + 1]} << 8 | icon.rgba[i + 2]);
    }
    return values;
}

// The codes of the probe's "key=N ..." lines, in order.
std::vector<int> loggedKeys(const std::vector<std::string>& log) {
    std::vector<int> keys;
    for (const std::string& line : log) {
        if (line.starts_with("key=")) keys.push_back(std::stoi(line.substr(4)));
    }
    return keys;
}

// Runs real_window.sh: the probe's window, "xä" typed, the keys pressed, then Esc.
int runRealWindow(const std::string& video, const TempDir& dir, const std::vector<std::string>& keys) {
    std::vector<std::string> argv{"xvfb-run", "-a", "-s", SCREEN, "bash", SOURCE + "/tests/platform/real_window.sh",
                                  video, PROBE, dir.path()};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return plat::runProgram(argv);
}

TEST_P(RealWindow, ShowsThePictureWithTheProgramIconAndClassAndTakesTypedKeys) {
    TempDir dir;
    const int status = runRealWindow(video(), dir, {});
    ASSERT_EQ(status, 0) << "probe stderr: " << readBytes(dir.file("probe.err"));
    const std::vector<std::string> presents = logLines(dir.file("present.log"));
    ASSERT_FALSE(presents.empty());
    EXPECT_EQ(presents[0], "present 0 0 639 479");
    EXPECT_EQ(loggedKeys(logLines(dir.file("probe.log"))), (std::vector<int>{'x', 132, 27}))  // ä typed into the window
        << readBytes(dir.file("probe.log"));
    EXPECT_EQ(readBytes(dir.file("snapshot.png")).substr(1, 3), "PNG");
    // The X library's window is made without SDL.
    EXPECT_EQ(readBytes(dir.file("sdl_libraries.txt")).empty(), x11()) << readBytes(dir.file("sdl_libraries.txt"));

    const plat::RgbaImage icon = plat::readRgbaPng(plat::windowIconPng());
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    const std::vector<std::string> wmIcon = logLines(dir.file("wm_icon.txt"));
    ASSERT_EQ(wmIcon.size(), 1u) << readBytes(dir.file("wm_icon.txt"));
    EXPECT_TRUE(propertyValues(wmIcon[0]) == netWmIcon(icon)) << "the window's icon is not the program icon";
    // The desktop entry's StartupWMClass.
    EXPECT_EQ(readBytes(dir.file("wm_class.txt")), "WM_CLASS = \"zyklora-uhr\", \"zyklora-uhr\"\n");
}

TEST_P(RealWindow, KeysWithCodesOfTheirOwnReachTheProgramAsDosCodesAndF11DoesNot) {
    struct Case {
        std::vector<std::string> keys;  // xdotool key names
        std::vector<int> codes;
        bool x11Only = false;
    };
    // An umlaut without a key of its own on the test keyboard gets a spare key from xdotool, on
    // which only Shift makes the capital.
    const std::vector<Case> cases{
        {{"F1", "F10", "F12"}, {0, 59, 0, 68, 0, 134}},
        {{"F11", "F11"}, {}},  // the window's fullscreen and back
        {{"Up", "Down", "Left", "Right"}, {0, 72, 0, 80, 0, 75, 0, 77}},
        {{"Home", "End", "Prior", "Next", "Insert", "Delete"}, {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
        {{"Return", "KP_Enter", "BackSpace", "Tab"}, {13, 13, 8, 9}},
        // The keypad without Num Lock (Xvfb starts with it off); SDL's window takes no key there.
        {{"KP_Up", "KP_Down", "KP_Left", "KP_Right"}, {0, 72, 0, 80, 0, 75, 0, 77}, true},
        {{"KP_Home", "KP_End", "KP_Prior", "KP_Next", "KP_Insert", "KP_Delete"},
         {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83},
         true},
        {{"adiaeresis", "odiaeresis", "udiaeresis", "ssharp"}, {132, 148, 129, 225}},
        {{"shift+Adiaeresis", "shift+Odiaeresis", "shift+Udiaeresis"}, {142, 153, 154}},
        // Dead keys through the input method: é, ä.
        {{"dead_acute", "e", "dead_diaeresis", "a"}, {130, 132}},
    };
    std::vector<std::string> keys;
    std::vector<int> codes{'x', 132};
    for (const Case& c : cases) {
        if (c.x11Only && !x11()) continue;
        keys.insert(keys.end(), c.keys.begin(), c.keys.end());
        codes.insert(codes.end(), c.codes.begin(), c.codes.end());
    }
    codes.push_back(27);
    TempDir dir;
    ASSERT_EQ(runRealWindow(video(), dir, keys), 0) << "probe stderr: " << readBytes(dir.file("probe.err"));
    EXPECT_EQ(loggedKeys(logLines(dir.file("probe.log"))), codes) << ::testing::PrintToString(keys);
}

TEST_P(RealWindow, ShowsTheSurfacePixelForPixelAfterEveryKindOfPresent) {
    needWindowManager();
    const std::string wm = SOURCE + "/tests/platform/with_window_manager.sh";
    const std::string helper = std::string(ZIRU_BIN_DIR) + "/x11_readback";
    for (const char* scale : {"1", "2"}) {
        TempDir dir;
        const std::string out = dir.file("out");
        // A screen that holds the scale-2 window with the window manager's frame, for the read-back.
        const int status = plat::runProgram(
            {"sh", "-c", "xvfb-run -a -s '-screen 0 1600x1200x24' bash \"$0\" \"$1\" \"$2\" \"$3\" >\"$4\" 2>&1", wm,
             helper, scale, video(), out});
        EXPECT_EQ(status, 0) << "scale " << scale << ": " << readBytes(out);
    }
}

TEST_P(RealWindow, EndsWithStatusZeroWhenTheWindowManagerClosesIt) {
    TempDir dir;
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", SCREEN, "bash", SOURCE + "/tests/platform/close_window.sh",
                                         video(), PROBE, std::string(ZIRU_BIN_DIR) + "/wm_close", dir.path()});
    EXPECT_EQ(status, 0) << readBytes(dir.file("probe.err"));
    EXPECT_EQ(loggedKeys(logLines(dir.file("probe.log"))), std::vector<int>{}) << "the close reached the program as a key";
}

// SIGTERM and SIGINT keep their default action: a handler that turns them into a quit event
// leaves them lost when they come while the wait is not polling. The X library's Compose
// cache has been given a private directory under the user's cache directory.
TEST_P(RealWindow, EndsOnSigtermAndHasMadeItsComposeCache) {
    TempDir dir;
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", SCREEN, "bash",
                                         SOURCE + "/tests/platform/sigterm_window.sh", video(), PROBE, dir.path()});
    EXPECT_EQ(status, 0) << readBytes(dir.file("probe.err"));
    const unsigned long caught = std::stoul("0" + readBytes(dir.file("sigcgt.txt")), nullptr, 16);
    EXPECT_EQ(caught & (1ul << (SIGINT - 1)), 0u) << "SIGINT is caught";
    EXPECT_EQ(caught & (1ul << (SIGTERM - 1)), 0u) << "SIGTERM is caught";
    struct stat st {};
    ASSERT_EQ(stat(dir.file("home/.cache/zyklora-uhr/compose").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_P(RealWindow, KeepsItsSizeFromDialToDialogToTableToToolBoxAndBack) {
    needWindowManager();
    namespace fs = std::filesystem;
    TempDir dir;
    fs::copy_file(fs::path(ZIRU_BIN_DIR) / "zeiten", dir.file("ziru.exe"));
    fs::copy_file(fs::path(ZIRU_BIN_DIR) / "ziru_h", dir.file("ziru_h.exe"));
    for (const char* data : {"ziru.ort", "ziru.jub"}) fs::copy_file(fs::path(SOURCE) / "data" / data, dir.file(data));
    dir.write("ziru.dat", "K\x94ln\r\n-7.0\r\n50.93\r\n1\r\n2\r\n");
    dir.write("ziru.bis", "\r\n0\r\n0\r\n0\r\n");
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", SCREEN, "bash",
                                         SOURCE + "/tests/platform/with_window_manager.sh", "bash",
                                         SOURCE + "/tests/platform/program_window.sh", video(), dir.path()});
    ASSERT_EQ(status, 0) << dir.read("sizes.txt") << dir.read("clock.err");
    EXPECT_EQ(dir.read("sizes.txt"),
              "dial 640x480\ndialog 640x480\ndial 640x480\ntable menu 640x480\ntable 640x480\ndial 640x480\n"
              "tool box 640x480\ndial 640x480\n");
    EXPECT_NE(dir.read("present.log").find("present 0 0 639 399\n"), std::string::npos) << "no text screen was shown";
}

}  // namespace
