// The fonts and text output: every character the programs show has ink, the stroked sizes
// grow, digits have the widths the dial layouts expect, justification and vertical text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/ink.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/surface.h"

using plat::Surface;
using plat::TextDir;

namespace {

// Characters of the programs' texts beyond letters and digits.
const std::vector<std::string> SPECIAL_CHARACTERS{"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "°", "|", "<", ">", "[",
                                                  "]", "=", "*", "+", "-", ".", ":", "/", "(", ")", ",", "!",
                                                  "?", "'", "^", "%", "#", "_", ";", "0", "9", "A", "z"};

gfxtest::Ink inkOfText(int font, TextDir dir, int size, const std::string& text, int hj = plat::JUSTIFY_LEFT,
                       int vj = plat::JUSTIFY_BOTTOM, int x = 320, int y = 240) {
    Surface s;
    s.setColour(15);
    s.setTextStyle(font, dir, size);
    s.setTextJustify(hj, vj);
    s.text(x, y, text);
    return gfxtest::inkOf(s);
}

TEST(Fonts, EveryCharacterOfTheTextsHasInk) {
    for (const std::string& ch : SPECIAL_CHARACTERS) {
        for (int size : {4, 5, 6, 9}) {
            EXPECT_GT(inkOfText(plat::FONT_STROKED, TextDir::Horizontal, size, ch).count, 1) << ch << " size " << size;
        }
        EXPECT_GT(inkOfText(plat::FONT_BITMAP, TextDir::Horizontal, 1, ch).count, 1) << ch;
        const auto code = static_cast<uint8_t>(plat::cp437::fromUtf8(ch).at(0));
        int consoleInk = 0;
        for (uint8_t row : plat::bitmap8x16(code)) consoleInk += __builtin_popcount(row);
        EXPECT_GT(consoleInk, 1) << ch;
    }
}

// The stroked umlauts are their base letter with two dots above it. The 8x8 font draws its own
// (its capitals shrink to make room), so there the dots are two ink runs in the top row.
TEST(Fonts, UmlautsAreTheBaseLetterWithDots) {
    const std::vector<std::pair<std::string, std::string>> pairs{{"ä", "a"}, {"ö", "o"}, {"ü", "u"},
                                                                 {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}};
    for (const auto& [umlaut, base] : pairs) {
        const gfxtest::Ink u = inkOfText(plat::FONT_STROKED, TextDir::Horizontal, 6, umlaut);
        const gfxtest::Ink b = inkOfText(plat::FONT_STROKED, TextDir::Horizontal, 6, base);
        EXPECT_GT(u.count, b.count) << umlaut;
        EXPECT_LT(u.top, b.top) << umlaut;
        EXPECT_EQ(u.bottom, b.bottom) << umlaut;
        EXPECT_EQ(u.left, b.left) << umlaut;

        const uint8_t top = plat::bitmap8x8(static_cast<uint8_t>(plat::cp437::fromUtf8(umlaut)[0]))[0];
        int runs = 0;
        for (int x = 0; x < 8; ++x) runs += (top & (0x80 >> x)) && (x == 0 || !(top & (0x80 >> (x - 1))));
        EXPECT_EQ(runs, 2) << umlaut;
    }
}

// All sizes on one picture (for a person to look at), each measured in its own band of rows.
TEST(Fonts, StrokedSizesGrowAndFourIsNatural) {
    const std::string sample = "0123456789 ÄMH Dämmerung Größe ß 23° |<>[]=*+-.:/()";
    Surface s;
    s.setColour(15);
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_TOP);
    int lastWidth = 0, lastHeight = 0, top = 12;
    for (int size = plat::STROKED_MIN_SIZE; size <= plat::STROKED_MAX_SIZE; ++size) {
        s.setTextStyle(plat::FONT_STROKED, TextDir::Horizontal, size);
        s.text(4, top, sample);
        const int band = s.textHeight(sample) + 10;
        int inkTop = -1, inkBottom = -1;
        for (int y = top - 7; y <= top + band - 8; ++y) {
            if (gfxtest::countColour(s, 15, 0, y, s.maxX(), y) == 0) continue;
            if (inkTop < 0) inkTop = y;
            inkBottom = y;
        }
        const int w = s.textWidth(sample), h = inkBottom - inkTop;
        EXPECT_GT(w, lastWidth) << size;
        EXPECT_GT(h, lastHeight) << size;
        lastWidth = w;
        lastHeight = h;
        top += band;
    }
    s.setTextStyle(plat::FONT_BITMAP, TextDir::Horizontal, 1);
    s.text(4, top, "Font 0: " + sample);
    s.setTextStyle(plat::FONT_STROKED, TextDir::Vertical, 6);
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_BOTTOM);
    s.text(620, 470, "Vertikal: Mond >");
    gfxtest::savePicture(s, "font_sizes");
    // Natural size: a capital about 6 px high.
    const gfxtest::Ink m = inkOfText(plat::FONT_STROKED, TextDir::Horizontal, 4, "M");
    EXPECT_GE(m.bottom - m.top + 1, 6);
    EXPECT_LE(m.bottom - m.top + 1, 8);
}

