// The Times dial drawn from real day computations: the hand, the sectors, the bodies, the Moon
// arc and the memory label; the pictures of the cases go to the test output.
#include <gtest/gtest.h>

#include "dial/dial_support.h"

namespace {

using namespace dialtest;
using ziru::EVENTS_FOUND;

constexpr int DAY = 9, NIGHT = 0, TWILIGHT = 8, HAND = 4;

// Dial angle of a zone time on the drawn day.
double angleOf(const ziru::ClockState& st, float t) { return 630.0 - 15.0 * (t + st.civil.lmtShift); }

TEST(TimesDial, KoelnMidsummerAfternoon) {
    DrawnDial d(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    dialtest::savePicture(d.s, "times_koeln_2000-06-21_1400");
    const ziru::ClockState& st = d.st;
    ASSERT_EQ(st.events.sunFlag, EVENTS_FOUND);
    ASSERT_EQ(st.events.twilightFlag, EVENTS_FOUND);

    // Day through the top, night through the bottom, twilight between them.
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 9.0f), 100), DAY);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 19.0f), 130), DAY);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 1.5f), 100), NIGHT);
    const float duskMiddle = (st.events.sunSet + st.events.twilightEnd) / 2;
    const float dawnMiddle = (st.events.twilightBegin + st.events.sunRise) / 2;
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, duskMiddle), 100), TWILIGHT);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, dawnMiddle), 100), TWILIGHT);
    // The bands reach from the centre disc (radius 48) to radius 170.
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 9.0f), 50), DAY);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 9.0f), 160), DAY);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 9.0f), 45), 8);

    // The Sun is high: a yellow disc at the capped radius 220 in the hand's direction.
    EXPECT_GT(d.now().sunAltitude, 50);
    const ziru::DialPoint sun = ziru::pointOnDial({400, 282}, d.now().sunHandAngle, 220);
    EXPECT_EQ(d.s.pixel(sun.x, sun.y), 14);
    EXPECT_EQ(d.s.pixel(sun.x, sun.y - 16), 15);
    // The hand points at 14 on the hour ring.
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 14.0f), 160), HAND);
    EXPECT_NE(colourOnDial(d.s, angleOf(st, 13.0f), 160), HAND);

    // The Moon is below the horizon (not drawn); its arc runs from its set to its rise.
    ASSERT_LT(d.now().moonAltitude, 0);
    const float up = st.events.moonRise + 0.5f, down = st.events.moonSet + 0.5f;
    EXPECT_TRUE(colourNear(d.s, angleOf(st, up), 144, 3));
    EXPECT_FALSE(colourNear(d.s, angleOf(st, down), 144, 3));
}

// The hand's axis is the column x = 400 from the tip down to the centre disc (the Sun's name,
// drawn later, crosses it about 150).
void expectHandStraightUp(const plat::Surface& s) {
    for (int y = 113; y < 282 - 48; y += 5) {
        if (y < 140 || y > 160) {
            EXPECT_EQ(s.pixel(400, y), HAND) << y;
        }
    }
    EXPECT_NE(s.pixel(404, 116), HAND);
    EXPECT_NE(s.pixel(396, 116), HAND);
}

TEST(TimesDial, HandStraightUpAtLocalMeanNoon) {
    // Köln is 0.464 h east of its zone meridian: local mean noon is 13:32:09.6 summer time.
    DrawnDial d(KOELN, {2000, 6, 21, 13, 32, 9, 0});
    dialtest::savePicture(d.s, "times_koeln_mean_noon");
    EXPECT_NEAR(d.st.localMeanTime, 12.0f, 0.001f);
    expectHandStraightUp(d.s);
    int left = 0, right = 0;
    for (int y = 140; y < 230; ++y) {
        left += countColour(d.s, HAND, 340, y, 399, y);
        right += countColour(d.s, HAND, 401, y, 460, y);
    }
    EXPECT_NEAR(right, left * 10 / 9, left / 10);
}

TEST(TimesDial, HandFollowsTheLocalMeanTimeEastOfTheZoneMeridian) {
    // 7.5 degrees east of the meridian of zone 1: the hand reaches the top at 11:30 zone time,
    // and numeral 12 stands 7.5 degrees clockwise of the top.
    const ziru::Place east{"Ost", -22.5f, 50.0f, 1, 1};
    DrawnDial d(east, {2001, 1, 15, 11, 30, 0, 0});
    EXPECT_FLOAT_EQ(d.st.civil.lmtShift, 0.5f);
    expectHandStraightUp(d.s);
    const ziru::DialPoint twelve = ziru::pointOnDial({400, 282}, 82.5, 172);
    EXPECT_GT(dialtest::textMatch(d.s, twelve.x + 1, twelve.y, "12",
                                  {4, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE}, 11),
              dialtest::SHOWN);
}

TEST(TimesDial, PolarDayHasNeitherDayNorNightSector) {
    DrawnDial d(NORTH_70, {2000, 6, 25, 14, 0, 0, 0});
    dialtest::savePicture(d.s, "times_70n_2000-06-25_polar_day");
    ASSERT_EQ(d.st.events.sunFlag, 1);
    ASSERT_EQ(d.st.events.twilightFlag, 1);
    EXPECT_EQ(countOnRing(d.s, DAY, 50, 169), 0);
    for (float t : {0.0f, 4.0f, 8.0f, 18.0f, 22.0f}) {
        EXPECT_EQ(colourOnDial(d.s, angleOf(d.st, t), 60), TWILIGHT) << t;
        EXPECT_EQ(colourOnDial(d.s, angleOf(d.st, t), 165), TWILIGHT) << t;
    }
}

