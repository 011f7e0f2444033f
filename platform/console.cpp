// The text console over the surface. Cells hold a CP437 character and its colours; writing a
// cell paints all its 8x16 pixels (glyph in the text colour, the rest in the background).
// Writing into the window's last column moves the cursor to the next line at once, scrolling
// the window when it is at its bottom.
#include "platform/console.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"

namespace plat {

namespace {

constexpr int TAB_STOP = 8;
constexpr uint8_t BLANK = ' ';
constexpr int COLOUR_MASK = COLOUR_COUNT - 1;

// For each glyph row (bit 7 the leftmost pixel), eight bytes as they lie in memory: 0xFF for an
// ink pixel, 0 for the background.
static_assert(CELL_WIDTH == 8, "a glyph row is one byte, eight pixels");
constexpr uint64_t EVERY_BYTE = 0x0101010101010101ULL;
constexpr std::array<uint64_t, 256> INK_MASKS = [] {
    std::array<uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < masks.size(); ++bits) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            if (!(bits & (0x80u >> x))) continue;
            const int byte = std::endian::native == std::endian::little ? x : CELL_WIDTH - 1 - x;
            masks[bits] |= 0xFFULL << (8 * byte);
        }
    }
    return masks;
}();

bool printable(int key) {
    return (key >= ' ' && key < 127) || (key >= 128 && key <= 255);
}

}  // namespace

Console::Console(Surface& s, Keyboard& k) : surface_(s), keys_(k) {
    resetForSurface();
}

