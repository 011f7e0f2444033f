// The screen as a framebuffer of palette indices 0..15 with its drawing state and primitives.
// Conventions: x grows right, y grows down; angles in degrees counterclockwise (as seen on the
// screen); rectangles and spans are inclusive. Pure C++: the backends only present its pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class FillPattern : uint8_t { Empty, Solid, CloseDot, WideDot };
enum class TextDir : uint8_t { Horizontal, Vertical };

constexpr int FONT_BITMAP = 0, FONT_STROKED = 2;
constexpr int JUSTIFY_LEFT = 0, JUSTIFY_CENTRE = 1, JUSTIFY_RIGHT = 2;  // horizontal
constexpr int JUSTIFY_BOTTOM = 0, JUSTIFY_TOP = 2;                       // vertical (1 = centre)

constexpr int SCREEN_WIDTH = 640, SCREEN_HEIGHT = 480, TEXT_MODE_HEIGHT = 400;
constexpr int NORMAL_WIDTH = 1, THICK_WIDTH = 3;
constexpr int COLOUR_COUNT = 16;

struct Rgb {
    uint8_t r, g, b;
};

// The standard 16-colour palette, indexed by colour number.
constexpr std::array<Rgb, COLOUR_COUNT> PALETTE_RGB{{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

struct Rect {
    int left, top, right, bottom;  // inclusive
};

// Centre, start point and end point of the last arc drawn.
struct ArcCoords {
    int x, y, xStart, yStart, xEnd, yEnd;
};

struct Point {
    int x, y;
};

// The point at an angle (degrees counterclockwise, any integer) and radius from a centre:
// (cx + r cos a, cy - r sin a), each coordinate truncated toward zero (see truncateCoordinate in
// angles.h). This is the start and end point that arc() reports, and the dials' point on the dial.
Point arcPoint(int cx, int cy, int angleDeg, int r);

// Drawing state defaults: colour 15, solid fill in 15, normal lines, font 0 size 1 horizontal,
// justification left/top.
// - Fills are aligned to the screen; a pattern paints its gaps in colour 0. Close dot: a dot on
//   every second column of every second row; wide dot: every eighth column of every second row,
//   shifted by four columns on alternate dotted rows.
// - Thick lines are three thin lines side by side; thick circles and arcs use a 3x3 pen.
// - Arcs run counterclockwise from start to end, both taken modulo 360; equal ends that differ
//   as numbers (0 and 360) make a full circle, the same number nothing but lastArc().
// - Text: horizontal justification 0/1/2 puts the text's start, middle or end on x; vertical
//   0/1/2 puts the baseline (font 0: the cell's bottom row), the middle of the capitals or their
//   top on y. Vertical text reads upward, turned a quarter counterclockwise; then the horizontal
//   justification places its cap side (left) to baseline (right) span on x, the vertical one its
//   start (bottom) to end (top) on y. Fonts other than FONT_BITMAP draw the stroked font.
class Surface {
public:
    explicit Surface(int width = SCREEN_WIDTH, int height = SCREEN_HEIGHT);
    void resize(int width, int height);  // clears
    int width() const { return width_; }
    int height() const { return height_; }
    int maxX() const { return width_ - 1; }
    int maxY() const { return height_ - 1; }
    uint8_t pixel(int x, int y) const;  // 0 outside
    const uint8_t* data() const { return pixels_.data(); }

    void putPixel(int x, int y, int colour);
    void setColour(int c);
    int colour() const { return colour_; }
    void setFillStyle(FillPattern p, int colour);
    FillPattern fillPattern() const { return fillPattern_; }
    int fillColour() const { return fillColour_; }
    void setLineThickness(int t);  // NORMAL_WIDTH or THICK_WIDTH; solid lines only
    int lineThickness() const { return thickness_; }
    void setTextStyle(int font, TextDir dir, int size);
    int textFont() const { return font_; }
    TextDir textDir() const { return dir_; }
    int textSize() const { return size_; }
    void setTextJustify(int horizontal, int vertical);

    void clear();                         // whole surface colour 0
    void bar(int l, int t, int r, int b);  // filled with the fill style, no outline
    void bar3d(int l, int t, int r, int b, int depth, bool top);  // filled front, outline + depth in the colour
    void rectangle(int l, int t, int r, int b);
    void line(int x1, int y1, int x2, int y2);
    void circle(int x, int y, int r);
    // The circles of every radius from firstRadius to lastRadius: the same pixels and changed
    // area as circle() radius by radius, from the circles arcs() keeps.
    void circles(int x, int y, int firstRadius, int lastRadius);
    void arc(int x, int y, int startDeg, int endDeg, int r);  // counterclockwise; records lastArc()
    // The arcs of every radius from firstRadius to lastRadius (either way round): the same
    // pixels, changed area and lastArc() as arc() radius by radius, from each radius's circle
    // kept in the order of its directions, so that an arc visits only its own points.
    void arcs(int x, int y, int startDeg, int endDeg, int firstRadius, int lastRadius);
    ArcCoords lastArc() const { return lastArc_; }
    void fillEllipse(int x, int y, int rx, int ry);  // outline in the colour, inside in the fill style
    void pieSlice(int x, int y, int startDeg, int endDeg, int r);
    void floodFill(int x, int y, int borderColour);  // with the fill style, up to the border colour
    void text(int x, int y, std::string_view utf8);  // font, size, direction, justification of the state
    int textWidth(std::string_view utf8) const;
    int textHeight(std::string_view utf8) const;

    // Moves the pixels of an area (inclusive) up by a number of rows; the rows that open at
    // its bottom take the colour. The console scrolls its window with it.
    void scrollUp(const Rect& area, int rows, int colour);
    // Sets a run of pixels from (x, y) rightward to the given colours, each 0..15 (clipped): the
    // console writes its cells a pixel row at a time.
    void putRow(int x, int y, const uint8_t* colours, int count);

    Rect takeDirty();  // union of what changed since the last takeDirty; empty: right < left
    bool hasDirty() const { return dirty_.right >= dirty_.left; }
    // The same union since the last markWritten, apart from the presents' takeDirty: a painter
    // that keeps a copy of its area learns from it whether anything else drew there meanwhile
    // (one such painter per surface: the Times dial's seconds disc). The whole surface before
    // the first mark; only a marked surface pays for keeping it.
    void markWritten();
    Rect writtenSinceMark() const;

private:
    void touch(int l, int t, int r, int b);
    void addDirty(int l, int t, int r, int b);  // inside the surface
    uint8_t* row(int y);
    void paintSpan(int xl, int xr, int y);  // with the fill style, clipped already
    void plot(int x, int y, int colour);  // clipped
    void penDot(int x, int y);            // a point of the current pen (1 or 3x3 px)
    void fillSpan(int xl, int xr, int y);  // with the fill style
    void thinLine(int x1, int y1, int x2, int y2);
    void curve(int cx, int cy, int rx, int ry, int startDeg, int sweepDeg);  // with the pen
    void ringArc(int cx, int cy, int r, int startDeg, int sweepDeg);         // with the pen
    void filledShape(int cx, int cy, int rx, int ry, int startDeg, int sweepDeg);
    void strokedText(int x, int y, const std::string& cp437);
    void bitmapText(int x, int y, const std::string& cp437);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    int colour_ = 15;
    FillPattern fillPattern_ = FillPattern::Solid;
    int fillColour_ = 15;
    int thickness_ = NORMAL_WIDTH;
    int font_ = FONT_BITMAP;
    TextDir dir_ = TextDir::Horizontal;
    int size_ = 1;
    int justH_ = JUSTIFY_LEFT, justV_ = JUSTIFY_TOP;
    ArcCoords lastArc_{};
    Rect dirty_{0, 0, -1, -1};
    Rect written_{0, 0, -1, -1};
    bool markedWrites_ = false;
    // floodFill's map (all 0 between fills) and work lists, kept so that the seconds' fill
    // each second allocates nothing.
    std::vector<uint8_t> floodVisited_;
    struct FloodSpan {
        int xl, xr, y;
    };
    std::vector<FloodSpan> floodFilled_;
    std::vector<Point> floodStack_;
};

}  // namespace plat
