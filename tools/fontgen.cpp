// Build-time font converter: turns a Hershey font (.jhf) and two PSF1 console fonts (.psf.gz)
// into the C++ tables of platform/font_data.h, indexed by CP437 code.
// Usage: ziru_fontgen STROKED.jhf BITMAP8.psf.gz BITMAP16.psf.gz OUTPUT.cpp
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr int GLYPH_COUNT = 256;
constexpr int JHF_FIRST_CODE = 32;  // the roman .jhf fonts list ASCII 32..126 in order
// A coordinate is the letter's distance from 'R': 'P' is -2, 'R' is 0 and 'T' is 2.
constexpr int JHF_ORIGIN = 'R';     // coordinate letters count from 'R'
// y grows downwards, so points above the baseline are negative. The letter 'F' gives 70 - 82 - 9 =
// -21, the height of the capitals.
constexpr int JHF_BASELINE = 9;     // the simplex baseline in .jhf units; moved to y = 0

struct Point {
    int x, y;
};
using Polyline = std::vector<Point>;

// left and right are the horizontal bounds, separate from the ink. present tells a loaded glyph
// without strokes, such as the space, from a table slot that was never filled.
struct Glyph {
    int left = 0, right = 0;
    std::vector<Polyline> strokes;
    bool present = false;
};

// A mark drawn over a base glyph, in font units relative to the base's ink centre and the
// baseline.
struct Mark {
    std::vector<Polyline> strokes;
};

// The dot of the font's own "i": a small diamond around its centre.
Polyline dotAt(int cx, int cy) {
    // The first point is repeated at the end, because a polyline is not closed by itself.
    return {{cx - 1, cy}, {cx, cy + 1}, {cx + 1, cy}, {cx, cy - 1}, {cx - 1, cy}};
}

// Two dots, for lower-case letters just above the x-height, for capitals above the cap height.
constexpr int LOWER_DOT_Y = -20, UPPER_DOT_Y = -25;
// The dots sit this far to either side of the centre. A dot reaches one unit around its own
// centre, so the upper pair covers y from -26 to -24 and clears capitals that end at -21.
constexpr int LOWER_DOT_DX = 4, UPPER_DOT_DX = 5;
Mark diaeresis(bool upper) {
    const int y = upper ? UPPER_DOT_Y : LOWER_DOT_Y;
    const int dx = upper ? UPPER_DOT_DX : LOWER_DOT_DX;
    return Mark{{dotAt(-dx, y), dotAt(dx, y)}};
}

struct Composition {
    char32_t codePoint;
    char base;
    bool upperMark;
};

// Letters the font lacks, composed from a base letter and a diaeresis.
constexpr std::array<Composition, 8> DIAERESIS_LETTERS{{
    {U'ä', 'a', false}, {U'ö', 'o', false}, {U'ü', 'u', false}, {U'ë', 'e', false},
    {U'ÿ', 'y', false}, {U'Ä', 'A', true}, {U'Ö', 'O', true}, {U'Ü', 'U', true},
}};

// Our own strokes for the sharp s: a stem with two bowls, baseline 0, ascender at -21.
Glyph sharpS() {
    Glyph g;
    g.left = -9;
    g.right = 10;
    // The whole letter is a single polyline, drawn without lifting the pen from the foot of the
    // stem to the end of the lower bowl.
    g.strokes = {{{-6, 0}, {-6, -15}, {-5, -18}, {-3, -20}, {0, -21}, {2, -21}, {4, -19}, {4, -16},
                  {2, -14}, {-1, -13}, {2, -12}, {5, -10}, {6, -7}, {6, -4}, {5, -2}, {3, 0},
                  {0, 0}, {-2, -1}}};
    g.present = true;
    return g;
}

// The degree sign: a small ring at the cap height.
Glyph degreeSign() {
    Glyph g;
    g.left = -6;
    g.right = 6;
    // The ring closes on its starting point and spans six units each way, from y = -21 to y = -15.
    g.strokes = {{{-1, -21}, {1, -21}, {3, -19}, {3, -17}, {1, -15}, {-1, -15}, {-3, -17},
                  {-3, -19}, {-1, -21}}};
    g.present = true;
    return g;
}

