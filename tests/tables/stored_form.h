// What the tables' tests share: the stored form of a table text (CP437, CR LF).
#pragma once

#include <string>

#include "platform/textfile.h"

namespace ziru {

inline std::string storedForm(const std::string& utf8) {
    std::string out;
    for (char c : plat::toCp437(utf8)) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace ziru
