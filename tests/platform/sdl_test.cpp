// The sdl backend: key mapping and presenting in-process on SDL's offscreen driver, the real
// window under Xvfb typed into with xdotool and showing the program icon and class, the X window
// and the Wayland window read back, and the message when there is no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/keyboard.h"
#include "platform/png.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "platform/window_icon.h"
#include "probe_run.h"

namespace {

using namespace plattest;
using testsupport::readBytes;
using testsupport::TempDir;

class OffscreenPc : public ::testing::Test {
protected:
    void SetUp() override {
        env_.set("SDL_VIDEODRIVER", "offscreen");
        plat::PcSettings s;
        s.video = plat::Video::Sdl;
        s.scale = 2;
        s.presentLog = dir_.file("present.log");
        pc_ = std::make_unique<plat::Pc>(s, plat::makeSdlBackend);
    }
    void push(const SDL_Event& ev) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&ev)), 1); }
    void pushKey(SDL_Keycode sym) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        push(ev);
    }
    void pushText(const char* utf8) {
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        SDL_strlcpy(ev.text.text, utf8, sizeof ev.text.text);
        push(ev);
    }
    std::vector<std::string> presents() { return logLines(dir_.file("present.log")); }
    static SDL_Window* window() { return SDL_GetWindowFromID(1); }  // the Pc's, the first of this SDL session

    TempDir dir_;
    EnvGuard env_;
    std::unique_ptr<plat::Pc> pc_;
};

TEST_F(OffscreenPc, KeysBecomeDosCodes) {
    pushText("aä?€ß");
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_RETURN);
    pushKey(SDLK_KP_ENTER);
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_TAB);
    pushKey(SDLK_F1);
    pushKey(SDLK_F12);
    pushKey(SDLK_UP);
    pushKey(SDLK_DELETE);
    pushKey(SDLK_LSHIFT);  // no key of its own
    std::vector<int> keys;
    while (pc_->keyboard().keyWaiting()) keys.push_back(pc_->keyboard().readKey());
    EXPECT_EQ(keys, (std::vector<int>{'a', 132, '?', 225, 27, 13, 13, 8, 9, 0, 59, 0, 134, 0, 72, 0, 83}));
}

TEST_F(OffscreenPc, PresentsOnlyWhatChangedAndEverythingAfterAModeSwitch) {
    plat::Keyboard& kb = pc_->keyboard();
    EXPECT_FALSE(kb.keyWaiting());
    pc_->surface().setFillStyle(plat::FillPattern::Solid, 4);
    pc_->surface().bar(10, 20, 30, 40);
    EXPECT_FALSE(kb.keyWaiting());
    EXPECT_FALSE(kb.keyWaiting());  // nothing changed: nothing presented
    pc_->textMode();
    EXPECT_FALSE(kb.keyWaiting());
    const std::vector<std::string> p = presents();
    ASSERT_EQ(p.size(), 3u) << ::testing::PrintToString(p);
    EXPECT_EQ(p[0], "present 0 0 639 479");
    EXPECT_EQ(p[1], "present 10 20 30 40");
    EXPECT_EQ(p[2], "present 0 0 639 399");
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);  // the window keeps its size; the text screen stands in the middle
}