TEST(TimesDial, PolarNightWithTwilightShowsOnlyTheNightSector) {
    DrawnDial d(NORTH_70, {2000, 12, 15, 11, 0, 0, 0});
    dialtest::savePicture(d.s, "times_70n_2000-12-15_twilight_noon");
    const ziru::ClockState& st = d.st;
    ASSERT_EQ(st.events.sunFlag, 0);
    ASSERT_EQ(st.events.twilightFlag, EVENTS_FOUND);
    EXPECT_EQ(countOnRing(d.s, DAY, 50, 169), 0);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 0.0f), 100), NIGHT);
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, 18.0f), 100), NIGHT);
    const float middle = (st.events.twilightBegin + st.events.twilightEnd) / 2;
    EXPECT_EQ(colourOnDial(d.s, angleOf(st, middle - 1.5f), 130), TWILIGHT);
    // The Sun is just below the horizon at -2 degrees: not drawn.
    ASSERT_LT(d.now().sunAltitude, 0);
    EXPECT_EQ(countColour(d.s, 14, 160, 0, 639, 60) + countColour(d.s, 12, 160, 0, 639, 464), 0);
}

TEST(TimesDial, NoMoonArcAndNoLetterOnADayWithoutMoonriseAndMoonset) {
    for (const plat::PcDateTime pc : {plat::PcDateTime{2006, 3, 22, 12, 0, 0, 0},
                                      plat::PcDateTime{2006, 3, 8, 12, 0, 0, 0}}) {
        DrawnDial d(TROMSOE, pc);
        ASSERT_LE(d.st.events.moonFlag, 1) << pc.day;
        ASSERT_EQ(d.st.events.sunFlag, EVENTS_FOUND) << pc.day;
        EXPECT_EQ(countOnRing(d.s, 3, 141, 147), 0) << pc.day;
        const ziru::DialPoint m =
            ziru::pointOnDial({400, 282}, angleOf(d.st, d.st.derived.moonCulmination), 144);
        EXPECT_EQ(countColour(d.s, 11, m.x - 6, m.y - 6, m.x + 6, m.y + 6), 0) << pc.day;
        if (pc.day == 22) dialtest::savePicture(d.s, "times_tromsoe_2006-03-22_no_moonrise");
    }
    // A day with both: the arc is there.
    DrawnDial k(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    EXPECT_GT(countOnRing(k.s, 3, 141, 147), 100);
}

// Köln, 21 June 2000, the first minute after 21:00 at which the Sun's rounded altitude is the
// given one.
ziru::ClockState eveningWithSunAt(int16_t altitude) {
    ziru::ClockState st;
    firstMinuteWithSunAt(KOELN, {2000, 6, 21, 0, 0, 0, 0}, 21, 23, altitude, &st);
    return st;
}

TEST(TimesDial, SunAtTheHorizonIsLightRedAndBelowItIsNotDrawn) {
    DrawnDial zero(eveningWithSunAt(0));
    ASSERT_EQ(zero.now().sunAltitude, 0);
    const ziru::FloatPoint p = zero.now().sunPoint;
    const double r = std::hypot(p.x - 400, p.y - 282);
    // Drawn before the dial disc: light red where it reaches beyond radius 171.
    EXPECT_GT(zero.now().sunGauge, 140.0);
    const int l = static_cast<int>(p.x) - 17, t = static_cast<int>(p.y) - 17;
    const int reds = countColour(zero.s, 12, l, t, l + 34, t + 34);
    EXPECT_GT(reds, r > 171 + 16 ? 600 : 0);
    EXPECT_EQ(countColour(zero.s, 14, l, t, l + 34, t + 34) + countColour(zero.s, 15, l, t, l + 34, t + 34), 0);

    DrawnDial below(eveningWithSunAt(-1));
    ASSERT_EQ(below.now().sunAltitude, -1);
    EXPECT_EQ(countColour(below.s, 12, 160, 0, 639, 464), 0);
}

TEST(TimesDial, MemoryLabelOnlyOnAnAnniversary) {
    const dialtest::TextStyle style{5, plat::JUSTIFY_LEFT, plat::JUSTIFY_CENTRE};
    ziru::ClockState st = dialtest::stateAt(KOELN, {2000, 6, 21, 14, 0, 0, 0});
    DrawnDial none(st);
    EXPECT_LT(dialtest::textMatch(none.s, 393, 246, "[m]", style, 11), dialtest::NOT_SHOWN);
    st.memoryViewed = 1;
    DrawnDial noneViewed(st);

    st.anniversaryToday = 1;
    st.memoryViewed = 0;
    DrawnDial fresh(st);
    EXPECT_GT(dialtest::textMatch(fresh.s, 393, 246, "[m]", style, 11), dialtest::SHOWN);
    // Once viewed it is drawn in the grey of the centre disc.
    st.memoryViewed = 1;
    DrawnDial seen(st);
    EXPECT_GT(dialtest::textMatch(seen.s, 393, 246, "[m]", style, 8), dialtest::SHOWN);
    for (int y = 230; y < 260; ++y) {
        for (int x = 380; x < 420; ++x) {
            ASSERT_EQ(seen.s.pixel(x, y), none.s.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(noneViewed.s.pixel(x, y), none.s.pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
