// How long the frame lets the keyboard wait for a key: up to the next second where seconds are
// shown, up to the minute where they are not, and never past a change the dial has to show.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/frame.h"
#include "platform/pc.h"
#include "support/frame_run.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

using namespace std::chrono_literals;
using plat::PcInstant;
using testsupport::FrameRun;

PcInstant at(const plat::PcDateTime& t) { return plat::wallClockMs(t); }

TEST(NextChangeDue, TheNextWholeSecondOrMinuteAfterTheLastTick) {
    struct Case {
        plat::PcDateTime lastTick;
        SecondsKind seconds;
        int16_t drawnMinute;
        plat::PcDateTime due;
    } cases[] = {
        {{2026, 3, 1, 12, 0, 59, 99}, SecondsKind::None, 0, {2026, 3, 1, 12, 1, 0, 0}},
        {{2026, 3, 1, 12, 1, 0, 0}, SecondsKind::None, 1, {2026, 3, 1, 12, 2, 0, 0}},
        {{2026, 12, 31, 23, 59, 30, 0}, SecondsKind::None, 59, {2027, 1, 1, 0, 0, 0, 0}},
        {{2026, 3, 1, 12, 0, 59, 99}, SecondsKind::Display, 0, {2026, 3, 1, 12, 1, 0, 0}},
        {{2026, 3, 1, 12, 0, 30, 0}, SecondsKind::Display, 0, {2026, 3, 1, 12, 0, 31, 0}},
        {{2026, 3, 1, 12, 0, 30, 50}, SecondsKind::Disc, 0, {2026, 3, 1, 12, 0, 31, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::formatClockSetting(c.lastTick));
        const PcInstant now = at(c.lastTick) + 300ms;  // some drawing since the tick
        EXPECT_EQ(nextChangeDue(now, at(c.lastTick), c.seconds, c.drawnMinute), at(c.due));
    }
    // Before the first picture: within the second from now, whatever the last tick was.
    const PcInstant now = at({2026, 3, 1, 12, 0, 30, 40});
    EXPECT_EQ(nextChangeDue(now, at({2020, 1, 1, 0, 0, 0, 0}), SecondsKind::None, MINUTE_NOT_DRAWN),
              at({2026, 3, 1, 12, 0, 31, 0}));
}

// Records the PC instant and the minute of every full redraw.
class RecordingDial : public Dial {
public:
    struct Draw {
        PcInstant when;
        int16_t minute;
    };
    const plat::PcClock* clock = nullptr;
    std::vector<Draw> draws;
    void draw(const ClockState& st, plat::Surface&) override { draws.push_back({clock->instant(), st.currentMinute}); }
    void secondsFigure(const ClockState&, plat::Surface&, int16_t) override {}
    void secondsBackground(const ClockState&, plat::Surface&) override {}
    void greeting(const ClockState&, plat::Surface&) override {}
};

struct FrameRecord {
    std::vector<RecordingDial::Draw> draws;
    std::vector<int> keyChecksBeforeDraw;  // key checks performed before each draw since the last
};

// The frame from the start until the script ends it, on a headless PC that starts at `clock`.
FrameRecord runFrame(const ModuleProfile& prof, const std::string& keys, const std::string& clock) {
    RecordingDial dial;
    FrameRun frame(prof, dial, keys, clock);
    dial.clock = &frame.pc().clock();
    FrameRecord run;
    int keyChecks = 0;
    try {
        for (FrameStep step = FrameStep::Start; step != FrameStep::Ended;) {
            if (step == FrameStep::KeyCheck) ++keyChecks;
            if (step == FrameStep::Redraw) {
                run.keyChecksBeforeDraw.push_back(keyChecks);
                keyChecks = 0;
            }
            step = frame.perform(step);
        }
    } catch (const plat::ProgramExit&) {
    }
    run.draws = dial.draws;
    return run;
}

ModuleProfile withSeconds(SecondsKind kind) {
    ModuleProfile p = TIMES_PROFILE;
    p.frame.seconds = kind;
    p.frame.minuteFromClockTime = false;
    return p;
}

// From 12:00:57.50 for 3.5 seconds: the first picture within the second, the next one as the
// minute turns; without seconds one wait spans the two seconds before the minute.
TEST(FrameWake, TheRedrawLandsAtTheMinuteAfterOneWaitWithoutSeconds) {
    struct Case {
        SecondsKind seconds;
        int keyChecksBeforeTheMinute;
    } cases[] = {{SecondsKind::None, 1}, {SecondsKind::Display, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seconds));
        const FrameRecord run = runFrame(withSeconds(c.seconds), "{Wait:3.5}", "2026-03-01 12:00:57.50");
        ASSERT_EQ(run.draws.size(), 2u);
        EXPECT_EQ(run.draws[0].minute, 0);
        EXPECT_LT(run.draws[0].when, at({2026, 3, 1, 12, 0, 58, 50}));
        EXPECT_EQ(run.draws[1].minute, 1);
        EXPECT_GE(run.draws[1].when, at({2026, 3, 1, 12, 1, 0, 0}));
        EXPECT_LT(run.draws[1].when, at({2026, 3, 1, 12, 1, 0, 25})) << "the minute's picture comes late";
        EXPECT_EQ(run.keyChecksBeforeDraw[1], c.keyChecksBeforeTheMinute);
    }
}

// The hotkey screen holds the dial past the minute: the dial drawn again after it shows the old
// minute, and the new one follows at once rather than at the next minute.
TEST(FrameWake, AMinuteThatTurnedWhileAKeyWasAwaitedIsDrawnAtOnce) {
    const FrameRecord run = runFrame(withSeconds(SecondsKind::None), "{Wait:0.3}q{Wait:1.5}x{Wait:1.2}",
                             "2026-03-01 12:00:59.00");
    ASSERT_EQ(run.draws.size(), 3u);
    EXPECT_EQ(run.draws[1].minute, 0) << "the dial after the hotkey screen";
    EXPECT_EQ(run.draws[2].minute, 1);
    EXPECT_LT(run.draws[2].when - run.draws[1].when, 250ms);
}

}  // namespace
}  // namespace ziru
