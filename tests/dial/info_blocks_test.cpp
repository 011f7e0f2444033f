// The blocks around the event list: date header, bottom line with the Sun's altitude and the
// shadow factor, the sign and Chinese-year block, and the Moon block that slides with the
// perigee.
#include <gtest/gtest.h>

#include "dial/dial_support.h"
#include "zeiten/info_blocks.h"

namespace {

using namespace dialtest;

// Draws whole Times dials at chosen instants and looks for the texts and colours of the blocks
// around the event list at their fixed places. Values that change with the day, such as the noon
// altitude or the Moon block's offset, are taken from the state or from DrawnDial's day() and
// now(), so the picture is held against the numbers ziru computes. The shadow factor and the phase
// position are tested by direct calls as well. BOTTOM is the y on which the texts of the bottom
// line stand.
constexpr int BOTTOM = 476;

TEST(DateHeader, WeekdayDayMonthAndYear) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    EXPECT_GT(textMatch(d.s, 80, 12, "Mittwoch", WEEKDAY, 14), SHOWN);
    // Day, dot, month and year are separate texts: the day is centred at 14 so that one or two
    // digits fit, the month starts at 32 and the year ends at 160.
    EXPECT_GT(textMatch(d.s, 14, 33, "21", LARGE_CENTRED, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 27, 33, ".", LARGE_CENTRED, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 32, 40, "Juni", TextStyle{6, L, B}, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 160, 40, "2000", TextStyle{6, R, B}, 14), SHOWN);
}

// The factor is the shadow's length over the object's height, 1 / tan(altitude), cut off and not
// rounded: 85 degrees gives 0.0875 and so 0 and 8, 1 degree gives 57.2900 less a trace and so 57
// and 28.
TEST(ShadowFactor, WholeAndHundredths) {
    struct Case {
        int16_t altitude;
        int whole, hundredths;
    };
    for (const Case& c : {Case{85, 0, 8}, Case{45, 1, 0}, Case{30, 1, 73}, Case{1, 57, 28}}) {
        const ziru::ShadowFactor f = ziru::shadowFactor(c.altitude);
        EXPECT_EQ(f.whole, c.whole) << c.altitude;
        EXPECT_EQ(f.hundredths, c.hundredths) << c.altitude;
    }
}

TEST(BottomLine, SunAltitudeItsMaximumAndTheShadowFactor) {
    ziru::ClockState st;
    // Searches the morning minute by minute for a rounded altitude of 45, where the factor is
    // exactly 1,00, and keeps that state for the drawing.
    firstMinuteWithSunAt(KOELN, {2000, 6, 21, 0, 0, 0, 0}, 6, 13, 45, &st);
    DrawnDial d(st);
    dialtest::savePicture(d.s, "times_koeln_shadow_factor_45");
    ASSERT_EQ(d.now().sunAltitude, 45);
    EXPECT_GT(textMatch(d.s, 275, BOTTOM, "Aktuelle Sonnenhöhe", SMALL_RIGHT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 295, BOTTOM, "45", SMALL_RIGHT, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 302, BOTTOM, "°", SMALL_RIGHT, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 352, BOTTOM, "von max.", SMALL_RIGHT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 370, BOTTOM, std::to_string(d.st.noonSunAltitude), SMALL_RIGHT, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 410, BOTTOM, "Schattenfaktor", SMALL_LEFT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 502, BOTTOM, "1", SMALL_RIGHT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 507, BOTTOM, ",", SMALL_RIGHT, 7), SHOWN);
    // The hundredths start where the comma ends, at 507, and need both digits even when they are
    // zero.
    EXPECT_GT(textMatch(d.s, 507, BOTTOM, "00", SMALL_LEFT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 639, BOTTOM, "MENÜ=> [h],[i]", SMALL_RIGHT, 13), SHOWN);

    // No shadow factor while the Sun is not at least 1 degree up; a minus and two digits are
    // drawn a size smaller to keep clear of the caption.
    DrawnDial night(KOELN, {2000, 6, 21, 23, 30, 0, 0});
    // The box takes in the caption from 410 and the figures around 507, both in colour 7.
    EXPECT_EQ(countColour(night.s, 7, 400, 466, 530, 478), 0);
    // Makes sure that the altitude has a minus and two digits, the case that calls for size 3.
    ASSERT_LE(night.now().sunAltitude, -10);
    EXPECT_GT(textMatch(night.s, 295, BOTTOM, std::to_string(night.now().sunAltitude),
                        {3, plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM}, 14),
              SHOWN);
}

struct SignCase {
    plat::PcDateTime pc;
    const char* animal;
    const char* element;
};

// Both days lie after 20 January, so the date alone cannot tell them apart; the new moon of 5
// February 2000 lies between them.
TEST(SignBlock, ChineseYearChangesAtTheNewMoonAfterTwentiethJanuary) {
    for (const SignCase& c : {SignCase{{2000, 2, 1, 12, 0, 0, 0}, "Hase", "E-"},
                              SignCase{{2000, 2, 20, 12, 0, 0, 0}, "Drache", "M+"}}) {
        DrawnDial d(KOELN, c.pc);
        // Pads the day to two digits for the picture's name, so 1 becomes "01".
        dialtest::savePicture(d.s, std::string("times_koeln_2000-02-") + (c.pc.day < 10 ? "0" : "") +
                                       std::to_string(c.pc.day) + "_chinese_year");
        EXPECT_GT(textMatch(d.s, 156, 299, c.animal, SIGN_RIGHT, 13), SHOWN) << c.animal;
        EXPECT_GT(textMatch(d.s, 6, 299, c.element, SIGN_LEFT, 5), SHOWN) << c.element;
        EXPECT_GT(textMatch(d.s, 25, 299, "Chines.Jahr", SIGN_LEFT, 13), SHOWN);
    }
}

