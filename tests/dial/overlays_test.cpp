// The seconds disc between the minute redraws, the hotkey screen and the midnight greeting.
#include <gtest/gtest.h>

#include "dial/dial_support.h"
#include "zeiten/hotkey_screen.h"

namespace {

using namespace dialtest;

TEST(SecondsDisc, LightBlueSegmentBelowTheTimeWithTheFigureInItsWindow) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 37, 0});
    dialtest::savePicture(d.s, "times_seconds_disc");
    EXPECT_EQ(d.s.pixel(400, 282 + 43), 9);        // the segment below the line
    EXPECT_EQ(d.s.pixel(360, 282 + 20), 9);
    EXPECT_EQ(d.s.pixel(360, 282 + 5), 0);         // the line
    EXPECT_EQ(d.s.pixel(400, 282 - 30), 8);        // above it the centre disc stays grey
    EXPECT_EQ(d.s.pixel(400, 282 - 48), 0);        // black rim
    // At the anchor across (centre x + 16 for the colour, + 15 for the shadow), in the window.
    EXPECT_GT(textMatch(d.s, 416, 302, "37", FIGURE, 10), SHOWN);
    // The time above the line is untouched by the seconds disc.
    EXPECT_GT(textMatch(d.s, 396, 282, "14", CLOCK, 14), SHOWN);
}

TEST(SecondsDisc, EveryFigureWithItsShadowStaysInsideTheWindow) {
    // Outside the window the next second's flood fill would stop at the black shadow and keep it.
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    const ziru::DialPoint c = ziru::dialCentre(d.st);
    d.dial.secondsBackground(d.st, d.s);
    const plat::Surface background = d.s;
    for (int second = 0; second < 60; ++second) {
        plat::Surface s = background;
        d.dial.secondsFigure(d.st, s, static_cast<int16_t>(second));
        int drawn = 0, outside = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (s.pixel(x, y) == background.pixel(x, y)) continue;
                ++drawn;
                outside += background.pixel(x, y) != 8 || y <= c.y + 5;  // the window, below the line
            }
        }
        EXPECT_GT(drawn, 0) << second;
        EXPECT_EQ(outside, 0) << second;
    }
}

TEST(SecondsDisc, EachSecondCoversTheLastOne) {
    // A minute of seconds over one dial leaves exactly the picture of the last second.
    const ziru::ClockState st = dialtest::stateAt(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    DrawnDial running(st, 0);
    for (int second = 1; second <= 59; ++second) {
        running.st.shownSecond = static_cast<int16_t>(second);
        running.dial.secondsBackground(running.st, running.s);
        running.dial.secondsFigure(running.st, running.s, running.st.shownSecond);
    }
    DrawnDial fresh(st, 59);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) differing += running.s.pixel(x, y) != fresh.s.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST(HotkeyScreen, ListsTheKeysOverTheDial) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    const plat::Surface dial = d.s;
    ziru::drawHotkeyScreen(d.s);
    dialtest::savePicture(d.s, "times_hotkey_screen");
    const TextStyle title{6, C, B};
    EXPECT_GT(textMatch(d.s, 228, 58, "Sonne, Mond, Sterne", title, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 230, 78, "Zyklora-Uhr", title, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 230, 105, "Funktionstasten", NOTE, 3), SHOWN);
    EXPECT_GT(textMatch(d.s, 311, 420, "=>[i]=>[v]", NOTE, 13), SHOWN);
    EXPECT_GT(textMatch(d.s, 127, 130, "[  t  ] =    Kalendertag  ", KEY_LINE, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 127, 325, "[1 2 3] =  Dämmerungsstufen", KEY_LINE, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 127, 370, "[ esc ] =   Ende / zurück", KEY_LINE, 10), SHOWN);
    EXPECT_EQ(d.s.pixel(200, 200), 8);
    EXPECT_EQ(d.s.pixel(110, 60), 0);
    // Drawn over the dial without clearing it: everything outside the box stays.
    int changed = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inBox = x >= 106 && x <= 352 && y >= 39 && y <= 460;
            if (!inBox) changed += d.s.pixel(x, y) != dial.pixel(x, y);
        }
    }
    EXPECT_EQ(changed, 0);
}

TEST(Greeting, FillsTheScreenAndLeavesRoomForTheSeconds) {
    DrawnDial d(KOELN, {2000, 6, 22, 0, 0, 12, 0});
    ziru::drawGreeting(d.s, 282);
    d.st.shownSecond = 12;
    d.dial.secondsFigure(d.st, d.s, d.st.shownSecond);
    dialtest::savePicture(d.s, "times_greeting");
    EXPECT_GT(textMatch(d.s, 320, 100, "GUTEN  MORGEN !", LARGE_CENTRED, 10), SHOWN);
    EXPECT_GT(textMatch(d.s, 175, 308, "Nach 60 Sekunden geht es weiter:", LARGE_CENTRED, 10), SHOWN);
    EXPECT_GT(textMatch(d.s, 416, 302, "12", FIGURE, 10), SHOWN);  // centre x + 16, beside the last line
    EXPECT_EQ(countColour(d.s, 0, 0, 0, 639, 479) + countColour(d.s, 10, 0, 0, 639, 479), 640 * 480);
}

}  // namespace
