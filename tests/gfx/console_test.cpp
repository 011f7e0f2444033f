// The console over the surface: cells and their pixels, colours kept by plain output, control
// characters, windows and scrolling, line input with Backspace and its limit, key input.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/surface.h"

using plat::Console;
using plat::Surface;

namespace {

// Plays a fixed key stream; running out of keys is a test failure (and ends any line).
class ScriptedKeys : public plat::Keyboard {
public:
    explicit ScriptedKeys(std::deque<int> keys = {}) : keys_(std::move(keys)) {}
    void type(const std::string& utf8) {
        for (char c : plat::cp437::fromUtf8(utf8)) keys_.push_back(static_cast<uint8_t>(c));
    }
    void press(int key) { keys_.push_back(key); }
    bool keyWaiting() override { return !keys_.empty(); }
    int readKey() override {
        if (keys_.empty()) {
            ADD_FAILURE() << "read past the scripted keys";
            return plat::KEY_ENTER;
        }
        const int k = keys_.front();
        keys_.pop_front();
        return k;
    }
    size_t left() const { return keys_.size(); }

private:
    std::deque<int> keys_;
};

// The text of a row of cells, trailing blanks removed, as UTF-8.
std::string rowText(const Console& c, int row) {
    std::string cp;
    for (int col = 1; col <= c.columns(); ++col) cp += static_cast<char>(c.cellChar(col, row));
    cp.erase(cp.find_last_not_of(' ') + 1);
    return plat::cp437::toUtf8(cp);
}

// The cell's pixels are its glyph in the text colour on the background colour.
void expectCellPixels(const Surface& s, const Console& c, int col, int row) {
    const auto& glyph = plat::bitmap8x16(c.cellChar(col, row));
    for (int y = 0; y < plat::CELL_HEIGHT; ++y) {
        for (int x = 0; x < plat::CELL_WIDTH; ++x) {
            const bool ink = glyph[static_cast<size_t>(y)] & (0x80 >> x);
            ASSERT_EQ(s.pixel((col - 1) * plat::CELL_WIDTH + x, (row - 1) * plat::CELL_HEIGHT + y),
                      ink ? c.cellColour(col, row) : c.cellBackground(col, row))
                << "cell " << col << "," << row;
        }
    }
}

TEST(Console, GridFollowsTheSurface) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    EXPECT_EQ(c.columns(), 80);
    EXPECT_EQ(c.rows(), 30);
    s.resize(640, 400);
    c.resetForSurface();
    EXPECT_EQ(c.columns(), 80);
    EXPECT_EQ(c.rows(), 25);
    c.gotoXY(80, 25);
    EXPECT_EQ(c.whereX(), 80);
    EXPECT_EQ(c.whereY(), 25);
}

TEST(Console, WritingACellPaintsItOverTheGraphics) {
    Surface s;
    s.setFillStyle(plat::FillPattern::Solid, 4);
    s.bar(0, 0, 100, 100);
    ScriptedKeys k;
    Console c(s, k);
    c.textColour(14);
    c.textBackground(1);
    c.gotoXY(2, 3);
    c.print("Ä=");
    EXPECT_EQ(rowText(c, 3), " Ä=");
    expectCellPixels(s, c, 2, 3);
    expectCellPixels(s, c, 3, 3);
    EXPECT_EQ(s.pixel(0, 40), 4);  // the cell before was not written
    EXPECT_EQ(c.whereX(), 4);
}

TEST(Console, PlainOutputKeepsTheColoursOfTheCells) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.textColour(14);
    c.textBackground(1);
    c.print("AB");
    c.gotoXY(1, 1);
    c.textColour(2);
    c.textBackground(0);
    c.printPlain("XYZ");
    EXPECT_EQ(rowText(c, 1), "XYZ");
    EXPECT_EQ(c.cellColour(1, 1), 14);
    EXPECT_EQ(c.cellBackground(2, 1), 1);
    EXPECT_EQ(c.cellColour(3, 1), 7);  // a cell never written keeps the default colours
    for (int col = 1; col <= 3; ++col) expectCellPixels(s, c, col, 1);
    c.gotoXY(1, 2);
    c.print("Q");
    EXPECT_EQ(c.cellColour(1, 2), 2);
}

