// The frame's profile branches, run in the test process with made-up profiles and a stand-in
// dial that records what the frame asks it to draw: the seconds kinds, the own-date "t", the
// first run that ends, "i" without closing graphics, the start mode, the twilight labels, the
// memory key, and the hotkeys 1, 2, 3, s and y.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/frame.h"
#include "platform/pc.h"
#include "support/frame_run.h"
#include "support/dates.h"
#include "support/program_run.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

using testsupport::BlankDial;
using testsupport::FrameRun;

class StandInDial : public Dial {
public:
    std::vector<std::string> calls;
    void dayValues(const ClockState&) override { calls.push_back("day"); }
    void draw(const ClockState&, plat::Surface&) override { calls.push_back("draw"); }
    void secondsBackground(const ClockState&, plat::Surface&) override { calls.push_back("background"); }
    void greeting(const ClockState&, plat::Surface&) override { calls.push_back("greeting"); }
    void secondsFigure(const ClockState&, plat::Surface&, int16_t second) override {
        calls.push_back("figure " + std::to_string(second));
    }
    const ModuleProfile& handedOver() const { return profile(); }
};

ModuleProfile withSeconds(SecondsKind kind) {
    ModuleProfile p = TIMES_PROFILE;
    p.frame.seconds = kind;
    return p;
}

TEST(FrameProfile, TheDialDrawsByTheFramesProfile) {
    ModuleProfile p = TIMES_PROFILE;
    StandInDial dial;
    FrameRun run(p, dial, "");
    EXPECT_EQ(&dial.handedOver(), &p);
    BlankDial alone;
    plat::Surface s;
    EXPECT_THROW(alone.secondsFigure(ClockState{}, s, 0), std::logic_error);
}

TEST(FrameProfile, SecondsDiscOnlyWhenTheSecondChangesWithTheSecondShownBefore) {
    const ModuleProfile p = withSeconds(SecondsKind::Disc);
    StandInDial dial;
    FrameRun run(p, dial, "");
    ASSERT_EQ(run.runUntil(FrameStep::Redraw), FrameStep::Redraw);
    ASSERT_EQ(run.perform(FrameStep::Redraw), FrameStep::SecondsStep);
    ClockState& st = run.state();
    dial.calls.clear();
    st.shownSecond = 42;   // a second no instant of the run shows
    run.perform(FrameStep::SecondsStep);
    ASSERT_EQ(dial.calls, (std::vector<std::string>{"background", "figure 42"}));
    EXPECT_EQ(st.shownSecond, st.currentSecond);
    // Within the same second nothing is drawn.
    dial.calls.clear();
    st.shownSecond = run.pc().clock().now().second;
    const int16_t shown = st.shownSecond;
    run.perform(FrameStep::SecondsStep);
    if (st.currentSecond == shown) {
        EXPECT_TRUE(dial.calls.empty());
    }
}

TEST(FrameProfile, SecondsDisplayShowsTheCurrentPcSecondOnEveryPass) {
    const ModuleProfile p = withSeconds(SecondsKind::Display);
    StandInDial dial;
    FrameRun run(p, dial, "", "2026-03-01 23:59:58");
    run.runUntil(FrameStep::Redraw);
    ASSERT_EQ(run.perform(FrameStep::Redraw), FrameStep::SecondsStep);
    ClockState& st = run.state();
    for (int pass = 0; pass < 3; ++pass) {
        dial.calls.clear();
        st.shownSecond = 42;
        ASSERT_EQ(run.perform(FrameStep::SecondsStep), FrameStep::KeyCheck);
        ASSERT_EQ(dial.calls, (std::vector<std::string>{"figure " + std::to_string(st.currentSecond)}));
        EXPECT_NE(st.currentSecond, 42);
        EXPECT_EQ(st.shownSecond, st.currentSecond);
    }
}

TEST(FrameProfile, NoSecondsGoFromTheRedrawAndTheTickToTheKeyCheck) {
    const ModuleProfile p = withSeconds(SecondsKind::None);
    StandInDial dial;
    FrameRun run(p, dial, "");
    run.runUntil(FrameStep::Redraw);
    EXPECT_EQ(run.perform(FrameStep::Redraw), FrameStep::KeyCheck);
    EXPECT_EQ(run.perform(FrameStep::Tick), FrameStep::KeyCheck);
    EXPECT_EQ(std::count(dial.calls.begin(), dial.calls.end(), "draw"), 1);
}

