// The astronomy stands on the standard library alone: every include in core/astro names a
// standard header or another file of core/astro (no display type, no platform header). The
// link half of that is this test program, which links ziru_astro and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// A line that is no include passes; an include passes when it is <name> with no path or
// suffix, or "core/astro/name.h".
bool includeAllowed(const std::string& line) {
    static const std::regex INCLUDE(R"(^\s*#\s*include\b.*)");
    static const std::regex ALLOWED(R"(^\s*#\s*include\s*(<[a-z_]+>|"core/astro/[a-z_]+\.h")\s*(//.*)?$)");
    return !std::regex_match(line, INCLUDE) || std::regex_match(line, ALLOWED);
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
        {"  #  include \"core/dial_kit.h\"", false},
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
