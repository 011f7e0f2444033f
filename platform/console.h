// The text console: 8x16-pixel cells drawn onto the surface (80x30 over 640x480, 80x25 over
// 640x400), with a window, a cursor, colours remembered per cell, and line and key input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace plat {

class Keyboard;

constexpr int CELL_WIDTH = 8, CELL_HEIGHT = 16;

class Console {
public:
    Console(Surface& s, Keyboard& k);
    void resetForSurface();  // after Surface::resize: grid, window = whole screen, cursor 1,1
    int columns() const { return cols_; }
    int rows() const { return rows_; }

    // 1-based screen cells, inclusive; the cursor goes to 1,1. An invalid window is ignored.
    void window(int left, int top, int right, int bottom);
    void gotoXY(int col, int row);  // relative to the window, 1-based; outside it is ignored
    int whereX() const { return curX_ + 1; }
    int whereY() const { return curY_ + 1; }
    void textColour(int c);
    void textBackground(int c);
    int textColourValue() const { return fg_; }
    int textBackgroundValue() const { return bg_; }

    void clear();                       // the window in the background colour; cursor 1,1
    void print(std::string_view utf8);  // current colours; \n, \t (next multiple of 8), \r; scrolls in the window
    void printPlain(std::string_view utf8);  // like print but keeps the colours already in each cell
    // Like print, for messages: a word that would cross the window's right edge begins the next
    // row after `indent` blanks (the blanks before it are dropped); a word longer than a row is
    // broken at the edge.
    void printWrapped(std::string_view utf8, int indent = 0);
    // Echo, Backspace edits, Enter ends (and moves to the next line); accepts at most maxChars
    // printable characters, ignores control and extended keys. Returns UTF-8.
    std::string readLine(size_t maxChars);
    // The same, but Esc ends the input without a line (nullopt).
    std::optional<std::string> readLineOrEsc(size_t maxChars);
    int getKey();                            // one key, no echo
    int getWholeKey();                       // one key press, no echo: an extended key's scan code is
                                             // read with it (the 0 is returned), so it cannot reach the next input
    int getKeyEcho();                        // one key, echoed if printable
    bool keyWaiting();
    Keyboard& keyboard() { return keys_; }

    // What a cell holds (screen cells, 1-based): its CP437 character and colours.
    uint8_t cellChar(int col, int row) const;
    int cellColour(int col, int row) const;
    int cellBackground(int col, int row) const;

private:
    std::optional<std::string> lineInput(size_t maxChars, bool escapable);
    struct Cell {
        uint8_t ch = ' ';
        uint8_t fg = DEFAULT_FOREGROUND;
        uint8_t bg = DEFAULT_BACKGROUND;
    };
    static constexpr uint8_t DEFAULT_FOREGROUND = 7, DEFAULT_BACKGROUND = 0;

    int windowWidth() const { return winRight_ - winLeft_ + 1; }
    int windowHeight() const { return winBottom_ - winTop_ + 1; }
    void output(std::string_view cp437Text, bool keepColours);
    void writeAtCursor(uint8_t ch, bool keepColours);
    void putCell(uint8_t ch, bool keepColours);  // at the cursor, which then moves on
    void newLine();
    void scrollUp();
    void drawCells(int col0, int col1, int row);  // 0-based screen cells of one row
    Cell& cell(int col, int row) { return cells_[static_cast<size_t>(row * cols_ + col)]; }
    const Cell& cell(int col, int row) const { return cells_[static_cast<size_t>(row * cols_ + col)]; }

    Surface& surface_;
    Keyboard& keys_;
    int cols_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
    int winLeft_ = 0, winTop_ = 0, winRight_ = 0, winBottom_ = 0;  // 0-based screen cells
    int curX_ = 0, curY_ = 0;                                      // 0-based, relative to the window
    int fg_ = DEFAULT_FOREGROUND, bg_ = DEFAULT_BACKGROUND;
    std::vector<uint8_t> rowPixels_;  // the pixel rows of drawCells
};

}  // namespace plat
