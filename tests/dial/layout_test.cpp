// The texts of the Times dial fit the places the layout gives them with our stroked font: each
// stays inside its box and clear of its neighbours, for the widest values it can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/astro/sun_moon.h"
#include "core/astro/time_angle.h"
#include "core/dial/chinese_year.h"
#include "core/dial/dial_kit.h"
#include "platform/surface.h"
#include "zeiten/info_blocks.h"

namespace {

// Draws single texts on an empty surface and measures the ink they leave, so that the limits hold
// for the strokes themselves and not for a computed width. A Placed describes a text with its
// size, justification and x; inkSpan reduces it to its first and last column, drawn keeps the
// whole picture, and the expect functions compare these with a box or with a neighbour. Positions
// are written here as numbers, so they have to be kept in step with the drawing code by hand. The
// bottom line's altitudes are the exception: there ziru draws and the test reads the result.
struct Span {
    int first, last;   // ink columns
};

// The columns the text's ink covers when drawn with the justification at x.
Span inkSpan(const std::string& text, int size, int justification, int x) {
    plat::Surface s;
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    s.setTextJustify(justification, plat::JUSTIFY_BOTTOM);
    s.setColour(15);
    s.text(x, 240, text);
    // The limits start beyond both edges, so the first inked pixel replaces them both.
    Span span{s.width(), -1};
    for (int px = 0; px < s.width(); ++px) {
        for (int py = 0; py < s.height(); ++py) {
            // The surface starts out in colour 0 and the text is drawn in 15, so any other value
            // than 0 is ink.
            if (s.pixel(px, py) == 0) continue;
            span.first = std::min(span.first, px);
            span.last = std::max(span.last, px);
        }
    }
    return span;
}

// The box in left and right is read by expectInside alone; calls that compare two texts pass 0, 0
// there.
struct Placed {
    std::string text;
    int size;
    int justification;   // horizontal
    int x;
    int left, right;     // the text's ink must lie within [left, right]
};

// Both limits are inclusive: ink in column 154 still passes a right limit of 154.
void expectInside(const Placed& p) {
    const Span ink = inkSpan(p.text, p.size, p.justification, p.x);
    EXPECT_GE(ink.first, p.left) << p.text;
    EXPECT_LE(ink.last, p.right) << p.text;
}

// The first text's ink ends left of the second's.
void expectLeftOf(const Placed& a, const Placed& b) {
    // Compares columns without regard to height, and strictly: ink ending in column 26 passes
    // beside ink starting in 27, a shared column does not.
    EXPECT_LT(inkSpan(a.text, a.size, a.justification, a.x).last,
              inkSpan(b.text, b.size, b.justification, b.x).first)
        << a.text << " | " << b.text;
}

// Uses the same y of 240 for each text, so two pictures can be laid over each other as if the
// texts stood on one line.
plat::Surface drawn(const Placed& p) {
    plat::Surface s;
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, p.size);
    s.setTextJustify(p.justification, plat::JUSTIFY_BOTTOM);
    s.setColour(15);
    s.text(p.x, 240, p.text);
    return s;
}

// Weaker than expectLeftOf: the texts may share columns as long as no pixel belongs to both, which
// suits a comma tucked against a digit.
void expectNoSharedInk(const Placed& a, const Placed& b) {
    const plat::Surface sa = drawn(a), sb = drawn(b);
    int shared = 0;
    for (int y = 0; y < sa.height(); ++y) {
        for (int x = 0; x < sa.width(); ++x) shared += sa.pixel(x, y) != 0 && sb.pixel(x, y) != 0;
    }
    EXPECT_EQ(shared, 0) << a.text << " | " << b.text;
}

constexpr int L = plat::JUSTIFY_LEFT, C = plat::JUSTIFY_CENTRE, R = plat::JUSTIFY_RIGHT;

