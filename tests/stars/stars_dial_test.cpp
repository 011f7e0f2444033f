// The Stars dial drawn from real states: the two views of one instant, the compass by
// hemisphere, the all-day notes, noon and midnight, the Sun as the hour hand, the outlines by
// altitude, the clock and the seconds with their leading zeros, the moon bar, the year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/astro/sun_moon.h"
#include "platform/surface.h"
#include "stars/stars_support.h"
#include "sterne/earth_disc.h"
#include "sterne/event_times.h"
#include "sterne/sky_map.h"

namespace {

using namespace startest;
using ziru::SkyBodies;

constexpr int BOTTOM_Y = 470, TITLE_X = 430, TITLE_Y = 467;
// The dial centre is fractional, so the cast drops the fraction to give whole pixels. The clock
// and seconds checks below are offsets from this point.
constexpr int CLOCK_X = static_cast<int>(X0), CLOCK_Y = static_cast<int>(Y0);

// How far the disc of the colours reaches from its centre in each of the four directions.
struct Reach {
    // Pixel counts without the centre pixel, so a whole disc of radius 8 gives 8 in all four
    // directions.
    int right, left, up, down;
};
// Steps outward from the centre one pixel at a time and stops at the first pixel that has neither
// the fill nor the outline colour. The centre pixel itself is not tested. Anything drawn over the
// disc in another colour shortens the run, and the limit of 40 ends it where the surroundings
// share a disc colour.
Reach discReach(const plat::Surface& s, ziru::DialPoint c, int fill, int outline) {
    auto run = [&](int dx, int dy) {
        int n = 0;
        while (n < 40) {
            const int p = s.pixel(c.x + (n + 1) * dx, c.y + (n + 1) * dy);
            if (p != fill && p != outline) break;
            ++n;
        }
        return n;
    };
    return {run(1, 0), run(-1, 0), run(0, -1), run(0, 1)};
}

// On a 640 x 480 screen the largest coordinates are 639 and 479: half of 639 is 319.5, and 0.65 of
// 479 is 311.35. The pixel centre used by the other tests is this pair truncated, (319, 311).
TEST(StarsDial, CentreBelowTheMiddleOfTheScreen) {
    ClockState st;
    ziru::setScreenGeometry(st, STARS_PROFILE, 639, 479);
    EXPECT_FLOAT_EQ(st.dialCentreX, 319.5f);
    EXPECT_FLOAT_EQ(st.dialCentreY, 311.35f);
    EXPECT_EQ(static_cast<int>(st.dialCentreX), CX);
    EXPECT_EQ(static_cast<int>(st.dialCentreY), CY);
}

TEST(StarsDial, StarAndZodiacViewOfTheSameInstant) {
    // Both pictures come from one instant, so the differences between them can only stem from the
    // view.
    const PcDateTime at{2000, 6, 21, 14, 0, 30, 0};
    const DrawnStars stars(starsAt(KOELN, at, ziru::SkyMapView::Stars));
    const DrawnStars zodiac(starsAt(KOELN, at, ziru::SkyMapView::Zodiac));
    savePicture(stars.s, "stars_view_koeln_1400");
    savePicture(zodiac.s, "stars_zodiac_view_koeln_1400");

    // The Sun high in the south-west: the same place, radius 8 among the stars, 14 in the zodiac view.
    EXPECT_EQ(stars.bodies.sunPoint.x, zodiac.bodies.sunPoint.x);
    EXPECT_EQ(stars.bodies.sunPoint.y, zodiac.bodies.sunPoint.y);
    // Fill 14 and outline 15 both count as disc. An outline in another colour, such as the 12 of a
    // low Sun, would end the run one pixel early, so the exact radii below need a high Sun.
    const Reach small = discReach(stars.s, stars.bodies.sunPoint, 14, 15);
    const Reach large = discReach(zodiac.s, zodiac.bodies.sunPoint, 14, 15);
    for (const int r : {small.right, small.left, small.up, small.down}) EXPECT_EQ(r, 8);
    for (const int r : {large.right, large.left, large.up, large.down}) EXPECT_EQ(r, 14);

    EXPECT_GT(textMatch(stars.s, TITLE_X, TITLE_Y, "STERNE    [s] -> Sternzeichen", LABEL6, 7), SHOWN);
    EXPECT_GT(textMatch(zodiac.s, TITLE_X, TITLE_Y, "STERNZEICHEN   [s] -> Sterne", LABEL6, 7), SHOWN);
    // The two titles share words and start alike, so finding the right one is not enough: this
    // also rules out that the star title was drawn underneath or instead.
    EXPECT_LT(textMatch(zodiac.s, TITLE_X, TITLE_Y, "STERNE    [s] -> Sternzeichen", LABEL6, 7), NOT_SHOWN);

    // The constellations of the bottom line do not change with the view.
    EXPECT_EQ(stars.bodies.now.sunRegion, zodiac.bodies.now.sunRegion);
    EXPECT_EQ(stars.bodies.now.moonRegion, zodiac.bodies.now.moonRegion);
    // Early on this day the Sun passed the solstice, where the equal 30-degree signs change to
    // Cancer. Expecting Gemini therefore pins the region to the constellation the Sun stands in,
    // not to the astrological sign.
    EXPECT_STREQ(ziru::ZODIAC_NAMES[stars.bodies.now.sunRegion], "Zwillinge");
    for (const DrawnStars* d : {&stars, &zodiac}) {
        EXPECT_GT(textMatch(d->s, 110, BOTTOM_Y, ziru::ZODIAC_NAMES[d->bodies.now.sunRegion], BOTTOM, 14), SHOWN);
        EXPECT_GT(textMatch(d->s, 180, BOTTOM_Y, ziru::ZODIAC_NAMES[d->bodies.now.moonRegion], BOTTOM, 11), SHOWN);
    }
}

TEST(StarsDial, CompassLettersByHemisphere) {
    struct Case {
        Place place;
        const char* top;
        const char* bottom;
        const char* picture;
    };
    // A hundredth of a degree south is enough to swap the letters: the sign of the latitude
    // decides, with no rounding to whole degrees first. Together with the equator case it encloses
    // the switch from both sides.
    const Place justSouth{"Südlich", -30.0f, -0.01f, -2, -2};
    const Case cases[] = {
        {KOELN, "S", "N", "north"},
        {SYDNEY, "N", "S", "south"},
        {EQUATOR, "S", "N", "equator"},  // latitude 0 counts as north
        {justSouth, "N", "S", "just_south"},
    };
    for (const Case& c : cases) {
        const DrawnStars d(starsAt(c.place, {2000, 6, 21, 14, 0, 30, 0}));
        savePicture(d.s, std::string("stars_compass_") + c.picture);
        EXPECT_GT(textMatch(d.s, 320, 201, c.top, LABEL6, 15), SHOWN) << c.place.name;
        EXPECT_GT(textMatch(d.s, 320, 417, c.bottom, LABEL6, 15), SHOWN) << c.place.name;
        // O stays on the left and W on the right in both hemispheres; only the upper and lower
        // letters change places.
        EXPECT_GT(textMatch(d.s, 209, 309, "O", LABEL6, 15), SHOWN) << c.place.name;
        EXPECT_GT(textMatch(d.s, 429, 309, "W", LABEL6, 15), SHOWN) << c.place.name;
    }
}

TEST(StarsDial, AllDayNotes) {
    struct Case {
        // EVENTS_FOUND means the day has its rise or set; 1 means above the limit all day, 0 below
        // it all day. The Sun's flag also steers the second line: Sun 1 gives "immer hell" even
        // with twilight 0, and twilight 1 reads "Dämmerlicht" instead of "immer hell" once the Sun
        // stays down. Twilight 0 with an ordinary Sun gives no note.
        int16_t sun, twilight, moon;
        const char* line60;
        const char* line75;
        const char* line90;
    };
    const int16_t F = ziru::EVENTS_FOUND;
    const Case cases[] = {
        {1, 1, F, "immer Sonne", "immer hell", ""},       // polar day
        {1, 0, F, "immer Sonne", "immer hell", ""},
        {F, 1, F, "", "immer hell", ""},                  // a night whose twilight never ends
        {0, 1, F, "keine Sonne", "Dämmerlicht", ""},
        {0, 0, F, "keine Sonne", "dauernd dunkel", ""},
        {0, F, F, "keine Sonne", "", ""},
        {F, F, 0, "", "", "kein Mond"},
        {F, 1, 1, "", "immer hell", "Mond immer"},
        {F, 0, F, "", "", ""},
        {F, F, F, "", "", ""},
    };
    for (const Case& c : cases) {
        plat::Surface s;
        ziru::drawPolarNotes(s, c.sun, c.twilight, c.moon);
        int ink = 0;
        // The first element spells out std::pair so that the loop can deduce the list's type; the
        // two plain braces are then converted to it.
        for (const auto& [text, y] : {std::pair{c.line60, 60}, {c.line75, 75}, {c.line90, 90}}) {
            if (text[0] == '\0') continue;
            EXPECT_GT(textMatch(s, 10, y, text, NOTE, 0), SHOWN) << text;
            // Each expected note is drawn again by itself to count its pixels. It uses 15 because
            // the notes' own colour 0 would not show on a new surface, which is all 0. Font, size,
            // justification and position must equal those of drawPolarNotes, or the sums below no
            // longer agree.
            plat::Surface alone;
            alone.setColour(15);
            alone.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 5);
            alone.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
            alone.text(10, y, text);
            ink += countColour(alone, 15, 0, 0, s.maxX(), s.maxY());
        }
        // Nothing but the notes on the blue sky.
        EXPECT_EQ(countColour(s, 0, 0, 0, s.maxX(), s.maxY()), ink) << c.sun << c.twilight << c.moon;
        // A new surface holds no colour 1, so these pixels show that drawPolarNotes paints the sky
        // itself. With the count before it, every pixel of the 640 x 480 is accounted for.
        EXPECT_EQ(countColour(s, 1, 0, 0, s.maxX(), s.maxY()), 640 * 480 - ink);
    }
}