TEST(FrameProfile, ADiscProfileOverADialWithoutADiscIsAnError) {
    const ModuleProfile p = withSeconds(SecondsKind::Disc);
    BlankDial dial;
    FrameRun run(p, dial, "");
    run.runUntil(FrameStep::SecondsStep);
    run.state().shownSecond = 42;
    EXPECT_THROW(run.perform(FrameStep::SecondsStep), std::logic_error);
}

TEST(FrameProfile, TheMidnightGreetingAndRenewalComeWithTheDiscOnly) {
    for (const SecondsKind kind : {SecondsKind::Disc, SecondsKind::Display}) {
        const ModuleProfile p = withSeconds(kind);
        StandInDial dial;
        FrameRun run(p, dial, "", "2026-03-01 00:00:05");
        run.runUntil(FrameStep::SecondsStep);
        dial.calls.clear();
        run.state().shownSecond = 42;
        run.perform(FrameStep::SecondsStep);
        const bool greeted = std::count(dial.calls.begin(), dial.calls.end(), "greeting") == 1;
        EXPECT_EQ(greeted, kind == SecondsKind::Disc);
    }
}

// Runs the loop (the keys first) until the PC clock has moved on `seconds` times and counts the
// renewals of the day: in place (the tick goes on at a recompute) or by starting ziru.exe anew,
// whose attempt writes the snapshot. Returns the renewals and the date shown at the end.
struct Renewals {
    int count;
    CalendarDate shown;
};
Renewals renewalsWithin(SecondsKind kind, const std::string& keys, const std::string& clock, int seconds) {
    const ModuleProfile p = withSeconds(kind);
    StandInDial dial;
    FrameRun run(p, dial, keys, clock, testsupport::KOELN_SETTINGS, "renewal.png");
    run.dir().write("ziru.ort", "New York             74.01      40.71           -5       -4\r\n");
    FrameStep step = FrameStep::Start;
    while (!(step == FrameStep::KeyCheck && run.pc().scriptExhausted())) step = run.perform(step);
    int count = 0;
    int16_t second = run.pc().clock().now().second;
    for (int moved = 0; moved < seconds;) {
        // No keys are left: from the key check straight to the tick, so the run does not end.
        const FrameStep from = step == FrameStep::KeyCheck ? FrameStep::Tick : step;
        step = run.perform(from);
        if (from == FrameStep::Tick && step == FrameStep::Recompute) ++count;
        if (run.dir().exists("renewal.png")) {
            ++count;
            std::filesystem::remove(run.dir().file("renewal.png"));
        }
        const int16_t now = run.pc().clock().now().second;
        if (now != second) ++moved;
        second = now;
    }
    return {count, run.state().displayDate};
}

// Every module follows the PC's day across midnight once: the Times module starts anew, the
// others compute the new day in place. A start in the first minute of the day renews nothing,
// and a date the user chose stays.
TEST(FrameMidnight, TheShownDayFollowsThePcDayOnce) {
    struct Case {
        SecondsKind kind;
        const char* keys;
        const char* clock;
        int renewals;
        std::optional<CalendarDate> shown;   // none: the new instance shows it
    } cases[] = {
        {SecondsKind::Disc, "", "2026-03-01 23:59:59.50", 1, std::nullopt},
        {SecondsKind::Display, "", "2026-03-01 23:59:59.50", 1, CalendarDate{2, 3, 2026}},
        {SecondsKind::None, "", "2026-03-01 23:59:59.50", 1, CalendarDate{2, 3, 2026}},
        {SecondsKind::Disc, "", "2026-03-02 00:00:05", 0, CalendarDate{2, 3, 2026}},
        {SecondsKind::Display, "", "2026-03-02 00:00:05", 0, CalendarDate{2, 3, 2026}},
        {SecondsKind::None, "", "2026-03-02 00:00:05", 0, CalendarDate{2, 3, 2026}},
        // A chosen date stays.
        {SecondsKind::None, "t1.1.2000{Enter}", "2026-03-01 23:59:59.50", 0, CalendarDate{1, 1, 2000}},
        {SecondsKind::Display, "+3{Enter}", "2026-03-01 23:59:59.50", 0, CalendarDate{4, 3, 2026}},
        // New York is still on the 1st at the PC's midnight (18:00 there).
        {SecondsKind::None, "o1{Enter}", "2026-03-01 23:59:59.50", 1, CalendarDate{1, 3, 2026}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clock) + " " + c.keys + " kind " + std::to_string(static_cast<int>(c.kind)));
        // Three seconds: the seconds step may see the new second a pass before the tick does.
        const Renewals r = renewalsWithin(c.kind, c.keys, c.clock, 3);
        EXPECT_EQ(r.count, c.renewals);
        if (c.shown) {
            EXPECT_TRUE(testsupport::sameDate(r.shown, *c.shown)) << r.shown.day << "." << r.shown.month;
        }
    }
}