// An unreadable file, a bad count or a record that ends too early gives nullopt, never a partial
// font. Glyphs come back in file order, without their codes.
std::optional<std::vector<Glyph>> readJhf(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<Glyph> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        // A shorter line, such as a blank one, cannot hold the eight header columns and one
        // coordinate pair.
        if (line.size() < 10) continue;
        int count = 0;
        // The pair count is right-aligned in columns 5 to 7, and from_chars does not accept
        // leading blanks itself.
        const char* digits = line.data() + 5;
        while (*digits == ' ') ++digits;
        // The number must end at column 8, since the coordinates follow without a gap and may
        // themselves start with a digit.
        if (std::from_chars(digits, line.data() + 8, count).ec != std::errc{} || count < 1) return std::nullopt;
        std::string data = line.substr(8);
        // Long records continue on further lines. A count of 40 needs 80 characters, so lines are
        // appended until that many are there.
        while (data.size() < static_cast<size_t>(2 * count)) {
            std::string more;
            if (!std::getline(in, more)) return std::nullopt;
            data += more;
        }
        Glyph g;
        // The first pair holds the bounds and is included in the count, which is why the loop
        // below starts at 1. "JZ" gives left = -8 and right = 8.
        g.left = data[0] - JHF_ORIGIN;
        g.right = data[1] - JHF_ORIGIN;
        Polyline current;
        for (int i = 1; i < count; ++i) {
            const char cx = data[static_cast<size_t>(2 * i)];
            const char cy = data[static_cast<size_t>(2 * i + 1)];
            // A blank followed by 'R' lifts the pen; read as a point it would be a stray one at x
            // = -50.
            if (cx == ' ' && cy == 'R') {
                // The test avoids an empty stroke when pen lifts follow each other or come first.
                if (!current.empty()) g.strokes.push_back(current);
                current.clear();
            } else {
                current.push_back({cx - JHF_ORIGIN, cy - JHF_ORIGIN - JHF_BASELINE});
            }
        }
        // No pen lift follows the last stroke, so it is stored here.
        if (!current.empty()) g.strokes.push_back(current);
        g.present = true;
        glyphs.push_back(g);
    }
    return glyphs;
}

Glyph compose(const Glyph& base, const Mark& mark) {
    int minX = 0, maxX = 0;
    // The range starts from the first point, not from 0. Ink from 2 to 8 has its centre at 5;
    // starting from 0 would give 4.
    bool first = true;
    for (const Polyline& s : base.strokes) {
        for (const Point& p : s) {
            minX = first ? p.x : std::min(minX, p.x);
            maxX = first ? p.x : std::max(maxX, p.x);
            first = false;
        }
    }
    // The centre is that of the ink, not of the bounds. A base without strokes gives 0.
    const int centre = (minX + maxX) / 2;
    Glyph g = base;
    // Each stroke is a copy, so the mark itself is not shifted. The result keeps the base's
    // bounds, and the composed letter is as wide as the plain one.
    for (Polyline s : mark.strokes) {
        for (Point& p : s) p.x += centre;
        g.strokes.push_back(s);
    }
    return g;
}

std::array<Glyph, GLYPH_COUNT> strokedTable(const std::vector<Glyph>& jhf) {
    std::array<Glyph, GLYPH_COUNT> table{};
    // Entry i of the font lands on code 32 + i. The limit at 128 keeps surplus entries out of the
    // upper half, which is filled below.
    for (size_t i = 0; i < jhf.size() && JHF_FIRST_CODE + i < 128; ++i) table[JHF_FIRST_CODE + i] = jhf[i];
    // Only the strokes go; the bounds stay, so the space keeps its width.
    table[' '].strokes.clear();
    auto put = [&table](char32_t cp, const Glyph& g) {
        uint8_t code = 0;
        // A character without a CP437 code is skipped.
        if (plat::cp437::fromUnicode(cp, code)) table[code] = g;
    };
    // The base letters must already be in the table, and this must come before the fill with
    // question marks, which takes every upper slot that is still not present.
    for (const Composition& c : DIAERESIS_LETTERS) {
        put(c.codePoint, compose(table[static_cast<uint8_t>(c.base)], diaeresis(c.upperMark)));
    }
    put(U'ß', sharpS());
    put(U'°', degreeSign());
    // Other codes above ASCII show as the question mark, so a missing character is visible.
    for (int code = 128; code < GLYPH_COUNT; ++code) {
        if (!table[static_cast<size_t>(code)].present) table[static_cast<size_t>(code)] = table['?'];
    }
    return table;
}