// The days the event search finds: polar day at 70 degrees north, a June night at 60 degrees
// whose civil twilight never ends, an ordinary day in Köln.
TEST(StarsDial, ImmerHellWhereTheLightNeverEnds) {
    const Place north70{"70 Grad Nord", -19.0f, 70.0f, 1, 2};
    const Place north60{"60 Grad Nord", -25.0f, 60.2f, 2, 3};
    struct Case {
        const Place& place;
        bool bright;
    } cases[] = {{north70, true}, {north60, true}, {KOELN, false}};
    for (const Case& c : cases) {
        const DrawnStars d(starsAt(c.place, {2026, 6, 21, 12, 0, 30, 0}));
        savePicture(d.s, "stars_light_" + std::to_string(static_cast<int>(c.place.latitude)));
        // Comparing the match with the flag tests both directions: the note has to appear at the
        // two northern places and has to be missing in Köln.
        EXPECT_EQ(textMatch(d.s, 10, 75, "immer hell", NOTE, 0) > SHOWN, c.bright) << c.place.name;
    }
}

TEST(StarsDial, NoonSlotShowsMidnightWhileTheSunIsDown) {
    const DrawnStars day(starsAt(KOELN, {2000, 6, 21, 14, 0, 30, 0}));
    const DrawnStars night(starsAt(KOELN, {2000, 6, 21, 23, 40, 30, 0}));
    savePicture(night.s, "stars_midnight_koeln_2340");
    const ziru::HourMinute noon = day.st.derived.noon;
    // The hour texts below are fixed to 13 for noon and 01 for midnight, so another noon hour
    // would make them meaningless; hence the assertion.
    ASSERT_EQ(noon.hour, 13);
    EXPECT_GE(day.bodies.now.sunAltitude.altitude, 0);
    EXPECT_LT(night.bodies.now.sunAltitude.altitude, 0);
    // The slot's label and its time right of x = cx + 6, one row above the clock band.
    const int x = 325, y = 294;
    EXPECT_GT(textMatch(day.s, x - 6, y - 12, "Mittag", EVENT_LABEL, 7), SHOWN);
    EXPECT_GT(textMatch(day.s, x - 7, y + 1, "13", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(night.s, x - 6, y - 12, "Mitternacht", EVENT_LABEL, 7), SHOWN);
    EXPECT_GT(textMatch(night.s, x - 7, y + 1, "1", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(night.s, x - 15, y + 1, "0", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(night.s, x + 15, y + 1, std::to_string(noon.minute), EVENT_TIME, 7), SHOWN);
}

TEST(StarsDial, MidnightIsNoonPlusTwelveHours) {
    const struct {
        ziru::HourMinute noon, midnight;
    } cases[] = {{{13, 34}, {1, 34}}, {{11, 50}, {23, 50}}, {{12, 0}, {0, 0}}, {{0, 5}, {12, 5}}, {{23, 59}, {11, 59}}};
    for (const auto& c : cases) {
        // The hour moves by twelve modulo 24 and the minute stays: 13:34 gives 1:34, 11:50 gives
        // 23:50. 12:00 has to become 0:00 and not 24:00.
        const ziru::HourMinute m = ziru::midnightOf(c.noon);
        EXPECT_EQ(m.hour, c.midnight.hour);
        EXPECT_EQ(m.minute, c.midnight.minute);
    }
}

TEST(StarsDial, TheSunIsTheHourHand) {
    // At 12:00 local mean time straight above the centre, at 18:00 straight to its right.
    const DrawnStars noon(starsAt(GREENWICH, {2000, 3, 20, 12, 0, 0, 0}));
    // June is used for the evening because the Sun is still well up at 18:00 in Greenwich then, so
    // its disc can stand outside the Earth disc. On 20 March it would be close to setting.
    const DrawnStars evening(starsAt(GREENWICH, {2000, 6, 21, 18, 0, 0, 0}));
    savePicture(noon.s, "stars_sun_at_noon");
    savePicture(evening.s, "stars_sun_at_1800");
    // True solar time lags mean time by about seven minutes on 20 March, nearly 2 degrees of dial.
    // Exact equality with the centre column therefore holds the dial to mean time.
    EXPECT_EQ(noon.bodies.sunPoint.x, CX);
    EXPECT_LT(noon.bodies.sunPoint.y, CY - ziru::EARTH_RADIUS);
    EXPECT_EQ(evening.bodies.sunPoint.y, CY);
    EXPECT_GT(evening.bodies.sunPoint.x, CX + ziru::EARTH_RADIUS);
    for (const DrawnStars* d : {&noon, &evening}) {
        const Reach r = discReach(d->s, d->bodies.sunPoint, 14, 15);
        EXPECT_GE(std::min({r.right, r.left, r.up, r.down}), 7);
    }
}

// The outline pixel of a disc of radius 14 farthest from the dial centre.
int outerOutline(const plat::Surface& s, ziru::DialPoint disc) {
    // Scales the direction from dial centre to disc to 14 pixels and adds it to the disc's centre.
    // A disc at (319, 211) gives dx 0, dy -100, length 100, so the pixel (319, 197) is read. The
    // disc must not lie on the dial centre, where the length is 0.
    const double dx = disc.x - CX, dy = disc.y - CY, len = std::hypot(dx, dy);
    return s.pixel(static_cast<int>(std::lround(disc.x + 14 * dx / len)),
                   static_cast<int>(std::lround(disc.y + 14 * dy / len)));
}

TEST(StarsDial, OutlineWhiteFromAltitudeIndexFourForTheSunAndOneForTheMoon) {
    struct Case {
        bool sun;
        int16_t index;
        int outline;
        // Start of a three-hour search. It lies before or at the hour of rising, so the match
        // found is on the way up.
        int fromHour;
    };
    // On 21 June 2000 at Köln the Sun rises at 5:18 and the Moon at 0:20.
    const Case cases[] = {{true, 3, 12, 5}, {true, 4, 15, 5}, {false, 0, 9, 0}, {false, 1, 15, 0}};
    for (const Case& c : cases) {
        ClockState st;
        const PcDateTime at = firstMinuteWithBodies(
            KOELN, {2000, 6, 21, 0, 0, 0, 0}, c.fromHour, c.fromHour + 3,
            [&](const SkyBodies& b) { return (c.sun ? b.now.sunAltitude : b.now.moonAltitude).altitude == c.index; }, &st);
        // The bodies are computed afresh from the state the search filled in, so a search that
        // found nothing stops at the assertion instead of judging a wrong outline.
        const SkyBodies found = ziru::skyBodiesOf(st, STARS_PROFILE);
        ASSERT_EQ((c.sun ? found.now.sunAltitude : found.now.moonAltitude).altitude, c.index);
        // The zodiac view is needed for the radius of 14 that outerOutline assumes; among the
        // stars the Sun's radius is 8.
        st.zodiacMode = ziru::zodiacModeFor(ziru::SkyMapView::Zodiac);
        const DrawnStars d(st);
        savePicture(d.s, std::string("stars_outline_") + (c.sun ? "sun_" : "moon_") + std::to_string(c.index));
        const ziru::DialPoint p = c.sun ? d.bodies.sunPoint : d.bodies.moonPoint;
        EXPECT_EQ(outerOutline(d.s, p), c.outline) << (c.sun ? "Sun " : "Moon ") << c.index << " at "
                                                   << at.hour << ":" << at.minute;
    }
}

TEST(StarsDial, ClockWithSeparateLeadingZeros) {
    const DrawnStars d(starsAt(KOELN, {2000, 6, 21, 9, 5, 30, 0}));
    savePicture(d.s, "stars_clock_0905");
    // Hour and minute are each built from separate glyphs 12 pixels apart: 9 at -3 with its zero
    // at -15, 5 at +31 with its zero at +19.
    EXPECT_GT(textMatch(d.s, CLOCK_X - 3, CLOCK_Y, "9", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, CLOCK_X - 15, CLOCK_Y, "0", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, CLOCK_X + 9, CLOCK_Y - 1, ":", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, CLOCK_X + 19, CLOCK_Y, "0", CLOCK, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, CLOCK_X + 31, CLOCK_Y, "5", CLOCK, 14), SHOWN);
    // Four digit glyphs, each as wide as the next: the black shadows sit one pixel up and left.
    EXPECT_GT(countColour(d.s, 0, CLOCK_X - 30, CLOCK_Y - 12, CLOCK_X + 32, CLOCK_Y + 10), 40);
    // Date and weekday above the band.
    EXPECT_GT(textMatch(d.s, 321, 224, "2000", {5, C, C}, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 321, 260, "Mittwoch", LABEL6, 14), SHOWN);
    EXPECT_GT(textMatch(d.s, 321, 248, "Juni", {4, C, C}, 7), SHOWN);
    EXPECT_GT(textMatch(d.s, 99, 12, "Köln", LABEL6, 13), SHOWN);
}

TEST(StarsDial, ALongPlaceNameStaysOnTheScreen) {
    // 23 characters, the most ziru.dat keeps: at size 6 it would run off the left edge.
    const Place longName{"Frankfurt am Main-Sossenheim", -8.54f, 50.10f, 1, 2};
    const DrawnStars d(starsAt(longName, {2000, 6, 21, 14, 0, 30, 0}));
    savePicture(d.s, "stars_long_place_name");
    // Start values that no pixel can produce. If no name is drawn, the width check sees -1 - 640
    // and fails, although the two edge checks would pass.
    int first = 640, last = -1;
    for (int y = 1; y < 30; ++y) {
        for (int x = 1; x < 320; ++x) {
            if (d.s.pixel(x, y) != 13) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    EXPECT_GE(first, 1);
    EXPECT_LE(last, 198);
    EXPECT_GT(last - first, 150);
    // The given name has 28 characters; the state keeps the first 23.
    EXPECT_EQ(d.st.place.name, "Frankfurt am Main-Sosse");
}

TEST(StarsDial, SecondsOnlyWhenTheSecondChanged) {
    ClockState st = starsAt(KOELN, {2000, 6, 21, 14, 0, 30, 0});
    plat::Surface s;
    ziru::StarsDial dial;
    dial.useProfile(STARS_PROFILE);
    dial.draw(st, s);
    const plat::Surface before = s;
    // The shown second now equals the one requested, so secondsFigure has to leave the surface
    // exactly as it was.
    st.shownSecond = 7;
    dial.secondsFigure(st, s, 7);
    EXPECT_EQ(countColour(s, 0, 0, 0, s.maxX(), s.maxY()), countColour(before, 0, 0, 0, s.maxX(), s.maxY()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y));

    struct Case {
        int16_t second;
        int16_t anniversary;
        int hint;
    };
    for (const Case& c : {Case{7, 0, 7}, Case{42, 1, 13}}) {
        st.anniversaryToday = c.anniversary;
        // 0 differs from both 7 and 42, so secondsFigure does not skip the drawing.
        st.shownSecond = 0;
        plat::Surface t;
        dial.draw(st, t);
        dial.secondsFigure(st, t, c.second);
        const int x = CLOCK_X + 53, y = CLOCK_Y + 1;
        // Below ten the figure consists of two glyphs, the leading zero 8 pixels left of the
        // units. From ten on it is one text matched at the same x.
        if (c.second < 10) {
            EXPECT_GT(textMatch(t, x, y, std::to_string(c.second), SECONDS, 14), SHOWN);
            EXPECT_GT(textMatch(t, CLOCK_X + 45, y, "0", SECONDS, 14), SHOWN);
        } else {
            EXPECT_GT(textMatch(t, x, y, std::to_string(c.second), SECONDS, 14), SHOWN);
        }
        // The field is black around the figure.
        EXPECT_GT(countColour(t, 0, CLOCK_X + 34, CLOCK_Y - 9, CLOCK_X + 53, CLOCK_Y + 14), 300);
        EXPECT_GT(textMatch(t, 609, 467, "[m]", LABEL6, c.hint), SHOWN);
    }
}

// The dial draws the "[m]" hint once after each full redraw (and when its colour changes); the
// picture after every second is the one of drawing the figure and the hint each second.
TEST(StarsDial, TheHintOnceAfterARedrawGivesThePictureOfDrawingItEachSecond) {
    ClockState st = starsAt(KOELN, {2000, 6, 21, 14, 0, 30, 0});
    ziru::StarsDial dial;
    dial.useProfile(STARS_PROFILE);
    // `fast` goes through the dial, which leaves out what has not changed; `plain` gets figure and
    // hint unconditionally each second and serves as the reference.
    plat::Surface fast, plain;
    for (int step = 0; step < 130; ++step) {
        // Starting at 30, the 130 steps reach second 0 at steps 30 and 90, so the run holds three
        // full redraws, one of them after the hint's colour has changed at step 75.
        const auto second = static_cast<int16_t>((30 + step) % 60);
        SCOPED_TRACE(step);
        if (step == 0 || second == 0) {
            dial.draw(st, fast);
            ziru::drawStarsDial(plain, st, STARS_PROFILE);
        }
        if (step == 75) st.anniversaryToday = 1;  // without a redraw: the hint turns bright at once
        (void)fast.takeDirty();
        dial.secondsFigure(st, fast, second);
        // The dirty area was emptied just before secondsFigure, so this rectangle covers that call
        // alone and not a preceding redraw.
        const plat::Rect dirty = fast.takeDirty();
        ziru::drawSeconds(plain, st, second);
        ziru::drawMemoryHint(plain, st);
        // Stored only after both surfaces are drawn: secondsFigure compares the new second with
        // this value and would otherwise skip it.
        st.shownSecond = second;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x) ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        // The style left behind (font, size, justification, colours): a text drawn in it looks the same.
        ASSERT_EQ(fast.fillColour(), plain.fillColour());
        // The sample text goes onto copies, so it leaves no trace in the pictures compared in the
        // next step.
        plat::Surface fastText = fast, plainText = plain;
        fastText.text(200, 150, "Ag");
        plainText.text(200, 150, "Ag");
        for (int y = 100; y < 200; ++y)
            for (int x = 120; x < 280; ++x) ASSERT_EQ(fastText.pixel(x, y), plainText.pixel(x, y)) << x << "," << y;
        // Left out are the steps that also draw the hint: the redraws and the colour change at 75.
        // The hint stands near x 609, so a right edge below 400 proves it was not touched.
        if (step != 0 && second != 0 && step != 75) {
            EXPECT_LT(dirty.right, 400) << "a plain second touches the seconds field alone";
        }
    }
    EXPECT_GT(textMatch(fast, 609, 467, "[m]", LABEL6, 13), SHOWN);
}

TEST(StarsDial, EventTimeWithLeadingZerosAndItsLabel) {
    ClockState st = starsAt(KOELN, {2000, 6, 21, 14, 0, 30, 0});
    // Flags 0 and 1 mean the event does not occur that day; the given time must then be ignored,
    // label included.
    for (const int16_t flag : {int16_t{0}, int16_t{1}}) {
        plat::Surface s;
        ziru::drawEventTime(s, st, flag, "Sonne", {5, 7}, 279.5f, 335.35f, 7, ziru::EventLabel::Centred);
        EXPECT_EQ(countColour(s, 0, 0, 0, s.maxX(), s.maxY()), 640 * 480) << flag;
    }
    plat::Surface s;
    ziru::drawEventTime(s, st, ziru::EVENTS_FOUND, "Sonne", {5, 7}, 279.5f, 335.35f, 7, ziru::EventLabel::Centred);
    EXPECT_GT(textMatch(s, 272, 336, "5", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(s, 264, 336, "0", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(s, 294, 336, "7", EVENT_TIME, 7), SHOWN);
    EXPECT_GT(textMatch(s, 287, 336, "0", EVENT_TIME, 7), SHOWN);
    // With Centred the label stands at the dial's centre column whatever x is passed. With Above
    // it follows the time, 6 left and 12 up: 259 and 294 give 253 and 282.
    EXPECT_GT(textMatch(s, CX, 335, "Sonne", EVENT_LABEL, 7), SHOWN);
    plat::Surface above;
    ziru::drawEventTime(above, st, ziru::EVENTS_FOUND, "hell", {4, 26}, 259.5f, 294.35f, 7, ziru::EventLabel::Above);
    EXPECT_GT(textMatch(above, 253, 282, "hell", EVENT_LABEL, 7), SHOWN);
    EXPECT_GT(textMatch(above, 274, 295, "26", EVENT_TIME, 7), SHOWN);
}

// The marker lies 0.3 pixels per degree from the centre 319.5, with the elongation first brought
// into the range above 0 up to 360. So 90 gives 319.5 - 27 = 292.5, and -90 counts as 270 and
// gives 346.5. Exactly 0 counts as 360 and lands at the right end, 373.5, while 1 degree is
// already at the left end, 265.8.
TEST(StarsDial, MoonBarMarkerFollowsTheElongation) {
    const ClockState st = starsAt(KOELN, {2000, 6, 21, 14, 0, 30, 0});
    const struct {
        double elongation;
        float x;
    } cases[] = {{0.0, 373.5f}, {360.0, 373.5f}, {180.0, 319.5f}, {-180.0, 319.5f}, {90.0, 292.5f},
                 {270.0, 346.5f}, {-90.0, 346.5f}, {1.0, 265.8f}};
    for (const auto& c : cases) EXPECT_NEAR(ziru::moonBarMarkerX(st, c.elongation), c.x, 1e-3) << c.elongation;
    plat::Surface s;
    ziru::drawMoonBar(s, st, 90.0);
    EXPECT_GT(textMatch(s, 292, 382, "^", {4, C, C}, 11), SHOWN);
    // The two inner moons are quarters: lit towards the centre, dark on the outer side.
    EXPECT_EQ(s.pixel(CX - 29 + 5, CY + 54), 7);
    EXPECT_EQ(s.pixel(CX - 29 - 4, CY + 54), 0);
    EXPECT_EQ(s.pixel(CX + 29 - 5, CY + 54), 7);
    EXPECT_EQ(s.pixel(CX + 29 + 4, CY + 54), 0);
    // The middle moon is lit at its centre; it stands where an elongation of 180 puts the marker.
    EXPECT_EQ(s.pixel(CX, CY + 54), 7);
}

// The animal changes with the Chinese New Year, 5 February in 2000, not on 1 January. So 1
// February still belongs to the year of 1999, "Hase", and 20 February to "Drache". The June dates
// lie far from any change.
TEST(StarsDial, YearOfTheTwelveYearCycleInTheBottomLine) {
    const struct {
        PcDateTime at;
        const char* animal;
    } cases[] = {{{2000, 2, 1, 12, 0, 30, 0}, "Hase"},
                 {{2000, 2, 20, 12, 0, 30, 0}, "Drache"},
                 {{2003, 6, 1, 12, 0, 30, 0}, "Ziege"},
                 {{2007, 6, 1, 12, 0, 30, 0}, "Schwein"}};
    for (const auto& c : cases) {
        const DrawnStars d(starsAt(KOELN, c.at));
        EXPECT_GT(textMatch(d.s, 40, BOTTOM_Y, c.animal, BOTTOM, 13), SHOWN) << c.animal;
    }
}

}  // namespace