struct DigitWidth {
    int size, low, high;
};

// The dials put a leading "0" one digit width left of a number.
TEST(Fonts, DigitWidthsFitTheDialLayouts) {
    for (const DigitWidth d : {DigitWidth{5, 7, 8}, DigitWidth{6, 10, 10}, DigitWidth{7, 12, 12}, DigitWidth{9, 18, 18}}) {
        Surface s;
        s.setTextStyle(plat::FONT_STROKED, TextDir::Horizontal, d.size);
        for (char digit = '0'; digit <= '9'; ++digit) {
            const int w = s.textWidth(std::string(1, digit));
            EXPECT_GE(w, d.low) << "size " << d.size << " digit " << digit;
            EXPECT_LE(w, d.high) << "size " << d.size << " digit " << digit;
        }
    }
}

TEST(Fonts, BitmapFontScalesByWholePixels) {
    Surface s;
    s.setTextStyle(plat::FONT_BITMAP, TextDir::Horizontal, 1);
    EXPECT_EQ(s.textWidth("Zeit"), 32);
    EXPECT_EQ(s.textHeight("Zeit"), 8);
    s.setTextStyle(plat::FONT_BITMAP, TextDir::Horizontal, 3);
    EXPECT_EQ(s.textWidth("Zeit"), 96);
    const gfxtest::Ink one = inkOfText(plat::FONT_BITMAP, TextDir::Horizontal, 1, "H", 0, 2);
    const gfxtest::Ink three = inkOfText(plat::FONT_BITMAP, TextDir::Horizontal, 3, "H", 0, 2);
    EXPECT_EQ(three.count, 9 * one.count);
    EXPECT_EQ(three.right - three.left + 1, 3 * (one.right - one.left + 1));
}

struct JustifyCase {
    int font, horizontal, vertical;
};

class Justification : public ::testing::TestWithParam<JustifyCase> {};

// Horizontal 0/1/2: the text starts at, is centred on, ends at x. Vertical 0/1/2: its
// baseline (for the bitmap font the cell's bottom) is at y, it is centred on y, its top is at y.
TEST_P(Justification, TextSitsAroundThePoint) {
    const JustifyCase c = GetParam();
    const int size = c.font == plat::FONT_STROKED ? 6 : 1;
    const gfxtest::Ink ink = inkOfText(c.font, TextDir::Horizontal, size, "HEH", c.horizontal, c.vertical);
    const int bearing = 3;  // stroked glyphs keep a little space on their sides
    switch (c.horizontal) {
    case plat::JUSTIFY_LEFT: EXPECT_GE(ink.left, 320); EXPECT_LE(ink.left, 320 + bearing); break;
    case plat::JUSTIFY_CENTRE: EXPECT_NEAR((ink.left + ink.right) / 2.0, 320, 1.5); break;
    default: EXPECT_LE(ink.right, 320); EXPECT_GE(ink.right, 320 - bearing); break;
    }
    switch (c.vertical) {
    case plat::JUSTIFY_BOTTOM:  // the bitmap cell's last row is the (here empty) descender row
        EXPECT_EQ(ink.bottom, c.font == plat::FONT_STROKED ? 240 : 239);
        break;
    case plat::JUSTIFY_TOP: EXPECT_EQ(ink.top, 240); break;
    default: EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 240, 1.0); break;
    }
}