TEST(SignBlock, SignsOfMoonAndSunWithTheirElementColours) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    EXPECT_GT(textMatch(d.s, 150, 264, "S t e r n z e i c h e n", SIGN_RIGHT, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 25, 288, "Sonne in", SIGN_LEFT, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 156, 288, "Krebs", SIGN_RIGHT, 14), SHOWN);
    // A pixel of the coloured field left of the caption, which starts at 25. Each of the two sign
    // rows has its own field in its element's colour.
    EXPECT_EQ(d.s.pixel(10, 289), 2);   // water
    EXPECT_GT(textMatch(d.s, 25, 277, "Mond in", SIGN_LEFT, 3), SHOWN);
    EXPECT_GT(textMatch(d.s, 156, 277, "Wassermann", SIGN_RIGHT, 3), SHOWN);
    EXPECT_EQ(d.s.pixel(10, 278), 11);   // air
}

TEST(MoonBlock, SlidesDownWithThePerigeeOffset) {
    // Days a week apart: the block stands at different heights.
    for (int day : {1, 8, 15, 22}) {
        DrawnDial d(KOELN, {2000, 6, static_cast<int16_t>(day), 12, 0, 0, 0});
        const ziru::TimesDay v = d.day();
        ASSERT_GE(v.perigeeOffset, 0);
        ASSERT_LE(v.perigeeOffset, 120);
        // The offset has lost the swing's sign, which lives on in the glyph: a swing of -40 would
        // give offset 40 and "(".
        EXPECT_EQ(v.perigeeOffset, std::abs(static_cast<int>(v.perigeeSwing))) << day;
        EXPECT_STREQ(v.distanceGlyph, v.perigeeSwing >= 0 ? ")" : "(");
        const int dy = v.perigeeOffset;
        // Full moon in the middle, new moon rings at both ends, the crescents between.
        EXPECT_EQ(d.s.pixel(80 + 6, dy + 336), 7) << day;
        EXPECT_EQ(d.s.pixel(80, dy + 336 - 12), 1) << day;   // the ring around it
        // The two new moons are centred at 12 and 148, which is 136 apart, the length of the scale
        // phasePosition runs over; the full moon at 80 is halfway.
        EXPECT_EQ(countColour(d.s, 8, 3, dy + 325, 21, dy + 343) > 20, true) << day;
        EXPECT_EQ(countColour(d.s, 8, 139, dy + 325, 157, dy + 343) > 20, true) << day;
        // Narrow strips on either side of the crescent's middle at 40; the lit one must have ink,
        // the dark one none. The waning crescent mirrors this around 122.
        EXPECT_GT(countColour(d.s, 7, 45, dy + 328, 49, dy + 342), 5) << day;    // waxing: lit on the right
        EXPECT_EQ(countColour(d.s, 7, 31, dy + 328, 35, dy + 342), 0) << day;
        EXPECT_GT(countColour(d.s, 7, 113, dy + 328, 117, dy + 342), 5) << day;  // waning: on the left
        EXPECT_EQ(countColour(d.s, 7, 127, dy + 328, 131, dy + 342), 0) << day;
        // The phase marker below the scale at today's phase.
        const int x = static_cast<int>(ziru::phasePosition(d.now().moonLag) + 8);
        // The marker's x is the phase position plus 8, so at full moon it stands at 68 + 8 = 76.
        // It moves down with the block like everything else measured from dy.
        EXPECT_GT(textMatch(d.s, x, dy + 358, ">", {6, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE, plat::TextDir::Vertical}, 11),
                  SHOWN)
            << day;
        EXPECT_GT(textMatch(d.s, 12, dy + 352, "zunehmend     abnehmend", SMALL_LEFT, 3), 0.9) << day;
    }
    // This caption has a fixed height without dy: the block slides, the text does not.
    EXPECT_GT(textMatch(DrawnDial(KOELN, {2000, 6, 1, 12, 0, 0, 0}).s, 55, 477, "E r d n ä h e",
                        {3, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM}, 8),
              SHOWN);
}

// The lag is brought into one turn of 360 degrees and spread evenly over 136 pixels. A lag of -270
// counts as 90 and gives 136 * 90 / 360 = 34; 0.1 and 359 stay at opposite ends.
TEST(MoonBlock, PhasePositionRunsFromNewThroughFullToNew) {
    EXPECT_NEAR(ziru::phasePosition(0.1), 136.0 * (1.0 - (359.9 / 360.0)), 1e-9);
    EXPECT_NEAR(ziru::phasePosition(180.0), 68.0, 1e-9);
    EXPECT_NEAR(ziru::phasePosition(-180.0), 68.0, 1e-9);
    EXPECT_NEAR(ziru::phasePosition(359.0), 136.0 * 359.0 / 360.0, 1e-9);
    EXPECT_NEAR(ziru::phasePosition(90.0 - 360.0), 34.0, 1e-9);
}

}  // namespace
