// In-process tests on a headless Pc typing a key script, in a temporary working directory made
// current for the test, with the console's text and the surface's pixels read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/clock_state.h"
#include "core/module_profile.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "support/frame_run.h"
#include "support/pixels.h"
#include "support/temp_dir.h"

namespace dlgtest {

// A fresh directory, current while the object lives; removed afterwards.
class WorkingDir : public testsupport::TempDir {
public:
    WorkingDir() : TempDir("dialogs", Current::Yes) {}
};

using testsupport::countColour;
using testsupport::readBytes;
using testsupport::writeBytes;

// A headless Pc in graphics mode that types keys (ZIRU_KEYS syntax); when they are used up,
// the next wait for a key throws plat::ProgramExit.
inline std::unique_ptr<plat::Pc> headlessPc(const std::string& keys) {
    return std::make_unique<plat::Pc>(testsupport::headlessSettings(keys, "2020-12-20 12:00:00"));
}

// The console's screen as text, one line per row without trailing blanks.
inline std::string screenText(plat::Console& con) {
    std::string all;
    for (int row = 1; row <= con.rows(); ++row) {
        std::string line;
        for (int col = 1; col <= con.columns(); ++col) line += static_cast<char>(con.cellChar(col, row));
        line.erase(line.find_last_not_of(' ') + 1);
        all += plat::fromCp437(line) + "\n";
    }
    return all;
}

// Words the console broke across the right edge: a full row ending in a letter or digit whose
// next row starts with one ("schreibge|schützt"). Words longer than a row are not counted.
inline std::vector<std::string> wordsBrokenAtTheEdge(plat::Console& con) {
    auto cell = [&](int col, int row) { return static_cast<char>(con.cellChar(col, row)); };
    auto wordChar = [](char c) { return c != ' ' && c != 0; };
    std::vector<std::string> broken;
    for (int row = 1; row < con.rows(); ++row) {
        const int last = con.columns();
        if (!wordChar(cell(last, row)) || !wordChar(cell(1, row + 1))) continue;
        int from = last;
        while (from > 1 && wordChar(cell(from - 1, row))) --from;
        int to = 1;
        while (to < last && wordChar(cell(to + 1, row + 1))) ++to;
        if (from == 1 || to == last) continue;  // longer than a row
        std::string word;
        for (int c = from; c <= last; ++c) word += cell(c, row);
        word += '|';
        for (int c = 1; c <= to; ++c) word += cell(c, row + 1);
        broken.push_back(plat::fromCp437(word));
    }
    return broken;
}

// Row `row` (1-based) of screenText.
inline std::string screenRow(plat::Console& con, int row) {
    const std::string all = screenText(con);
    size_t start = 0;
    for (int r = 1; r < row; ++r) start = all.find('\n', start) + 1;
    return all.substr(start, all.find('\n', start) - start);
}

// Text as the console lays it out: every tab up to the next multiple of 8 columns, counted from
// the start of the text or of its line.
inline std::string tabs(const std::string& text) {
    std::string out;
    size_t column = 0;
    for (char c : text) {
        if (c == '\t') {
            do {
                out += ' ';
                ++column;
            } while (column % 8 != 0);
            continue;
        }
        out += c;
        column = c == '\n' ? 0 : column + 1;
    }
    return out;
}

// Whether the stroked-font text, drawn alone with the given size and justification, would put
// only pixels that have colour c on s (and at least one).
inline bool showsText(const plat::Surface& s, const std::string& text, int x, int y, int size,
                      int horizontal, int vertical, int c) {
    plat::Surface ref(s.width(), s.height());
    ref.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, size);
    ref.setTextJustify(horizontal, vertical);
    ref.setColour(15);
    ref.text(x, y, text);
    int ink = 0;
    for (int py = 0; py < s.height(); ++py) {
        for (int px = 0; px < s.width(); ++px) {
            if (ref.pixel(px, py) != 15) continue;
            ++ink;
            if (s.pixel(px, py) != c) return false;
        }
    }
    return ink > 0;
}

// A clock state as the frame leaves it for a day at a place in central Europe.
inline ziru::ClockState stateOn(int16_t day, int16_t month, int16_t year) {
    ziru::ClockState st;
    st.displayDate = {day, month, year};
    st.place = {"Köln", -6.96f, 50.94f, 1, 2};
    st.civil.zoneOffset = 1;
    return st;
}

}  // namespace dlgtest