// New York's own midnight (06:00 on the PC in Köln) begins its new day while its date follows
// the PC's.
TEST(FrameMidnight, AListPlaceBeginsItsDayAtItsOwnMidnight) {
    const Renewals r = renewalsWithin(SecondsKind::None, "o1{Enter}", "2026-03-02 05:59:59.50", 3);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(testsupport::sameDate(r.shown, {2, 3, 2026})) << r.shown.day << "." << r.shown.month;
}

TEST(FrameProfile, OwnDateTSecondPressRestartsToToday) {
    struct Case {
        bool ownDateToggle;
        FrameStep afterSecondT;
    } cases[] = {{true, FrameStep::Restart}, {false, FrameStep::Recompute}};
    for (const Case& c : cases) {
        ModuleProfile p = TIMES_PROFILE;
        p.frame.ownDateToggle = c.ownDateToggle;
        StandInDial dial;
        FrameRun run(p, dial, "t1.1.2000{Enter}t");
        run.runUntil(FrameStep::KeyCheck);
        ASSERT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
        EXPECT_EQ(run.state().ownDateShown, c.ownDateToggle ? 1 : 0);
        run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
        EXPECT_EQ(run.state().displayDate.year, 2000);
        EXPECT_EQ(run.perform(FrameStep::KeyCheck), c.afterSecondT) << c.ownDateToggle;
        if (c.afterSecondT != FrameStep::Restart) continue;
        run.perform(FrameStep::Restart);
        EXPECT_EQ(run.state().ownDateShown, 0);
        EXPECT_EQ(run.state().displayDate.year, 2026);
    }
}

TEST(FrameProfile, FirstRunEndsWithStatusZeroOrStartsAnew) {
    for (const bool anew : {true, false}) {
        ModuleProfile p = TIMES_PROFILE;
        p.frame.firstRunStartsAnew = anew;
        StandInDial dial;
        FrameRun run(p, dial, "x2{Enter}y", "2026-03-01 14:25:07", "");
        std::filesystem::copy_file(std::filesystem::path(ZIRU_SOURCE_DIR) / "data" / "ziru.ort",
                                   run.dir().file("ziru.ort"));
        run.runUntil(FrameStep::Restart);
        if (anew) {
            // ziru.exe is not there to start: the module goes on with the stored place.
            EXPECT_EQ(run.perform(FrameStep::Restart), FrameStep::Restart);
            EXPECT_EQ(run.perform(FrameStep::Restart), FrameStep::Recompute);
        } else {
            EXPECT_EQ(run.statusAtEnd(FrameStep::Restart), 0);
        }
        EXPECT_TRUE(run.dir().exists("ziru.dat")) << anew;
    }
}

TEST(FrameProfile, ToolboxKeyClosesGraphicsFirstOrStartsTheToolboxDirectly) {
    // The tool box is missing, so the start fails; the snapshot is written at the attempt. A key
    // after the message brings the dial back.
    for (const bool closes : {true, false}) {
        ModuleProfile p = TIMES_PROFILE;
        p.frame.toolboxClosesGraphics = closes;
        StandInDial dial;
        FrameRun run(p, dial, "ix", "2026-03-01 14:25:07", testsupport::KOELN_SETTINGS, "attempt.png");
        run.runUntil(FrameStep::KeyCheck);
        EXPECT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
        EXPECT_EQ(run.pc().surface().height(), 480);
        const progtest::Picture pic = progtest::readPicture(run.dir().file("attempt.png"));
        ASSERT_TRUE(pic.ok);
        EXPECT_EQ(pic.height, closes ? 400 : 480) << closes;
    }
}

TEST(FrameProfile, StartModeAndItsLabelAndSToggles) {
    for (const ZodiacMode mode : {ZodiacMode::Signs, ZodiacMode::Constellations}) {
        ModuleProfile p = TIMES_PROFILE;
        p.frame.startZodiacMode = mode;
        p.dial.zodiacLabels = {"Zeichen", "Bilder"};
        StandInDial dial;
        FrameRun run(p, dial, "s");
        run.runUntil(FrameStep::KeyCheck);
        EXPECT_EQ(run.state().zodiacMode, mode);
        EXPECT_EQ(run.state().zodiacLabel, mode == ZodiacMode::Signs ? "Zeichen" : "Bilder");
        ASSERT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
        run.perform(FrameStep::Recompute);
        EXPECT_EQ(run.state().zodiacMode, otherZodiacMode(mode));
        EXPECT_EQ(run.state().zodiacLabel, mode == ZodiacMode::Signs ? "Bilder" : "Zeichen");
    }
}