// Random windows, colours and texts over random graphics, in both screen modes: every cell of
// the window shows its glyph and colours (the plain per-pixel form of a cell), and every pixel
// outside the window keeps its graphics.
TEST(Console, CellsAndClearsOverGraphicsPixelByPixel) {
    std::mt19937 rng(25);
    std::uniform_int_distribution<int> colour(0, 15), byte(1, 255), length(0, 200), coin(0, 1);
    for (int trial = 0; trial < 40; ++trial) {
        Surface s(640, trial % 2 ? 400 : 480);
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) s.putPixel(x, y, colour(rng));
        const Surface graphics = s;
        ScriptedKeys k;
        Console c(s, k);
        std::uniform_int_distribution<int> col(1, c.columns()), row(1, c.rows());
        int l = col(rng), r = col(rng), t = row(rng), b = row(rng);
        if (l > r) std::swap(l, r);
        if (t > b) std::swap(t, b);
        c.window(l, t, r, b);
        c.textColour(colour(rng));
        c.textBackground(colour(rng));
        c.clear();
        for (int part = 0; part < 4; ++part) {
            std::string text;
            for (int i = length(rng); i > 0; --i) text += plat::cp437::toUtf8(std::string(1, static_cast<char>(byte(rng))));
            c.textColour(colour(rng));
            c.textBackground(colour(rng));
            if (coin(rng)) c.print(text); else c.printPlain(text);
        }
        for (int row = t; row <= b; ++row)
            for (int col = l; col <= r; ++col) expectCellPixels(s, c, col, row);
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                const int cellCol = x / plat::CELL_WIDTH + 1, cellRow = y / plat::CELL_HEIGHT + 1;
                if (cellCol >= l && cellCol <= r && cellRow >= t && cellRow <= b) continue;
                ASSERT_EQ(s.pixel(x, y), graphics.pixel(x, y)) << "trial " << trial << " at " << x << "," << y;
            }
        }
        if (HasFailure()) return;
    }
}

TEST(Console, NewLineTabAndCarriageReturn) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.print("ab\tc\td\n\tEingabe\rX");
    EXPECT_EQ(rowText(c, 1), "ab      c       d");
    EXPECT_EQ(rowText(c, 2), "X       Eingabe");
    EXPECT_EQ(c.whereX(), 2);
    EXPECT_EQ(c.whereY(), 2);
    c.gotoXY(5, 3);
    c.print("\nz");
    EXPECT_EQ(rowText(c, 4), "z");  // a new line starts at column 1
}

TEST(Console, WindowCursorWrapAndScroll) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.gotoXY(1, 5);
    c.print("Z");
    c.window(11, 2, 20, 4);
    EXPECT_EQ(c.whereX(), 1);
    EXPECT_EQ(c.whereY(), 1);
    c.print("0123456789abc");  // ten columns: wraps into the second row
    EXPECT_EQ(rowText(c, 2), "          0123456789");
    EXPECT_EQ(rowText(c, 3), "          abc");
    c.print("\n2\n3");  // the third line scrolls the window
    EXPECT_EQ(rowText(c, 2), "          abc");
    EXPECT_EQ(rowText(c, 3), "          2");
    EXPECT_EQ(rowText(c, 4), "          3");
    EXPECT_EQ(rowText(c, 5), "Z");
    EXPECT_EQ(c.whereY(), 3);
    for (int row = 2; row <= 4; ++row) {
        for (int col = 11; col <= 12; ++col) expectCellPixels(s, c, col, row);
    }
    c.gotoXY(11, 1);  // outside the window: ignored
    EXPECT_EQ(c.whereX(), 2);
    c.clear();
    EXPECT_EQ(rowText(c, 3), "");
    EXPECT_EQ(rowText(c, 5), "Z");
}

