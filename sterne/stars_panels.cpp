// Sky and notes, moon bar, frame and bottom line, seconds of the Stars dial.
#include "sterne/stars_panels.h"

#include <string>

#include "core/astro/day_events.h"
#include "core/astro/sun_moon.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "platform/surface.h"
#include "sterne/earth_disc.h"
#include "sterne/stars_labels.h"

namespace ziru {

namespace {

// Paints the parts of the Stars dial around the sky map, taking positions from the clock state and
// the surface size. In a full redraw drawPolarNotes has to come first, because it fills the whole
// surface, and the frame with its bottom line comes last, over whatever already stands there. The
// seconds and the hint lie outside that redraw: StarsDial::secondsFigure calls them and they touch
// only their own small areas. No state is kept here between calls.
constexpr int SKY = 1, NOTE_INK = 0, NOTE_SIZE = 5, NOTE_X = 10;
constexpr int SUN_NOTE_Y = 60, TWILIGHT_NOTE_Y = 75, MOON_NOTE_Y = 90;

// Distances from the dial centre. BAR_SPAN must stay twice BAR_HALF, or the marker no longer runs
// from the first moon to the last.
constexpr float BAR_DY = 54.0f, BAR_HALF = 54.0f, BAR_SPAN = 108.0f, QUARTER_DX = 29.0f;
constexpr float SHADE_DX = 34.0f;
constexpr int MOON_RADIUS = 7, BAR_INK = 3, LIT = 7, DARK = 0, MARKER_INK = 11, BAR_TEXT_SIZE = 4;

constexpr int FRAME = 5, BOTTOM_FILL = 8, BOTTOM_HEIGHT = 20;
constexpr float BOTTOM_TEXT_DY = 9.0f, TITLE_DY = 12.0f, TITLE_DX = 111.0f;
constexpr int BOTTOM_SIZE = 4, TITLE_SIZE = 6, TITLE_COLOUR = 7;
constexpr float ANIMAL_X = 40.0f, SUN_REGION_X = 110.0f, MOON_REGION_X = 180.0f;
constexpr int ANIMAL_COLOUR = 13, SUN_REGION_COLOUR = 14, MOON_REGION_COLOUR = 11;

constexpr int SECONDS_FIELD = 0, SECONDS_SIZE = 5;
constexpr float HINT_DX = 30.0f, HINT_DY = 12.0f;
constexpr int HINT_SIZE = 6, HINT_NEW = 13, HINT_PLAIN = 7;

// Uses the colour and fill style in force, so the caller sets both first.
void filledCircle(plat::Surface& s, float x, float y) {
    s.fillEllipse(static_cast<int>(x), static_cast<int>(y), MOON_RADIUS, MOON_RADIUS);
}

}  // namespace

void drawPolarNotes(plat::Surface& s, int16_t sunFlag, int16_t twilightFlag, int16_t moonFlag) {
    useStrokedFont(s, NOTE_SIZE, plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.setColour(NOTE_INK);
    s.setFillStyle(plat::FillPattern::Solid, SKY);
    s.bar(0, 0, s.maxX(), s.maxY());
    // With the Sun down all day the twilight flag decides the second note; if twilight does begin
    // and end, as at noon in a polar winter, "keine Sonne" stands alone.
    if (sunFlag == BELOW_ALL_DAY) {
        s.text(NOTE_X, SUN_NOTE_Y, "keine Sonne");
        if (twilightFlag == BELOW_ALL_DAY) s.text(NOTE_X, TWILIGHT_NOTE_Y, "dauernd dunkel");
        if (twilightFlag == ABOVE_ALL_DAY) s.text(NOTE_X, TWILIGHT_NOTE_Y, "Dämmerlicht");
    }
    if (sunFlag == ABOVE_ALL_DAY) s.text(NOTE_X, SUN_NOTE_Y, "immer Sonne");
    // The light never ends when the Sun or its twilight stays up all day (polar day, and the
    // nights whose twilight never ends), as the Times panel decides it.
    if (sunFlag == ABOVE_ALL_DAY || (sunFlag != BELOW_ALL_DAY && twilightFlag == ABOVE_ALL_DAY))
        s.text(NOTE_X, TWILIGHT_NOTE_Y, "immer hell");
    if (moonFlag == BELOW_ALL_DAY) s.text(NOTE_X, MOON_NOTE_Y, "kein Mond");
    if (moonFlag == ABOVE_ALL_DAY) s.text(NOTE_X, MOON_NOTE_Y, "Mond immer");
}

// A lunation fraction of 0.25 gives 27 - 54, so cx - 27, close to the quarter moon at cx - 29.
float moonBarMarkerX(const ClockState& st, double moonElongation) {
    return static_cast<float>(lunationFraction(moonElongation) * BAR_SPAN + (st.dialCentreX - BAR_HALF));
}

void drawMoonBar(plat::Surface& s, const ClockState& st, double moonElongation) {
    const float cx = st.dialCentreX, y = st.dialCentreY + BAR_DY;
    const float marker = moonBarMarkerX(st, moonElongation);
    s.setColour(BAR_INK);
    s.setFillStyle(plat::FillPattern::Solid, LIT);
    filledCircle(s, cx, y);
    filledCircle(s, cx - QUARTER_DX, y);
    filledCircle(s, cx + QUARTER_DX, y);
    s.circle(static_cast<int>(cx - BAR_HALF), static_cast<int>(y), MOON_RADIUS);
    s.circle(static_cast<int>(cx + BAR_HALF), static_cast<int>(y), MOON_RADIUS);
    useStrokedFont(s, BAR_TEXT_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    textAt(s, cx, y + 10.0f, "|......|......|......|......|");
    s.setColour(MARKER_INK);
    textAt(s, marker, y + 17.0f, "^");
    textAt(s, marker, y + 18.0f, "|");
    // Dark discs beside the two inner moons leave them as quarter moons, lit towards the centre.
    s.setColour(DARK);
    s.setFillStyle(plat::FillPattern::Solid, DARK);
    // Must follow the lit discs. The right moon covers cx + 22 to cx + 36 and its shade cx + 27 to
    // cx + 41, so a strip about 5 pixels wide stays lit and the outer circle, from cx + 47, is
    // untouched.
    filledCircle(s, cx - SHADE_DX, y);
    filledCircle(s, cx + SHADE_DX, y);
}

// Both regions index ZODIAC_NAMES directly, so they must be valid entries of that table.
void drawFrameAndBottomLine(plat::Surface& s, const ClockState& st, int16_t yearAnimal,
                            int16_t sunRegion, int16_t moonRegion) {
    const int right = s.maxX(), bottom = s.maxY();
    s.setColour(FRAME);
    s.rectangle(0, 0, right, bottom);
    s.setFillStyle(plat::FillPattern::Solid, BOTTOM_FILL);
    s.bar3d(0, bottom - BOTTOM_HEIGHT, right, bottom, 1, true);
    const float y = st.screenMaxY - BOTTOM_TEXT_DY;
    drawShadowLabel(s, yearAnimalName(yearAnimal, AnimalNames::GoatPig), ANIMAL_X, y, ANIMAL_COLOUR, BOTTOM_SIZE);
    drawShadowLabel(s, ZODIAC_NAMES[sunRegion], SUN_REGION_X, y, SUN_REGION_COLOUR, BOTTOM_SIZE);
    drawShadowLabel(s, ZODIAC_NAMES[moonRegion], MOON_REGION_X, y, MOON_REGION_COLOUR, BOTTOM_SIZE);
    drawShadowLabel(s, st.zodiacLabel, st.dialCentreX + TITLE_DX, st.screenMaxY - TITLE_DY, TITLE_COLOUR,
                    TITLE_SIZE);
}

// Clears the field first, since the new digits would otherwise mix with the old. Text is
// right-justified at the field's right edge; for 7 the "7" ends at a.x + 53 and a separate "0" at
// a.x + 45.
void drawSeconds(plat::Surface& s, const ClockState& st, int16_t second) {
    const ClockAnchor a = clockAnchor(st);
    s.setFillStyle(plat::FillPattern::Solid, SECONDS_FIELD);
    s.bar(static_cast<int>(a.x + 34.0f), static_cast<int>(a.y - 9.0f), static_cast<int>(a.x + 53.0f),
          static_cast<int>(a.y + 14.0f));
    useStrokedFont(s, SECONDS_SIZE, plat::JUSTIFY_RIGHT, plat::JUSTIFY_CENTRE);
    s.setColour(CLOCK_COLOUR);
    textAt(s, a.x + 53.0f, a.y + 1.0f, std::to_string(second));
    if (second < 10) textAt(s, a.x + 45.0f, a.y + 1.0f, "0");
}

// StarsDial compares this value with the colour last drawn, so it must never equal HINT_NOT_SHOWN
// (-1).
int memoryHintColour(const ClockState& st) { return st.anniversaryToday == 1 ? HINT_NEW : HINT_PLAIN; }

void drawMemoryHint(plat::Surface& s, const ClockState& st) {
    drawShadowLabel(s, "[m]", st.screenMaxX - HINT_DX, st.screenMaxY - HINT_DY, memoryHintColour(st), HINT_SIZE);
}

// Mirrors the font, size, justification and final colour of drawMemoryHint; a change to
// drawShadowLabel's style has to be repeated here, or later drawing would depend on whether the
// hint was just drawn.
void useMemoryHintStyle(plat::Surface& s, const ClockState& st) {
    useStrokedFont(s, HINT_SIZE, plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setColour(memoryHintColour(st));
}

}  // namespace ziru