// glyphs holds height bytes per glyph, one for each row, and byCodePoint maps a character to an
// index into it.
struct Psf {
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;
    std::map<char32_t, size_t> byCodePoint;
};

std::optional<std::vector<uint8_t>> gunzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> buf{};
    int n = 0;
    while ((n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0) bytes.insert(bytes.end(), buf.begin(), buf.begin() + n);
    // gzread returns 0 at the end of the data and a negative number on an error, so what was read
    // before an error is discarded.
    const bool ok = n == 0;
    gzclose(f);
    if (!ok) return std::nullopt;
    return bytes;
}

// PSF1: magic 36 04, mode, height; 256 or 512 glyphs of height bytes; with mode bit 2 a
// Unicode table of 16-bit little-endian code points per glyph, FFFE before sequences, FFFF
// after each glyph's entry.
constexpr uint8_t PSF1_MAGIC0 = 0x36, PSF1_MAGIC1 = 0x04;
constexpr uint8_t PSF1_MODE512 = 0x01, PSF1_MODEHASTAB = 0x02;
constexpr uint16_t PSF1_SEPARATOR = 0xFFFF, PSF1_STARTSEQ = 0xFFFE;

std::optional<Psf> readPsf1(const std::string& path) {
    const auto bytes = gunzip(path);
    if (!bytes || bytes->size() < 4 || (*bytes)[0] != PSF1_MAGIC0 || (*bytes)[1] != PSF1_MAGIC1) return std::nullopt;
    const uint8_t mode = (*bytes)[2];
    Psf psf;
    psf.height = (*bytes)[3];
    const size_t count = (mode & PSF1_MODE512) ? 512 : 256;
    size_t pos = 4;
    // The size is checked before the glyphs are cut out. For 256 glyphs of 16 rows the file needs
    // at least 4 + 4096 = 4100 bytes.
    if (bytes->size() < pos + count * static_cast<size_t>(psf.height)) return std::nullopt;
    for (size_t i = 0; i < count; ++i) {
        psf.glyphs.emplace_back(bytes->begin() + static_cast<long>(pos), bytes->begin() + static_cast<long>(pos + static_cast<size_t>(psf.height)));
        pos += static_cast<size_t>(psf.height);
    }
    if (!(mode & PSF1_MODEHASTAB)) return std::nullopt;  // without the table the glyph order is unknown
    size_t glyph = 0;
    bool inSequence = false;
    // The condition needs two whole bytes for a code point, and it stops after the last glyph's
    // separator, so no index reaches count.
    while (pos + 1 < bytes->size() && glyph < count) {
        // The low byte comes first: 3F 00 is U+003F, the question mark.
        const uint16_t u = static_cast<uint16_t>((*bytes)[pos] | ((*bytes)[pos + 1] << 8));
        pos += 2;
        if (u == PSF1_SEPARATOR) {
            ++glyph;
            inSequence = false;
        } else if (u == PSF1_STARTSEQ) {
            // From here to the separator the values are parts of combined characters. Stored
            // singly, they would map a lone letter to the glyph of a combination.
            inSequence = true;
        } else if (!inSequence) {
            // emplace keeps the first entry, so a code point listed for two glyphs stays with the
            // earlier one.
            psf.byCodePoint.emplace(u, glyph);
        }
    }
    return psf;
}

// The PSF glyph for every CP437 code; codes the font lacks show as '?' (controls as blanks).
std::vector<std::vector<uint8_t>> bitmapTable(const Psf& psf) {
    std::vector<std::vector<uint8_t>> table;
    const std::vector<uint8_t> blank(static_cast<size_t>(psf.height), 0);
    const auto question = psf.byCodePoint.find(U'?');
    for (int code = 0; code < GLYPH_COUNT; ++code) {
        const auto it = psf.byCodePoint.find(plat::cp437::toUnicode(static_cast<uint8_t>(code)));
        if (it != psf.byCodePoint.end()) {
            table.push_back(psf.glyphs[it->second]);
        } else if (code < 32 || question == psf.byCodePoint.end()) {
            // This also covers a font without a question mark, so that the table has a row set for
            // every code.
            table.push_back(blank);
        } else {
            table.push_back(psf.glyphs[question->second]);
        }
    }
    return table;
}