TEST_F(OffscreenPc, PresentedPixelsAreThePaletteColours) {
    pc_->surface().setFillStyle(plat::FillPattern::Solid, 14);
    pc_->surface().bar(0, 0, 0, 0);
    EXPECT_FALSE(pc_->keyboard().keyWaiting());
    SDL_Surface* ws = SDL_GetWindowSurface(window());
    ASSERT_NE(ws, nullptr);
    auto pixelAt = [&](int x, int y) {
        Uint32 p = 0;
        std::memcpy(&p, static_cast<uint8_t*>(ws->pixels) + y * ws->pitch + x * ws->format->BytesPerPixel,
                    ws->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, ws->format, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    EXPECT_EQ(pixelAt(0, 0), (std::vector<int>{0xFF, 0xFF, 0x55}));  // yellow, scaled 2x2
    EXPECT_EQ(pixelAt(1, 1), (std::vector<int>{0xFF, 0xFF, 0x55}));
    EXPECT_EQ(pixelAt(2, 0), (std::vector<int>{0, 0, 0}));
}

TEST_F(OffscreenPc, ClosingTheWindowEndsTheProgramWithStatusZero) {
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    push(ev);
    try {
        pc_->keyboard().keyWaiting();
        FAIL() << "keyWaiting returned after the window was closed";
    } catch (const plat::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
}

// The programs that link SDL run with the leak suppressions of SDL's own allocations.
void suppressSdlLeaks(EnvGuard& env) {
    const std::string supp = std::string(ZIRU_SOURCE_DIR) + "/tests/platform/lsan.supp";
    const char* lsan = std::getenv("LSAN_OPTIONS");
    env.set("LSAN_OPTIONS", (lsan != nullptr ? std::string(lsan) + ":" : std::string()) + "suppressions=" + supp +
                                ":print_suppressions=0");
}

TEST(SdlWindow, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithStatusOne) {
    struct Case {
        const char* display;  // empty: DISPLAY unset
        const char* says;
    };
    // An X display nobody serves, and none at all; no XDG_RUNTIME_DIR, as under a bare login.
    EnvGuard env;
    suppressSdlLeaks(env);
    for (const Case& c : {Case{":93", "die X-Anzeige DISPLAY=:93 ist nicht erreichbar"},
                          Case{"", "weder DISPLAY noch WAYLAND_DISPLAY"}}) {
        TempDir dir;
        const std::string err = dir.file("err");
        const int status = plat::runProgram(
            {"sh", "-c",
             "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ZIRU_VIDEO=sdl "
             "${2:+DISPLAY=\"$2\"} \"$0\" 2>\"$1\"",
             PROBE, err, c.display});
        EXPECT_EQ(status, 1) << c.display;
        const std::string text = readBytes(err);
        EXPECT_EQ(text, std::string("Zyklora-Uhr: kein Bildschirm für das Fenster (") + c.says +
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

TEST(SdlWindow, ARealWindowUnderXvfbShowsThePictureAndTakesKeys) {
    if (plat::findFile("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string script = std::string(ZIRU_SOURCE_DIR) + "/tests/platform/sdl_window.sh";
    const int status = plat::runProgram(
        {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash", script, PROBE, dir.path()});
    ASSERT_EQ(status, 0) << "probe stderr: " << readBytes(dir.file("probe.err"));
    const std::vector<std::string> presents = logLines(dir.file("present.log"));
    ASSERT_FALSE(presents.empty());
    EXPECT_EQ(presents[0], "present 0 0 639 479");
    const std::vector<std::string> log = logLines(dir.file("probe.log"));
    ASSERT_EQ(log.size(), 4u) << readBytes(dir.file("probe.log"));
    EXPECT_EQ(log[1].substr(0, 8), "key=120 ");
    EXPECT_EQ(log[2].substr(0, 8), "key=132 ");  // ä typed into the window
    EXPECT_EQ(log[3].substr(0, 7), "key=27 ");
    EXPECT_EQ(readBytes(dir.file("snapshot.png")).substr(1, 3), "PNG");

    const plat::RgbaImage icon = plat::readRgbaPng(plat::windowIconPng());
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    const std::vector<std::string> wmIcon = logLines(dir.file("wm_icon.txt"));
    ASSERT_EQ(wmIcon.size(), 1u) << readBytes(dir.file("wm_icon.txt"));
    EXPECT_TRUE(propertyValues(wmIcon[0]) == netWmIcon(icon)) << "the window's icon is not the program icon";
    // The desktop entry's StartupWMClass.
    EXPECT_EQ(readBytes(dir.file("wm_class.txt")), "WM_CLASS = \"zyklora-uhr\", \"zyklora-uhr\"\n");
}

TEST(SdlWindow, TheXWindowShowsTheSurfacePixelForPixelAfterEveryKindOfPresent) {
    if (plat::findFile("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
    if (plat::findFile("openbox").empty()) GTEST_SKIP() << "openbox (the window manager of this test) is not installed";
    const std::string wm = std::string(ZIRU_SOURCE_DIR) + "/tests/platform/with_window_manager.sh";
    const std::string helper = std::string(ZIRU_BIN_DIR) + "/x11_readback";
    EnvGuard env;
    suppressSdlLeaks(env);
    for (const char* scale : {"1", "2"}) {
        TempDir dir;
        const std::string out = dir.file("out");
        // A screen that holds the scale-2 window with the window manager's frame, for the read-back.
        const int status = plat::runProgram(
            {"sh", "-c", "xvfb-run -a -s '-screen 0 1600x1200x24' bash \"$0\" \"$1\" \"$2\" >\"$3\" 2>&1", wm, helper,
             scale, out});
        EXPECT_EQ(status, 0) << "scale " << scale << ": " << readBytes(out);
    }
}

// SIGTERM and SIGINT keep their default action: a handler that turns them into a quit event
// leaves them lost when they come while the X11 wait is not polling. The X library's Compose
// cache has been given a private directory under the user's cache directory.
TEST(SdlWindow, AWindowEndsOnSigtermAndHasMadeItsComposeCache) {
    if (plat::findFile("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string script = std::string(ZIRU_SOURCE_DIR) + "/tests/platform/sigterm_window.sh";
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash", script, PROBE,
                                         dir.path()});
    EXPECT_EQ(status, 0) << readBytes(dir.file("probe.err"));
    const unsigned long caught = std::stoul("0" + readBytes(dir.file("sigcgt.txt")), nullptr, 16);
    EXPECT_EQ(caught & (1ul << (SIGINT - 1)), 0u) << "SIGINT is caught";
    EXPECT_EQ(caught & (1ul << (SIGTERM - 1)), 0u) << "SIGTERM is caught";
    struct stat st {};
    ASSERT_EQ(stat(dir.file("home/.cache/zyklora-uhr/compose").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(SdlWindow, TheWindowKeepsItsSizeFromDialToDialogToTableToToolBoxAndBack) {
    if (plat::findFile("xvfb-run").empty()) GTEST_SKIP() << "xvfb-run is not installed";
    if (plat::findFile("openbox").empty()) GTEST_SKIP() << "openbox (the window manager of this test) is not installed";
    namespace fs = std::filesystem;
    EnvGuard env;
    suppressSdlLeaks(env);
    TempDir dir;
    fs::copy_file(fs::path(ZIRU_BIN_DIR) / "zeiten", dir.file("ziru.exe"));
    fs::copy_file(fs::path(ZIRU_BIN_DIR) / "ziru_h", dir.file("ziru_h.exe"));
    for (const char* data : {"ziru.ort", "ziru.jub"}) fs::copy_file(fs::path(ZIRU_SOURCE_DIR) / "data" / data, dir.file(data));
    dir.write("ziru.dat", "K\x94ln\r\n-7.0\r\n50.93\r\n1\r\n2\r\n");
    dir.write("ziru.bis", "\r\n0\r\n0\r\n0\r\n");
    const std::string src = ZIRU_SOURCE_DIR;
    const int status = plat::runProgram({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash",
                                         src + "/tests/platform/with_window_manager.sh", "bash",
                                         src + "/tests/platform/program_window.sh", dir.path()});
    ASSERT_EQ(status, 0) << dir.read("clock.err");
    EXPECT_EQ(dir.read("sizes.txt"),
              "dial 640x480\ndialog 640x480\ndial 640x480\ntable menu 640x480\ntable 640x480\ndial 640x480\n"
              "tool box 640x480\ndial 640x480\n");
    EXPECT_NE(dir.read("present.log").find("present 0 0 639 399\n"), std::string::npos) << "no text screen was shown";
}

TEST(SdlWindow, TheWaylandWindowShowsTheSurfacePixelForPixel) {
    for (const char* tool : {"sway", "grim", "setpriv"}) {
        if (plat::findFile(tool).empty()) GTEST_SKIP() << tool << " is not installed: no headless Wayland compositor to test in";
    }
    const std::string helper = std::string(ZIRU_BIN_DIR) + "/wayland_readback";
    const std::string script = std::string(ZIRU_SOURCE_DIR) + "/tests/platform/sway_window.sh";
    // SDL's Wayland driver keeps what its listeners and an unloaded library allocated until the
    // end, under frames no suppression can name: the helper's leaks are not looked for here.
    EnvGuard env;
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.set("ASAN_OPTIONS", (asan != nullptr ? std::string(asan) + ":" : std::string()) + "detect_leaks=0");
    TempDir dir;
    const std::string out = dir.file("out");
    const int status = plat::runProgram({"sh", "-c", "bash \"$0\" \"$1\" \"$2\" >\"$3\" 2>&1", script, helper,
                                         dir.path(), out});
    EXPECT_EQ(status, 0) << readBytes(out);
}

}  // namespace