void Console::resetForSurface() {
    cols_ = std::max(surface_.width() / CELL_WIDTH, 1);
    rows_ = std::max(surface_.height() / CELL_HEIGHT, 1);
    cells_.assign(static_cast<size_t>(cols_ * rows_), Cell{BLANK, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
    winLeft_ = 0;
    winTop_ = 0;
    winRight_ = cols_ - 1;
    winBottom_ = rows_ - 1;
    curX_ = 0;
    curY_ = 0;
}

void Console::window(int left, int top, int right, int bottom) {
    if (left < 1 || top < 1 || right > cols_ || bottom > rows_ || left > right || top > bottom) return;
    winLeft_ = left - 1;
    winTop_ = top - 1;
    winRight_ = right - 1;
    winBottom_ = bottom - 1;
    curX_ = 0;
    curY_ = 0;
}

void Console::gotoXY(int col, int row) {
    if (col < 1 || row < 1 || col > windowWidth() || row > windowHeight()) return;
    curX_ = col - 1;
    curY_ = row - 1;
}

void Console::textColour(int c) {
    fg_ = c & COLOUR_MASK;
}

void Console::textBackground(int c) {
    bg_ = c & COLOUR_MASK;
}

uint8_t Console::cellChar(int col, int row) const {
    return cell(col - 1, row - 1).ch;
}

int Console::cellColour(int col, int row) const {
    return cell(col - 1, row - 1).fg;
}

int Console::cellBackground(int col, int row) const {
    return cell(col - 1, row - 1).bg;
}

// The cells col0..col1 of a screen row: each glyph row's bits give the text colour, the others
// the background, eight pixels at once through the row's ink mask; then the pixel rows.
void Console::drawCells(int col0, int col1, int row) {
    const int count = (col1 - col0 + 1) * CELL_WIDTH;
    const auto rowBytes = static_cast<size_t>(count);
    rowPixels_.resize(rowBytes * CELL_HEIGHT);
    for (int col = col0; col <= col1; ++col) {
        const Cell& c = cell(col, row);
        const auto& glyph = bitmap8x16(c.ch);
        const uint64_t fg = c.fg * EVERY_BYTE, bg = c.bg * EVERY_BYTE;
        uint8_t* out = rowPixels_.data() + static_cast<size_t>((col - col0) * CELL_WIDTH);
        for (size_t y = 0; y < CELL_HEIGHT; ++y, out += rowBytes) {
            const uint64_t ink = INK_MASKS[glyph[y]];
            const uint64_t pixels = (ink & fg) | (~ink & bg);
            std::memcpy(out, &pixels, CELL_WIDTH);
        }
    }
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        surface_.putRow(col0 * CELL_WIDTH, row * CELL_HEIGHT + y, &rowPixels_[static_cast<size_t>(y) * rowBytes], count);
    }
}

void Console::clear() {
    for (int row = winTop_; row <= winBottom_; ++row) {
        for (int col = winLeft_; col <= winRight_; ++col) {
            cell(col, row) = Cell{BLANK, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
        }
        drawCells(winLeft_, winRight_, row);
    }
    curX_ = 0;
    curY_ = 0;
}

void Console::scrollUp() {
    for (int row = winTop_; row < winBottom_; ++row) {
        for (int col = winLeft_; col <= winRight_; ++col) cell(col, row) = cell(col, row + 1);
    }
    for (int col = winLeft_; col <= winRight_; ++col) {
        cell(col, winBottom_) = Cell{BLANK, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    }
    // The pixels move with the cells, so graphics inside the window scroll along.
    surface_.scrollUp({winLeft_ * CELL_WIDTH, winTop_ * CELL_HEIGHT, (winRight_ + 1) * CELL_WIDTH - 1,
                       (winBottom_ + 1) * CELL_HEIGHT - 1},
                      CELL_HEIGHT, bg_);
}

void Console::newLine() {
    curX_ = 0;
    if (curY_ + 1 < windowHeight()) {
        ++curY_;
    } else {
        scrollUp();
    }
}

void Console::writeAtCursor(uint8_t ch, bool keepColours) {
    const int col = winLeft_ + curX_, row = winTop_ + curY_;
    Cell& c = cell(col, row);
    c.ch = ch;
    if (!keepColours) {
        c.fg = static_cast<uint8_t>(fg_);
        c.bg = static_cast<uint8_t>(bg_);
    }
    drawCells(col, col, row);
}

void Console::putCell(uint8_t ch, bool keepColours) {
    writeAtCursor(ch, keepColours);
    if (curX_ + 1 < windowWidth()) {
        ++curX_;
    } else {
        newLine();
    }
}

void Console::output(std::string_view cp437Text, bool keepColours) {
    for (const char byte : cp437Text) {
        const auto ch = static_cast<uint8_t>(byte);
        switch (ch) {
        case '\n': newLine(); break;
        case '\r': curX_ = 0; break;
        case '\a': break;
        case '\b': curX_ = std::max(curX_ - 1, 0); break;
        case '\t': {
            const int next = (curX_ / TAB_STOP + 1) * TAB_STOP;
            if (next < windowWidth()) {
                curX_ = next;
            } else {
                newLine();
            }
            break;
        }
        default: putCell(ch, keepColours); break;
        }
    }
}

void Console::print(std::string_view utf8) {
    output(cp437::fromUtf8(utf8), false);
}

void Console::printPlain(std::string_view utf8) {
    output(cp437::fromUtf8(utf8), true);
}

void Console::printWrapped(std::string_view utf8, int indent) {
    const std::string text = cp437::fromUtf8(utf8);
    const std::string_view rest(text);
    const std::string indentBlanks(static_cast<size_t>(std::clamp(indent, 0, windowWidth() - 1)), ' ');
    // The row just ended inside the text, not at a '\n': its blanks are dropped, the indent put.
    bool broke = false;
    auto breakRow = [&] {
        if (curX_ > 0) newLine();
        output(indentBlanks, false);
        broke = true;
    };
    for (size_t i = 0; i < rest.size();) {
        if (rest[i] == '\n') {
            if (broke) {
                curX_ = 0;  // the row begun by the break is the new line
            } else {
                newLine();
            }
            broke = false;
            ++i;
            continue;
        }
        const size_t wordStart = std::min(rest.find_first_not_of(' ', i), rest.size());
        const size_t wordEnd = std::min(rest.find_first_of(" \n", wordStart), rest.size());
        const int blanks = static_cast<int>(wordStart - i);
        const int word = static_cast<int>(wordEnd - wordStart);
        if (!broke && curX_ > 0 && word > 0 && curX_ + blanks + word > windowWidth()) breakRow();
        if (!broke) output(rest.substr(i, wordStart - i), false);
        output(rest.substr(wordStart, wordEnd - wordStart), false);
        broke = false;
        if (word > 0 && curX_ == 0) breakRow();  // the word filled the row up to its edge
        i = wordEnd;
    }
}

std::string Console::readLine(size_t maxChars) { return *lineInput(maxChars, false); }

std::optional<std::string> Console::readLineOrEsc(size_t maxChars) { return lineInput(maxChars, true); }

std::optional<std::string> Console::lineInput(size_t maxChars, bool escapable) {
    std::string typed;  // CP437
    for (;;) {
        const int key = keys_.readKey();
        if (key == KEY_ENTER) {
            newLine();
            return cp437::toUtf8(typed);
        }
        if (key == KEY_ESC && escapable) {
            newLine();
            return std::nullopt;
        }
        if (key == KEY_EXTENDED) {
            keys_.readKey();  // the scan code: arrows and function keys do not edit the line
        } else if (key == KEY_BACKSPACE) {
            if (typed.empty()) continue;
            typed.pop_back();
            if (curX_ > 0) {
                --curX_;
            } else if (curY_ > 0) {
                --curY_;
                curX_ = windowWidth() - 1;
            }
            writeAtCursor(BLANK, false);
        } else if (printable(key) && typed.size() < maxChars) {
            typed += static_cast<char>(key);
            putCell(static_cast<uint8_t>(key), false);
        }
    }
}

int Console::getKey() {
    return keys_.readKey();
}

int Console::getWholeKey() {
    const int key = keys_.readKey();
    if (key == KEY_EXTENDED) keys_.readKey();
    return key;
}

int Console::getKeyEcho() {
    const int key = keys_.readKey();
    if (printable(key)) putCell(static_cast<uint8_t>(key), false);
    return key;
}

bool Console::keyWaiting() {
    return keys_.keyWaiting();
}

}  // namespace plat