TEST(Layout, EventListTextsStayInTheWhiteBox) {
    for (const char* label : {"Dämmerung (bürg)", "Dämmerung (naut)", "Dämmerung (astr)", "Tagesanbruch",
                              "Sonnenaufgang", "Mittag", "Sonnenuntergang", "Nachtanbruch", "Mondaufgang",
                              "Mondhöchststand", "Monduntergang"}) {
        // Left-justified at 60, the label may not reach past 154, the right edge of the box.
        expectInside({label, 4, L, 60, 60, 154});
        // Announced at the top, right-justified at 369: inside the dial area.
        expectInside({label, 6, R, 369, 161, 369});
    }
    // The times: hours up to 24 end left of the colon, which ends left of the minutes.
    expectInside({"24", 6, R, 27, 4, 27});
    // Hour, colon and minutes are tested in pairs from left to right, which keeps the whole time
    // free of overlaps.
    expectLeftOf({"24", 6, R, 27, 0, 0}, {":", 6, R, 38, 0, 0});
    expectLeftOf({":", 6, R, 38, 0, 0}, {"08", 6, R, 57, 0, 0});
    for (const char* note : {"Dämmerlicht", "immer dunkel", "immer hell", "helle Nacht", "Mond geht nicht unter",
                             "Mond geht nicht auf"}) {
        expectInside({note, 5, C, 80, 8, 150});
    }
    expectInside({"Ortszeit", 4, L, 61, 61, 152});
    // The offset's figures are drawn at a fixed 85 and do not follow the end of "UTC+", so the gap
    // has to be tested; two digits are the widest case.
    expectLeftOf({"UTC+", 4, L, 61, 0, 0}, {"12", 4, L, 85, 0, 0});
    expectInside({"12", 4, L, 85, 85, 152});
    expectInside({"Köln", 5, L, 9, 9, 154});
    // A long name that still has to fit at the full size 5.
    expectInside({"Frankfurt am Main", 5, L, 9, 9, 154});
}

// The four parts have fixed right edges, so a wider number grows leftwards towards "in". 60 is
// tested as a full two-digit number of minutes.
TEST(Layout, AnnouncementPartsDoNotRunIntoEachOther) {
    expectLeftOf({"Sonnenuntergang", 6, R, 369, 0, 0}, {"in", 6, R, 405, 0, 0});
    expectLeftOf({"in", 6, R, 405, 0, 0}, {"60", 6, R, 439, 0, 0});
    expectLeftOf({"60", 6, R, 439, 0, 0}, {"min.", 6, R, 491, 0, 0});
}

TEST(Layout, DateHeaderMonthAndYearShareTheLine) {
    // The month grows rightwards from 32 and the year leftwards from 160, so each month name is
    // tried against a four-digit year.
    for (const char* m : ziru::MONTH_NAMES) expectLeftOf({m, 6, L, 32, 0, 0}, {"2000", 6, R, 160, 0, 0});
    expectLeftOf({"31", 6, C, 14, 0, 0}, {".", 6, C, 27, 0, 0});
    expectLeftOf({".", 6, C, 27, 0, 0}, {"Mai", 6, L, 32, 0, 0});
    for (const char* d : ziru::WEEKDAY_LONG) expectInside({d, 7, C, 80, 2, 158});
    // A year before our era has a minus and so five characters; it is held to its own box from 100
    // on and not compared with the month names.
    expectInside({"-4700", 6, R, 160, 100, 159});
}

TEST(Layout, SignBlockNamesClearOfTheirCaptions) {
    // Each sign can stand in the Sun's row and in the Moon's, so it has to clear both captions.
    for (const char* z : ziru::ZODIAC_NAMES) {
        expectLeftOf({"Sonne in", 4, L, 25, 0, 0}, {z, 4, R, 156, 0, 0});
        expectLeftOf({"Mond in", 4, L, 25, 0, 0}, {z, 4, R, 156, 0, 0});
        expectInside({z, 4, R, 156, 4, 157});
    }
    for (int a = 0; a < ziru::YEAR_ANIMAL_COUNT; ++a)
        expectLeftOf({"Chines.Jahr", 4, L, 25, 0, 0},
                     {ziru::yearAnimalName(a, ziru::AnimalNames::SheepBoar), 4, R, 156, 0, 0});
    // The element is a short text between the left edge and the caption, starting at 6, and has 19
    // pixels before "Chines.Jahr" begins.
    for (const char* e : ziru::CHINESE_ELEMENTS) expectLeftOf({e, 4, L, 6, 0, 0}, {"Chines.Jahr", 4, L, 25, 0, 0});
    for (const char* label : {"S t e r n z e i c h e n", "S t e r n b i l d e r"}) expectInside({label, 4, R, 150, 4, 150});
}

TEST(Layout, MoonBlockAltitudeClearOfItsCaption) {
    // -90 is the lowest altitude there is and also the widest, with a minus and two digits.
    expectLeftOf({"AKTUELLE MONDHÖHE", 4, L, 4, 0, 0}, {"-90", 4, R, 153, 0, 0});
    expectLeftOf({"-90", 4, R, 153, 0, 0}, {"°", 4, R, 160, 0, 0});
    expectInside({"zunehmend     abnehmend", 4, L, 12, 4, 157});
    expectInside({"E r d n ä h e", 3, L, 55, 2, 158});
}

