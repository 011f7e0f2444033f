// What the tables' tests share: a strict UTF-8 check of a table file or print job (written
// here, not taken from the code under test), and the CP437 CR LF form the tables had before.
#pragma once

#include <cstdint>
#include <string>

#include "platform/textfile.h"

namespace ziru {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF.
inline bool isUtf8(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<uint8_t>(bytes[i]);
        size_t len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (len == 0 || i + len > bytes.size()) return false;
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<uint8_t>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

// The text as CP437 with CR LF, the form of the files the programs read back.
inline std::string cp437CrLf(const std::string& utf8) {
    std::string out;
    for (char c : plat::toCp437(utf8)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace ziru
