// Every field of every module profile: texts that must be there are there, positions lie on the
// screen and the console, tables are ordered, numbers are in range; and the Times profile has
// the values of its module.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/day_computation.h"
#include "core/module_profile.h"
#include "platform/surface.h"
#include "sterne/stars_profile.h"
#include "zeiten/times_profile.h"

namespace ziru {
namespace {

struct NamedProfile {
    const char* name;
    const ModuleProfile* prof;
};
// Each clock module adds its profile here.
const NamedProfile PROFILES[] = {{"Zeiten", &TIMES_PROFILE}, {"Sterne", &STARS_PROFILE}};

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

        EXPECT_TRUE(p.frame.startZodiacMode == ZODIAC_SIGNS || p.frame.startZodiacMode == ZODIAC_CONSTELLATIONS);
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

TEST(ModuleProfile, TimesHasTheValuesOfItsModule) {
    const ModuleProfile& p = TIMES_PROFILE;
    EXPECT_EQ(p.frame.startZodiacMode, 0);
    EXPECT_TRUE(p.frame.memoryViewedKey);
    EXPECT_TRUE(p.frame.toolboxClosesGraphics);
    EXPECT_FALSE(p.frame.ownDateToggle);
    EXPECT_TRUE(p.frame.minuteFromClockTime);
    EXPECT_TRUE(p.frame.firstRunStartsAnew);
    EXPECT_EQ(p.frame.seconds, SecondsKind::Disc);

    const DayStepPrompt& plus = p.dialogs.plusPrompt;
    const DayStepPrompt& minus = p.dialogs.minusPrompt;
    EXPECT_EQ((std::array{plus.barLeft, plus.barTop, plus.barRight, plus.barBottom, plus.textX, plus.textY,
                          plus.cursorColumn, plus.cursorRow}),
              (std::array{163, 31, 333, 48, 168, 43, 43, 3}));
    EXPECT_EQ((std::array{minus.barLeft, minus.barTop, minus.barRight, minus.barBottom, minus.textX, minus.textY,
                          minus.cursorColumn, minus.cursorRow}),
              (std::array{163, 31, 342, 48, 168, 43, 44, 3}));
    EXPECT_FALSE(p.dialogs.dateZoneNote);
    EXPECT_FALSE(p.dialogs.periodExtras);
    EXPECT_FALSE(p.tables.signs);

    ClockState st;
    setScreenGeometry(st, p, 639, 479);
    EXPECT_FLOAT_EQ(st.dialCentreX, 400.5f);
    EXPECT_FLOAT_EQ(st.dialCentreY, 282.5f);
    EXPECT_EQ(p.dial.zodiacLabels[0], "S t e r n z e i c h e n");
    EXPECT_EQ(p.dial.zodiacLabels[1], "S t e r n b i l d e r");
    ASSERT_TRUE(p.dial.twilightLabels);
    EXPECT_EQ(*p.dial.twilightLabels, (TwilightLabels{"Dämmerung (bürg)", "Dämmerung (naut)", "Dämmerung (astr)"}));
    EXPECT_EQ(p.dial.gauge.base, 175.0);
    EXPECT_EQ(p.dial.gauge.factor, 999.9);
    EXPECT_EQ(p.dial.gauge.cap, 220.0);
    EXPECT_EQ(p.dial.chineseOffset, 8);
    EXPECT_TRUE(p.dial.chineseElement);
    EXPECT_TRUE(p.dial.zodiac.signMode);
    EXPECT_EQ(p.dial.zodiac.constellation[7], 14.193);
    EXPECT_EQ(p.dial.zodiac.sign[11], 22.137);
}

}  // namespace
}  // namespace ziru
