// The sdl backend: key mapping and presenting in-process on SDL's offscreen driver, and the
// Wayland window read back. The real X windows of both backends are tested in window_test.cpp.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "probe_run.h"

namespace {

using namespace plattest;
using testsupport::readBytes;
using testsupport::TempDir;

// Runs a Pc inside the test process on SDL's offscreen driver, with SDL's event queue as input and
// the key codes, the present log and the window's pixels as output. A test pushes events or draws
// first and then calls keyWaiting(), which handles the events and presents what changed; until
// that call neither has an effect to check. pc_ is declared last and so destroyed first, while the
// driver setting and the log's directory still exist. The Wayland test does without this fixture
// and runs a helper program instead.
class OffscreenPc : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the Pc is made: SDL picks its video driver when its video part starts.
        env_.set("SDL_VIDEODRIVER", "offscreen");
        plat::PcSettings s;
        s.video = plat::Video::Sdl;
        s.scale = 2;
        s.presentLog = dir_.file("present.log");
        pc_ = std::make_unique<plat::Pc>(s, plat::makeSdlBackend);
    }
    // SDL copies the event into its queue, so the callers' local events may go out of scope. A
    // failed ASSERT leaves only this helper, not the calling test.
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
    // A key without a character gives two codes, 0 and then its scan code: F1 is 0, 59 and Up is
    // 0, 72. The 132 and 225 are ä and ß in CP437. The single '?' is the typed one; the € has no
    // code there and gives no key at all.
    EXPECT_EQ(keys, (std::vector<int>{'a', 132, '?', 225, 27, 13, 13, 8, 9, 0, 59, 0, 134, 0, 72, 0, 83}));
}

TEST_F(OffscreenPc, PresentsOnlyWhatChangedAndEverythingAfterAModeSwitch) {
    plat::Keyboard& kb = pc_->keyboard();
    // The first call presents the whole fresh screen, which is the first line of the log.
    EXPECT_FALSE(kb.keyWaiting());
    pc_->surface().setFillStyle(plat::FillPattern::Solid, 4);
    pc_->surface().bar(10, 20, 30, 40);
    EXPECT_FALSE(kb.keyWaiting());
    EXPECT_FALSE(kb.keyWaiting());  // nothing changed: nothing presented
    pc_->textMode();
    EXPECT_FALSE(kb.keyWaiting());
    const std::vector<std::string> p = presents();
    // Four calls of keyWaiting() but three lines: the third call found nothing changed. The
    // corners are inclusive, so 0 0 639 399 is the full 640x400 text screen.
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
    // Presents the bar; before this the window's surface does not show it.
    EXPECT_FALSE(pc_->keyboard().keyWaiting());
    SDL_Surface* ws = SDL_GetWindowSurface(window());
    ASSERT_NE(ws, nullptr);
    auto pixelAt = [&](int x, int y) {
        Uint32 p = 0;
        // Rows are pitch bytes apart, which can be more than width times pixel size. The copy
        // takes only as many bytes as a pixel has and needs no alignment.
        std::memcpy(&p, static_cast<uint8_t*>(ws->pixels) + y * ws->pitch + x * ws->format->BytesPerPixel,
                    ws->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, ws->format, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    EXPECT_EQ(pixelAt(0, 0), (std::vector<int>{0xFF, 0xFF, 0x55}));  // yellow, scaled 2x2
    EXPECT_EQ(pixelAt(1, 1), (std::vector<int>{0xFF, 0xFF, 0x55}));
    // Window column 2 belongs to the next surface pixel, which the one-pixel bar did not touch.
    EXPECT_EQ(pixelAt(2, 0), (std::vector<int>{0, 0, 0}));
}

TEST_F(OffscreenPc, ClosingTheWindowEndsTheProgramWithStatusZero) {
    SDL_Event ev{};
    ev.type = SDL_QUIT;
    push(ev);
    // The end of the program arrives as an exception out of keyWaiting(), so the test can catch it
    // and read the status.
    try {
        pc_->keyboard().keyWaiting();
        FAIL() << "keyWaiting returned after the window was closed";
    } catch (const plat::ProgramExit& e) {
        EXPECT_EQ(e.status, 0);
    }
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
    // The caller's own options are kept and the new one is appended. The string is complete before
    // set() changes the environment that asan points into.
    env.set("ASAN_OPTIONS", (asan != nullptr ? std::string(asan) + ":" : std::string()) + "detect_leaks=0");
    TempDir dir;
    const std::string out = dir.file("out");
    // The arguments after the command text become $0 to $3: script, helper, directory and output
    // file. Passed this way and quoted, paths with blanks stay whole. The script's output goes to
    // the file so that a failure can show it.
    const int status = plat::runProgram({"sh", "-c", "bash \"$0\" \"$1\" \"$2\" >\"$3\" 2>&1", script, helper,
                                         dir.path(), out});
    EXPECT_EQ(status, 0) << readBytes(out);
}

}  // namespace