std::vector<JustifyCase> allJustifications() {
    std::vector<JustifyCase> cases;
    for (int font : {plat::FONT_STROKED, plat::FONT_BITMAP}) {
        for (int h = 0; h <= 2; ++h) {
            for (int v = 0; v <= 2; ++v) cases.push_back({font, h, v});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pairs, Justification, ::testing::ValuesIn(allJustifications()),
                         [](const ::testing::TestParamInfo<JustifyCase>& info) {
                             return "font" + std::to_string(info.param.font) + "_h" + std::to_string(info.param.horizontal) +
                                    "_v" + std::to_string(info.param.vertical);
                         });

// Vertical text is the horizontal text turned a quarter counterclockwise: it reads upward.
TEST(VerticalText, IsTheHorizontalTextTurnedCounterclockwise) {
    for (int font : {plat::FONT_STROKED, plat::FONT_BITMAP}) {
        const int size = font == plat::FONT_STROKED ? 6 : 1;
        Surface h, v;
        for (Surface* s : {&h, &v}) {
            s->setColour(11);
            s->setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
        }
        h.setTextStyle(font, TextDir::Horizontal, size);
        v.setTextStyle(font, TextDir::Vertical, size);
        h.text(320, 240, "Mond>");
        v.text(320, 240, "Mond>");
        const gfxtest::Ink hi = gfxtest::inkOf(h), vi = gfxtest::inkOf(v);
        ASSERT_EQ(hi.count, vi.count);
        EXPECT_EQ(vi.right - vi.left, hi.bottom - hi.top);
        EXPECT_EQ(vi.bottom - vi.top, hi.right - hi.left);
        // (x, y) of the horizontal text lies at (left + (y - top), bottom - (x - left)) turned.
        for (int y = hi.top; y <= hi.bottom; ++y) {
            for (int x = hi.left; x <= hi.right; ++x) {
                if (h.pixel(x, y) == 0) continue;
                ASSERT_EQ(v.pixel(vi.left + (y - hi.top), vi.bottom - (x - hi.left)), 11) << font << ": " << x << "," << y;
            }
        }
        // Centred on the point both ways.
        EXPECT_NEAR((vi.top + vi.bottom) / 2.0, 240, 1.5);
        EXPECT_NEAR((vi.left + vi.right) / 2.0, 320, 1.5);
    }
}

TEST(VerticalText, BottomJustifiedStartsAtThePointAndRisesFromIt) {
    const gfxtest::Ink ink = inkOfText(plat::FONT_STROKED, TextDir::Vertical, 4, "Mond", plat::JUSTIFY_CENTRE,
                                       plat::JUSTIFY_BOTTOM, 5, 212);
    EXPECT_LE(ink.bottom, 212);
    EXPECT_GE(ink.bottom, 210);
    EXPECT_LT(ink.top, 200);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 5, 1.5);
}

TEST(Cp437, Utf8ConversionAtTheBoundary) {
    EXPECT_EQ(plat::cp437::fromUtf8("Dämmerung 23°"), "D\x84mmerung 23\xF8");
    EXPECT_EQ(plat::cp437::toUtf8("Gr\x94\xE1" "e \x8E\x99\x9A"), "Größe ÄÖÜ");
    EXPECT_EQ(plat::cp437::fromUtf8("5 €"), "5 ?");        // no euro sign in the code page
    EXPECT_EQ(plat::cp437::fromUtf8("a\xC3"), "a?");       // cut sequence
    EXPECT_EQ(plat::cp437::fromUtf8("\xFF" "b\x80"), "?b?");  // stray bytes
    for (int code = 0; code < 256; ++code) {
        const std::string one(1, static_cast<char>(code));
        EXPECT_EQ(plat::cp437::fromUtf8(plat::cp437::toUtf8(one)), one) << code;
    }
}

}  // namespace
