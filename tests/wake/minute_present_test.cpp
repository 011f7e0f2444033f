// A dial without seconds in the window (SDL's offscreen driver) at a set PC clock: its picture
// reaches the window when the minute turns, with no present in between. (Without an X
// connection the window waits a second at most; how long the frame lets it wait is tested with
// the frame.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/frame.h"
#include "menschen/people_dial.h"
#include "menschen/people_profile.h"
#include "platform/pc.h"
#include "platform/probe_run.h"
#include "support/frame_run.h"

namespace {

using namespace std::chrono_literals;
using plattest::EnvGuard;
using plattest::logLines;
using ziru::FrameStep;

TEST(MinutePresent, ThePeopleDialReachesTheWindowAsTheMinuteTurns) {
    testsupport::TempDir dir("minute", testsupport::TempDir::Current::Yes);
    testsupport::writeHomePlace(dir, testsupport::KOELN_SETTINGS);
    EnvGuard env;
    env.set("SDL_VIDEODRIVER", "offscreen");
    plat::PcSettings settings;
    settings.video = plat::Video::Sdl;
    settings.scale = 1;
    settings.presentLog = dir.file("present.log");
    settings.clock = plat::parseClockSetting("2026-03-01 12:00:57.00", nullptr);
    plat::Pc pc(settings, plat::makeSdlBackend);
    ziru::PeopleDial dial;
    ziru::Frame frame(pc, ziru::PEOPLE_PROFILE, dial);
    const plat::PcInstant minute = plat::wallClockMs({2026, 3, 1, 12, 1, 0, 0});
    auto presents = [&] { return logLines(dir.file("present.log")).size(); };

    struct Seen {
        int16_t minute;
        plat::PcInstant drawnAt;
        size_t presentsBefore, presentsAfter;  // around the key check that followed the redraw
    };
    std::vector<Seen> redraws;
    for (FrameStep step = FrameStep::Start; redraws.size() < 2 || redraws.back().presentsAfter == 0;) {
        ASSERT_LT(pc.clock().instant(), minute + 5s) << "the minute's picture did not come";
        if (step == FrameStep::Redraw) redraws.push_back({0, pc.clock().instant(), 0, 0});
        if (step == FrameStep::KeyCheck) {
            const bool afterRedraw = !redraws.empty() && redraws.back().presentsAfter == 0;
            if (afterRedraw && redraws.size() == 2) {
                // A key, so that this check returns right after presenting instead of waiting.
                SDL_Event ev{};
                ev.type = SDL_TEXTINPUT;
                SDL_strlcpy(ev.text.text, "y", sizeof ev.text.text);
                ASSERT_EQ(SDL_PushEvent(&ev), 1);
            }
            if (afterRedraw) {
                redraws.back().minute = frame.state().drawnMinute;
                redraws.back().presentsBefore = presents();
            }
            step = frame.perform(step);
            if (afterRedraw) redraws.back().presentsAfter = presents();
            continue;
        }
        step = frame.perform(step);
    }
    ASSERT_EQ(redraws.size(), 2u);
    EXPECT_EQ(redraws[0].minute, 0);
    EXPECT_GT(redraws[0].presentsAfter, redraws[0].presentsBefore) << "the first picture";
    EXPECT_EQ(redraws[1].minute, 1);
    EXPECT_EQ(redraws[1].presentsBefore, redraws[0].presentsAfter) << "a present between the minutes";
    EXPECT_EQ(redraws[1].presentsAfter, redraws[1].presentsBefore + 1);
    EXPECT_GE(redraws[1].drawnAt, minute);
    EXPECT_LT(redraws[1].drawnAt, minute + 250ms) << "the minute's picture comes late";
}

}  // namespace