TEST(FrameHotkeys, TwilightKeysSetTheDepthAndTheProfilesLabel) {
    struct Case {
        char key;
        float depth;
        const char* label;
    } cases[] = {{'1', 6.5f, "Dämmerung (bürg)"}, {'2', 12.0f, "Dämmerung (naut)"}, {'3', 18.0f, "Dämmerung (astr)"}};
    for (const bool labels : {true, false}) {
        for (const Case& c : cases) {
            ModuleProfile p = TIMES_PROFILE;
            if (!labels) p.dial.twilightLabels.reset();
            StandInDial dial;
            FrameRun run(p, dial, std::string("2") + c.key);
            run.runUntil(FrameStep::KeyCheck);
            ASSERT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
            ASSERT_EQ(run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute), FrameStep::KeyCheck);
            ASSERT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
            EXPECT_FLOAT_EQ(run.state().twilightDepth, c.depth) << c.key;
            EXPECT_EQ(run.state().twilightLabel, labels ? c.label : "Tagesanbruch") << c.key;
            // The day computation searches the twilight at the new depth.
            const float before = run.state().events.twilightBegin;
            run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
            if (c.key != '2') {
                EXPECT_NE(run.state().events.twilightBegin, before) << c.key;
            }
        }
    }
}

TEST(FrameHotkeys, YTogglesTheTimerAndMSetsMemoryViewedByTheProfile) {
    StandInDial dial;
    FrameRun run(TIMES_PROFILE, dial, "yy");
    run.runUntil(FrameStep::KeyCheck);
    EXPECT_EQ(run.state().timerEnabled, 1);
    run.perform(FrameStep::KeyCheck);
    EXPECT_EQ(run.state().timerEnabled, 0);
    run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
    run.perform(FrameStep::KeyCheck);
    EXPECT_EQ(run.state().timerEnabled, 1);

    for (const bool sets : {true, false}) {
        ModuleProfile p = TIMES_PROFILE;
        p.frame.memoryViewedKey = sets;
        StandInDial d;
        FrameRun m(p, d, "mx");   // the notices wait for a key
        m.runUntil(FrameStep::KeyCheck);
        EXPECT_EQ(m.perform(FrameStep::KeyCheck), FrameStep::Recompute);
        EXPECT_EQ(m.state().memoryViewed, sets ? 1 : 0);
    }
}

// With CapsLock on the hotkeys do what their lower-case letters do.
TEST(FrameHotkeys, CapitalsActAsTheirLowerCaseLetters) {
    for (const char key : {'s', 't', 'k', 'u', 'y', 'm'}) {
        auto after = [](char typed) {
            StandInDial dial;
            FrameRun run(TIMES_PROFILE, dial, std::string(1, typed) + "x");   // "m" waits for a key
            run.runUntil(FrameStep::KeyCheck);
            const FrameStep next = run.perform(FrameStep::KeyCheck);
            const ClockState& st = run.state();
            return std::vector<int>{static_cast<int>(next), static_cast<int>(st.zodiacMode), st.pendingDateEntry, st.pendingPlaceEntry,
                                    st.fixedTimeMode,       st.timerEnabled, st.memoryViewed};
        };
        EXPECT_EQ(after(static_cast<char>(key - 'a' + 'A')), after(key)) << key;
    }
}

TEST(FrameHotkeys, AKeyWithoutMeaningShowsTheDialsHotkeyScreenThenRedrawsOrRestarts) {
    // Before the first dial since the recompute (keys typed at once) the tick comes first, so
    // that the redraw shows the PC's time.
    struct Case {
        const char* keys;
        bool dialDrawn;
        FrameStep next;
    } cases[] = {{"qx", true, FrameStep::Redraw},
                 {"qx", false, FrameStep::Tick},
                 {"q{Esc}", true, FrameStep::Restart},
                 {"q{Esc}", false, FrameStep::Restart}};
    for (const Case& c : cases) {
        StandInDial dial;
        FrameRun run(TIMES_PROFILE, dial, c.keys);
        run.runUntil(FrameStep::KeyCheck);
        if (c.dialDrawn) run.state().drawnMinute = 25;
        EXPECT_EQ(run.perform(FrameStep::KeyCheck), c.next) << c.keys << " " << c.dialDrawn;
    }
}

}  // namespace
}  // namespace ziru