// Columns of the bottom line (rows 466 to 478) that have ink of the colour.
std::vector<bool> inkColumns(const plat::Surface& s, int colour) {
    std::vector<bool> cols(static_cast<size_t>(s.width()), false);
    for (int x = 0; x < s.width(); ++x) {
        // A column counts as soon as one of its 13 rows has the colour, so captions and values can
        // be compared column by column whatever their height.
        for (int y = 466; y <= 478; ++y) cols[static_cast<size_t>(x)] = cols[static_cast<size_t>(x)] || s.pixel(x, y) == colour;
    }
    return cols;
}

TEST(Layout, BottomLineValuesClearOfTheirCaptions) {
    // The widest altitudes: a minus and two digits, now and at noon (polar night).
    ziru::ClockState st;
    st.noonSunAltitude = -12;
    ziru::TimesNow now;
    now.sunAltitude = -12;
    plat::Surface s;
    // Draws with a hand-made state and position, since just the two altitudes matter here; no
    // place or instant has to be found that yields them.
    ziru::drawFrameAndBottomLine(s, st, now);
    const std::vector<bool> captions = inkColumns(s, 7), values = inkColumns(s, 14);
    // Covers the part with the two altitudes and their captions and ends before "Schattenfaktor",
    // which starts at 410.
    for (size_t x = 162; x < 400; ++x) {
        if (values[x]) {
            // Looking at both neighbours as well demands at least one empty column between a value
            // and a caption.
            EXPECT_FALSE(captions[x - 1] || captions[x] || captions[x + 1]) << x;
        }
    }
    EXPECT_GT(std::count(values.begin() + 276, values.begin() + 296, true), 8);
    EXPECT_GT(std::count(values.begin() + 352, values.begin() + 371, true), 8);

    // 57 is the largest whole part, reached at 1 degree, the lowest altitude for which a factor is
    // shown.
    const Placed fields[] = {
        {"Aktuelle Sonnenhöhe", 4, R, 275, 0, 0}, {"Schattenfaktor", 4, L, 410, 0, 0},
        {"57", 4, R, 502, 0, 0}, {",", 4, R, 507, 0, 0}, {"MENÜ=> [h],[i]", 4, R, 639, 0, 0},
    };
    expectInside({fields[0].text, 4, R, 275, 161, 275});
    expectLeftOf(fields[1], fields[2]);
    expectLeftOf(fields[2], fields[3]);
    // The comma stands right against the hundredths, without overlapping them.
    expectNoSharedInk(fields[3], {"99", 4, L, 507, 0, 0});
    // Tried with both 99 and 00, because the strokes nearest the comma differ from digit to digit.
    expectNoSharedInk(fields[3], {"00", 4, L, 507, 0, 0});
    // The hundredths are the last figures before the menu hint, which is right-justified at 639
    // and grows leftwards towards them.
    expectLeftOf({"99", 4, L, 507, 0, 0}, fields[4]);
}

// The panel takes the columns 107 to 350. Its key list starts at 127, while the headings are
// centred at 228, its middle. Blanks inside a line shift the text after them and so count; blanks
// at the end leave no ink.
TEST(Layout, HotkeyScreenTextsInsideTheirPanel) {
    for (const char* line : {"[  t  ] =    Kalendertag  ", "[ + - ] =    vor / zurück", "[  a  ] =  Zeitraum, Alter",
                             "[  o  ] =      Ortsliste", "[  *  ] =    Standortwahl", "[1 2 3] =  Dämmerungsstufen",
                             "[  d  ] =  Tabellen, Druck", "[ esc ] =   Ende / zurück"}) {
        expectInside({line, 5, L, 127, 107, 350});
    }
    expectInside({"Sonne, Mond, Sterne", 6, C, 228, 107, 350});
    expectInside({"www.zyklora-uhr.example", 6, C, 228, 107, 350});
    expectInside({"Zeiten-Sterne-Mensch-Wetter", 5, C, 233, 107, 350});
    // One line made of two texts, each centred on its own x, so a longer wording would spread both
    // ways and could meet the other part.
    expectLeftOf({"Programmwechsel mit ", 5, C, 198, 0, 0}, {"=>[i]=>[v]", 5, C, 311, 0, 0});
    expectInside({"=>[i]=>[v]", 5, C, 311, 107, 350});
}

// The two greeting lines have the full width of 640 columns. The waiting text shares its line with
// the seconds figure, which for a centre at 400 stands at 416, so it has to end before "59"
// begins.
TEST(Layout, GreetingLinesOnTheScreenAndClearOfTheSeconds) {
    expectInside({"GUTEN  MORGEN !", 6, C, 320, 0, 639});
    expectInside({"Zyklora-Uhr  von den Zyklora-Uhr-Entwicklern", 6, C, 320, 0, 639});
    // The seconds figure is centred at centre x + 16.
    expectLeftOf({"Nach 60 Sekunden geht es weiter:", 6, C, 175, 0, 0}, {"59", 5, C, 416, 0, 0});
}

}  // namespace
