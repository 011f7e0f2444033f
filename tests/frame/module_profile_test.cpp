// Every field of every module profile: texts that must be there are there, positions lie on the
// screen and the console, tables are ordered, numbers are in range; and what the Times module's
// frame does with its profile.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/day_computation.h"
#include "core/frame.h"
#include "core/module_profile.h"
#include "menschen/people_profile.h"
#include "platform/surface.h"
#include "sterne/stars_profile.h"
#include "support/frame_run.h"
#include "wetter/weather_profile.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

struct NamedProfile {
    const char* name;
    const ModuleProfile* prof;
};
// Each clock module adds its profile here.
const NamedProfile PROFILES[] = {{"Zeiten", &TIMES_PROFILE},
                                 {"Sterne", &STARS_PROFILE},
                                 {"Menschen", &PEOPLE_PROFILE},
                                 {"Wetter", &WEATHER_PROFILE}};

constexpr int CONSOLE_COLUMNS = 80, GRAPHICS_CONSOLE_ROWS = 30;

void checkPrompt(const DayStepPrompt& p, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(0 <= p.barLeft && p.barLeft < p.barRight && p.barRight < plat::SCREEN_WIDTH);
    EXPECT_TRUE(0 <= p.barTop && p.barTop < p.barBottom && p.barBottom < plat::SCREEN_HEIGHT);
    EXPECT_TRUE(p.barLeft <= p.textX && p.textX < p.barRight);
    EXPECT_TRUE(p.barTop <= p.textY && p.textY <= p.barBottom);
    EXPECT_TRUE(1 <= p.cursorColumn && p.cursorColumn <= CONSOLE_COLUMNS);
    EXPECT_TRUE(1 <= p.cursorRow && p.cursorRow <= GRAPHICS_CONSOLE_ROWS);
}

void checkAscending(const double (&b)[12], const std::string& what) {
    for (int k = 1; k < 12; ++k) EXPECT_LT(b[k - 1], b[k]) << what << " " << k;
    EXPECT_GE(b[0], 0.0) << what;
    EXPECT_LT(b[11], 24.0) << what;
}

TEST(ModuleProfile, EveryFieldOfEveryProfileIsUsable) {
    for (const NamedProfile& n : PROFILES) {
        SCOPED_TRACE(n.name);
        const ModuleProfile& p = *n.prof;

        EXPECT_TRUE(p.frame.startZodiacMode == ZodiacMode::Signs || p.frame.startZodiacMode == ZodiacMode::Constellations);
        EXPECT_TRUE(p.frame.seconds == SecondsKind::Disc || p.frame.seconds == SecondsKind::Display ||
                    p.frame.seconds == SecondsKind::None);

        checkPrompt(p.dialogs.plusPrompt, "+");
        checkPrompt(p.dialogs.minusPrompt, "-");
        EXPECT_NE(p.dialogs.longitudePrompt.find("Länge"), std::string_view::npos);
        EXPECT_NE(p.dialogs.latitudePrompt.find("Breite"), std::string_view::npos);
        for (std::string_view line : p.dialogs.firstRunLines) EXPECT_FALSE(line.empty());

        const char keys[] = {'d', 'c', 'b', 'a'};
        for (int i = 0; i < 4; ++i) {
            const std::string_view option = p.tables.options[static_cast<size_t>(i)];
            EXPECT_NE(option.find(std::string("[") + keys[i] + "]"), std::string_view::npos) << i;
            EXPECT_TRUE(!option.empty() && option.back() == '\n') << i;
        }

        EXPECT_TRUE(p.timer.fontSize >= 1 && p.timer.fontSize <= 10);
        EXPECT_TRUE(p.timer.colour >= 0 && p.timer.colour < plat::COLOUR_COUNT);
        EXPECT_TRUE(p.timer.statusXInset >= 0 && p.timer.statusXInset < plat::SCREEN_WIDTH);

        ClockState st;
        setScreenGeometry(st, p, plat::SCREEN_WIDTH - 1, plat::SCREEN_HEIGHT - 1);
        EXPECT_TRUE(st.dialCentreX > 0.0f && st.dialCentreX < plat::SCREEN_WIDTH);
        EXPECT_TRUE(st.dialCentreY > 0.0f && st.dialCentreY < plat::SCREEN_HEIGHT);
        checkAscending(p.dial.zodiac.constellation, "constellations");
        checkAscending(p.dial.zodiac.sign, "signs");
        for (std::string_view label : p.dial.zodiacLabels) EXPECT_FALSE(label.empty());
        if (p.dial.twilightLabels) {
            for (std::string_view label : *p.dial.twilightLabels) EXPECT_FALSE(label.empty());
        }
        EXPECT_GT(p.dial.gauge.base, 0.0);
        EXPECT_GT(p.dial.gauge.factor, 0.0);
        EXPECT_GT(p.dial.gauge.cap.value_or(p.dial.gauge.base + 1.0), p.dial.gauge.base);
        EXPECT_TRUE(p.dial.chineseOffset >= 0 && p.dial.chineseOffset < 12);
    }
}

// The Times module started with its profile and the keys: where its dial stands, what "2",
// "m" and a second "t" do, and where the "+" question stands.
TEST(ModuleProfile, TheTimesFrameWithItsProfile) {
    testsupport::BlankDial dial;
    testsupport::FrameRun run(TIMES_PROFILE, dial, "2mxt1.1.2000{Enter}t+");
    run.runUntil(FrameStep::KeyCheck);
    const ClockState& st = run.state();
    EXPECT_FLOAT_EQ(st.dialCentreX, 400.5f);
    EXPECT_FLOAT_EQ(st.dialCentreY, 282.5f);
    EXPECT_EQ(st.zodiacMode, ZodiacMode::Signs);
    EXPECT_EQ(st.zodiacLabel, "S t e r n z e i c h e n");

    run.perform(FrameStep::KeyCheck);   // "2": the nautical twilight with the Times label
    EXPECT_FLOAT_EQ(st.twilightDepth, 12.0f);
    EXPECT_EQ(st.twilightLabel, "Dämmerung (naut)");
    run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
    run.perform(FrameStep::KeyCheck);   // "m", then a key for the notices
    EXPECT_EQ(st.memoryViewed, 1);
    run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
    ASSERT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
    run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
    EXPECT_EQ(st.displayDate.year, 2000);
    // A second "t" asks for a date again instead of going back to today.
    EXPECT_EQ(run.perform(FrameStep::KeyCheck), FrameStep::Recompute);
    EXPECT_EQ(st.pendingDateEntry, 1);

    // "+": the red bar of the question from (163, 31) to (333, 48); the script ends at the answer.
    run.state().pendingDateEntry = 0;
    run.runUntil(FrameStep::KeyCheck, FrameStep::Recompute);
    EXPECT_THROW(run.perform(FrameStep::KeyCheck), plat::ProgramExit);
    const plat::Surface& s = run.pc().surface();
    EXPECT_EQ(s.pixel(164, 32), 4);
    EXPECT_EQ(s.pixel(332, 47), 4);
    EXPECT_NE(s.pixel(162, 32), 4);
    EXPECT_NE(s.pixel(334, 47), 4);
}

}  // namespace
}  // namespace ziru