// Messages break at blanks: a word that would cross the window's edge begins the next row, the
// blank before it is dropped; line ends and the blanks that start a line are kept; a word longer
// than a row is broken where the row ends.
TEST(Console, WrappedOutputBreaksAtBlanks) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.print("\n");
    c.printWrapped(" Die Datei ziru.dat kann nicht geschrieben werden: der Datenträger ist schreibgeschützt."
                   "\n   Weiter");
    EXPECT_EQ(rowText(c, 2), " Die Datei ziru.dat kann nicht geschrieben werden: der Datenträger ist");
    EXPECT_EQ(rowText(c, 3), "schreibgeschützt.");
    EXPECT_EQ(rowText(c, 4), "   Weiter");

    c.window(11, 10, 20, 14);
    c.printWrapped("ab cdef ghij 0123456789abc xy");  // ten columns
    EXPECT_EQ(rowText(c, 10), "          ab cdef");
    EXPECT_EQ(rowText(c, 11), "          ghij");
    EXPECT_EQ(rowText(c, 12), "          0123456789");
    EXPECT_EQ(rowText(c, 13), "          abc xy");
    c.clear();
    c.printWrapped("0123456789 next\n0123456789\nlast");  // words that end at the edge: no empty rows
    EXPECT_EQ(rowText(c, 10), "          0123456789");
    EXPECT_EQ(rowText(c, 11), "          next");
    EXPECT_EQ(rowText(c, 12), "          0123456789");
    EXPECT_EQ(rowText(c, 13), "          last");
    c.clear();
    c.printWrapped("  ab cdef ghijkl\n  m", 2);  // rows begun by a break are indented
    EXPECT_EQ(rowText(c, 10), "            ab cdef");
    EXPECT_EQ(rowText(c, 11), "            ghijkl");
    EXPECT_EQ(rowText(c, 12), "            m");
}

TEST(Console, ReadLineEditsWithBackspaceAndEndsWithEnter) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.print("Datum: ");
    k.press(plat::KEY_BACKSPACE);  // nothing typed yet: the prompt stays
    k.type("24.13");
    k.press(plat::KEY_BACKSPACE);
    k.press(plat::KEY_BACKSPACE);
    k.type("12.-44");
    k.press(plat::KEY_ENTER);
    k.type("x");
    EXPECT_EQ(c.readLine(30), "24.12.-44");
    EXPECT_EQ(rowText(c, 1), "Datum: 24.12.-44");
    EXPECT_EQ(c.whereX(), 1);
    EXPECT_EQ(c.whereY(), 2);
    EXPECT_EQ(k.left(), 1u);
}

TEST(Console, ReadLineAcceptsAtMostItsLimitAndNoControlKeys) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    k.type("Kö");
    k.press(plat::KEY_EXTENDED);
    k.press(plat::SCAN_UP);  // 72 would be 'H' if taken as a character
    k.press(plat::KEY_ESC);
    k.press(plat::KEY_TAB);
    k.type("ln a:b,c 12345");
    k.press(plat::KEY_ENTER);
    EXPECT_EQ(c.readLine(8), "Köln a:b");
    EXPECT_EQ(rowText(c, 1), "Köln a:b");
    k.press(plat::KEY_ENTER);
    EXPECT_EQ(c.readLine(8), "");
    k.type("abc");
    k.press(plat::KEY_BACKSPACE);
    k.type("d");
    k.press(plat::KEY_ENTER);
    EXPECT_EQ(c.readLine(0), "");
}

// Backspace over a wrap goes back to the end of the line before.
TEST(Console, BackspaceAcrossTheWindowEdge) {
    Surface s;
    ScriptedKeys k;
    Console c(s, k);
    c.window(1, 1, 4, 3);
    k.type("abcde");
    k.press(plat::KEY_BACKSPACE);
    k.press(plat::KEY_BACKSPACE);
    k.type("X");
    k.press(plat::KEY_ENTER);
    EXPECT_EQ(c.readLine(10), "abcX");
    EXPECT_EQ(rowText(c, 1), "abcX");
    EXPECT_EQ(rowText(c, 2), "");
}

TEST(Console, KeysWithAndWithoutEcho) {
    Surface s;
    ScriptedKeys k({'j', 'n', plat::KEY_ENTER, plat::KEY_EXTENDED, plat::SCAN_F1});
    Console c(s, k);
    EXPECT_TRUE(c.keyWaiting());
    EXPECT_EQ(c.getKeyEcho(), 'j');
    EXPECT_EQ(c.getKey(), 'n');
    EXPECT_EQ(c.getKeyEcho(), plat::KEY_ENTER);
    EXPECT_EQ(c.getKeyEcho(), plat::KEY_EXTENDED);
    EXPECT_EQ(c.getKey(), plat::SCAN_F1);
    EXPECT_FALSE(c.keyWaiting());
    EXPECT_EQ(rowText(c, 1), "j");
    EXPECT_EQ(c.whereX(), 2);
}

}  // namespace
