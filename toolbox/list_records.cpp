// The fixed column layout of the list editor's write-back.
#include "toolbox/list_records.h"

#include <array>
#include <vector>

#include "platform/textfile.h"

namespace toolbox {

namespace {

constexpr size_t NAME_CHARS = 23;
constexpr size_t NAME_COLUMNS = 25;
constexpr std::array<size_t, 4> VALUE_COLUMNS = {8, 10, 12, 8};

// s padded with blanks to `columns` characters, on the left (right-aligned) or the right.
std::string padded(const std::string& s, size_t columns, bool rightAligned) {
    const size_t n = plat::charCount(s);
    if (n >= columns) return s;
    const std::string blanks(columns - n, ' ');
    return rightAligned ? blanks + s : s + blanks;
}

std::vector<std::string> words(std::string_view s, size_t most) {
    std::vector<std::string> out;
    size_t i = 0;
    while (out.size() < most) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i == s.size()) break;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

}  // namespace

std::string fixedLayoutLine(const std::string& line) {
    const std::string name = plat::cutChars(line, NAME_CHARS);
    const std::vector<std::string> values = words(std::string_view(line).substr(name.size()), VALUE_COLUMNS.size());
    std::string out = padded(name, NAME_COLUMNS, false);
    for (size_t i = 0; i < VALUE_COLUMNS.size(); ++i)
        out += " " + padded(i < values.size() ? values[i] : "", VALUE_COLUMNS[i], true);
    return out;
}

std::string typedRecordProblem(ListMode, const std::string&) { return ""; }

}  // namespace toolbox