// The inner array size is written as the name of a constant, so the number of bytes per glyph must
// fit that constant; main checks the heights 8 and 16 first.
void writeBitmaps(std::ostream& out, const char* name, const std::vector<std::vector<uint8_t>>& table, const char* heightName) {
    out << "const std::array<std::array<uint8_t, " << heightName << ">, GLYPH_COUNT> " << name << "{{\n";
    for (const auto& rows : table) {
        out << "    {{";
        // Without the cast a uint8_t would be written as a character, not as a number.
        for (size_t i = 0; i < rows.size(); ++i) out << (i ? ", " : "") << static_cast<int>(rows[i]);
        out << "}},\n";
    }
    out << "}};\n\n";
}

// All glyphs share one flat list of points and one of stroke ends. Each glyph's entry says where
// its part begins in both, so the three texts are built side by side in one pass and written
// afterwards.
void writeStroked(std::ostream& out, const std::array<Glyph, GLYPH_COUNT>& table) {
    std::ostringstream points, ends, glyphs;
    size_t pointCount = 0, endCount = 0;
    for (const Glyph& g : table) {
        const size_t firstPoint = pointCount, firstEnd = endCount;
        for (const Polyline& s : g.strokes) {
            for (const Point& p : s) {
                points << "{" << p.x << ", " << p.y << "}, ";
                ++pointCount;
            }
            // An end is counted from the glyph's own first point: strokes of 3 and 2 points give 3
            // and 5, wherever the glyph lies in the list.
            ends << pointCount - firstPoint << ", ";
            ++endCount;
        }
        if (!g.strokes.empty()) points << "\n";
        // The values are positional: left, right, first end, number of ends, first point. Their
        // order must match the fields of StrokeGlyphEntry.
        glyphs << "    {" << g.left << ", " << g.right << ", " << firstEnd << ", " << endCount - firstEnd << ", " << firstPoint << "},\n";
    }
    out << "const StrokePoint STROKE_POINTS[] = {\n" << points.str() << "};\n\n";
    out << "const uint16_t STROKE_ENDS[] = {\n" << ends.str() << "\n};\n\n";
    out << "const std::array<StrokeGlyphEntry, GLYPH_COUNT> STROKE_GLYPHS{{\n" << glyphs.str() << "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: ziru_fontgen STROKED.jhf BITMAP8.psf.gz BITMAP16.psf.gz OUTPUT.cpp\n";
        return 2;
    }
    // All three fonts are read and checked before any output is opened, so a bad input leaves an
    // existing output file untouched.
    const auto jhf = readJhf(argv[1]);
    const auto small = readPsf1(argv[2]);
    const auto console = readPsf1(argv[3]);
    // ASCII 32 to 126 makes 95 glyphs; fewer would leave letters or the question mark empty.
    if (!jhf || jhf->size() < 95) {
        std::cerr << "ziru_fontgen: cannot read the stroked font " << argv[1] << "\n";
        return 1;
    }
    if (!small || small->height != 8 || !console || console->height != 16) {
        std::cerr << "ziru_fontgen: need PSF1 fonts with a Unicode table, 8 and 16 rows high\n";
        return 1;
    }
    // The text goes to a temporary name first, so a run that stops halfway leaves no partial table
    // under the output name.
    const std::string tmp = std::string(argv[4]) + ".tmp";
    {
        // The stream lives in its own block, so it is flushed and closed before the rename below.
        std::ofstream out(tmp);
        out << "// Generated by tools/fontgen.cpp from " << argv[1] << ", " << argv[2] << " and " << argv[3] << ".\n";
        out << "#include \"platform/font_data.h\"\n\nnamespace plat::fontdata {\n\n";
        writeStroked(out, strokedTable(*jhf));
        writeBitmaps(out, "BITMAP_8X8", bitmapTable(*small), "BITMAP_SMALL_HEIGHT");
        writeBitmaps(out, "BITMAP_8X16", bitmapTable(*console), "BITMAP_CONSOLE_HEIGHT");
        out << "}  // namespace plat::fontdata\n";
        if (!out) {
            std::cerr << "ziru_fontgen: cannot write " << tmp << "\n";
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), argv[4]) != 0) {
        std::cerr << "ziru_fontgen: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
