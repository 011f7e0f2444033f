// The stored forms on their own (linked without the clock core, as the tool box links them):
// what is written reads back as it was, and what a place line's numbers are written as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats/file_formats.h"
#include "platform/textfile.h"

namespace ziru {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(FileFormats, SettingsReadBackAsWritten) {
    const Place places[] = {{"Köln", -6.96f, 50.94f, 1, 2}, {"Sydney", -151.21f, -33.87f, 10, 11},
                            {"Südpol", 0.0f, -90.0f, -12, 14}};
    for (const Place& p : places) {
        Place back{"alt", 1.0f, 1.0f, 7, 7};
        applySettingsLines(linesOf(settingsText(p)), back);
        EXPECT_EQ(back.name, p.name);
        EXPECT_FLOAT_EQ(back.longitude, p.longitude) << p.name;
        EXPECT_FLOAT_EQ(back.latitude, p.latitude) << p.name;
        EXPECT_EQ(back.zoneJanuary, p.zoneJanuary) << p.name;
        EXPECT_EQ(back.zoneJune, p.zoneJune) << p.name;
    }
}

TEST(FileFormats, TimerReadsBackAsWritten) {
    const TimerRecord records[] = {{"Urlaub", 1, 8, 2027}, {"", 5, 6, 0}, {"vor Christus", 24, 12, -44}};
    for (const TimerRecord& r : records) {
        TimerRecord back{"alt", 9, 9, 9};
        applyTimerLines(linesOf(timerFileText(r)), back);
        EXPECT_EQ(back.keyword, r.keyword);
        EXPECT_EQ(back.day, r.day);
        EXPECT_EQ(back.month, r.month);
        EXPECT_EQ(back.year, r.year);
    }
}

// The texts of the numbers a place line's reader took, for a write-back that keeps them.
TEST(FileFormats, PlaceLinesGiveTheTextOfEachNumber) {
    struct Case {
        const char* line;
        NumberTexts numbers;
    } cases[] = {
        {"Köln (Beispiel)               -7.0       50.93           1        2", {"-7.0", "50.93", "1", "2"}},
        {"Bonn               -7.10,50.73,+1,2x", {"-7.10", "50.73", "+1", "2"}},
        {"Weit               -151.208333 1e1 14 099", {"-151.208333", "1e1", "14", "099"}},
        {"Halb               -7.1 50.7", {"-7.1", "50.7"}},
        {"Aachen -6.08 50.78 1 2", {"1", "2"}},  // the name takes 19 characters
        {"Kurz", {}},
    };
    for (const Case& c : cases) {
        NumberTexts numbers;
        ASSERT_TRUE(parsePlaceLine(c.line, &numbers)) << c.line;
        EXPECT_EQ(numbers, c.numbers) << c.line;
    }
}

}  // namespace
}  // namespace ziru
