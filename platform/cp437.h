// Code page 437: the character set of the stored data files and of the fonts' glyph order.
// Codes 0..127 are ASCII; UPPER_HALF gives the Unicode code point of codes 128..255.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat::cp437 {

constexpr std::array<char32_t, 128> UPPER_HALF{
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
    0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
    0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
    0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Unicode code point of a CP437 code.
constexpr char32_t toUnicode(uint8_t code) {
    return code < 128 ? char32_t{code} : UPPER_HALF[code - 128];
}

// CP437 code of a code point; false where the code page has none.
constexpr bool fromUnicode(char32_t cp, uint8_t& code) {
    if (cp < 128) {
        code = static_cast<uint8_t>(cp);
        return true;
    }
    for (int i = 0; i < 128; ++i) {
        if (UPPER_HALF[static_cast<size_t>(i)] == cp) {
            code = static_cast<uint8_t>(128 + i);
            return true;
        }
    }
    return false;
}

constexpr uint8_t REPLACEMENT = '?';  // for characters the code page lacks and broken UTF-8

// Appends the UTF-8 form of a CP437 code.
inline void appendUtf8(std::string& out, uint8_t code) {
    const char32_t cp = toUnicode(code);
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

inline std::string toUtf8(std::string_view cp437Text) {
    std::string out;
    out.reserve(cp437Text.size());
    for (char c : cp437Text) appendUtf8(out, static_cast<uint8_t>(c));
    return out;
}

// UTF-8 to CP437, one byte per character; malformed sequences and characters outside the code
// page become REPLACEMENT.
inline std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<uint8_t>(utf8[i + static_cast<size_t>(k)]);
            ok = (cont & 0xC0) == 0x80;
            cp = (cp << 6) | (cont & 0x3F);
        }
        uint8_t code = REPLACEMENT;
        if (!ok || !fromUnicode(cp, code)) code = REPLACEMENT;
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
        out += static_cast<char>(code);
    }
    return out;
}

// The keys of typed text: each character as its CP437 code. Control characters (the keys that
// have codes of their own come as keys, not text) and characters the code page lacks are dropped.
inline std::string typedKeys(std::string_view utf8) {
    std::string keys;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        const size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view one = utf8.substr(i, len);
        const std::string code = fromUtf8(one);
        const bool control = lead < 0x20 || lead == 0x7F;
        if (!control && code.size() == 1 && (code[0] != static_cast<char>(REPLACEMENT) || one == "?")) keys += code;
        i += len;
    }
    return keys;
}

}  // namespace plat::cp437
