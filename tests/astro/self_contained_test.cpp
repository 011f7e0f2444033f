// The astronomy stands on the standard library alone: every include in core/astro names a
// standard header or another file of core/astro (no display type, no platform header). The
// link half of that is this test program, which links ziru_astro and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool plainName(std::string_view name) {
    auto plain = [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; };
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

// A line that is no include passes; an include passes when it is <name> with no path or
// suffix, or "core/astro/name.h", with at most a comment after it.
bool includeAllowed(std::string_view line) {
    constexpr std::string_view BLANKS = " \t", INCLUDE = "include", OWN = "core/astro/", HEADER = ".h";
    size_t i = line.find_first_not_of(BLANKS);
    if (i == std::string_view::npos || line[i] != '#') return true;
    i = line.find_first_not_of(BLANKS, i + 1);
    if (i == std::string_view::npos || line.substr(i, INCLUDE.size()) != INCLUDE) return true;
    i = line.find_first_not_of(BLANKS, i + INCLUDE.size());
    if (i == std::string_view::npos || (line[i] != '<' && line[i] != '"')) return false;
    const char close = line[i] == '<' ? '>' : '"';
    const size_t end = line.find(close, i + 1);
    if (end == std::string_view::npos) return false;
    const std::string_view name = line.substr(i + 1, end - i - 1);
    const std::string_view rest = line.substr(end + 1);
    const size_t after = rest.find_first_not_of(BLANKS);
    if (after != std::string_view::npos && rest.substr(after, 2) != "//") return false;
    if (close == '>') return plainName(name);
    return name.starts_with(OWN) && name.ends_with(HEADER) &&
           plainName(name.substr(OWN.size(), name.size() - OWN.size() - HEADER.size()));
}

TEST(AstronomyIncludes, TheCheckTellsStandardAndOwnHeadersFromTheRest) {
    struct Case {
        const char* line;
        bool allowed;
    };
    const Case cases[] = {
        {"#include <cmath>", true},
        {"#include \"core/astro/time_angle.h\"", true},
        {"#include \"core/astro/sun_moon.h\"  // Equatorial", true},
        {"int x = 1;", true},
        {"#include \"platform/angles.h\"", false},
        {"#include \"core/module_profile.h\"", false},
        {"#include \"core/formats/file_formats.h\"", false},
        {"#include <SDL2/SDL.h>", false},
        {"#include <png.h>", false},
        {"  #  include \"core/dial/dial_kit.h\"", false},
        {"#include \"core/astro/../dial/dial_kit.h\"", false},
        {"#include \"core/astro/sun_moon.h\" int x;", false},
    };
    for (const Case& c : cases) EXPECT_EQ(includeAllowed(c.line), c.allowed) << c.line;
}

TEST(AstronomyIncludes, EveryFileOfTheFolderIncludesOnlyTheStandardLibraryAndItself) {
    const std::filesystem::path folder = std::filesystem::path(ZIRU_SOURCE_DIR) / "core" / "astro";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (ext == ".h" || ext == ".cpp") files.push_back(e.path());
    }
    ASSERT_FALSE(files.empty()) << folder;
    for (const std::filesystem::path& f : files) {
        std::ifstream in(f);
        ASSERT_TRUE(in) << f;
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) EXPECT_TRUE(includeAllowed(line)) << f << ":" << n << ": " << line;
    }
}

}  // namespace
