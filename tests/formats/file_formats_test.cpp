// The stored forms on their own (linked without the clock core, as the tool box links them):
// what is written reads back as it was, and the list records keep their columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_formats.h"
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

TEST(FileFormats, ListRecordsInTheFixedColumns) {
    struct Case {
        const char* typed;
        const char* record;
    } cases[] = {
        {"Köln (Beispiel)               -7.0       50.93           1        2",
         "Köln (Beispiel)               -7.0      50.93            1        2\n"},
        // Everything within the name's 23 characters is the name.
        {"Marie Curie 7 11 1867", "Marie Curie 7 11 1867                                              \n"},
        {"Albert Einstein          14 3 1879",
         "Albert Einstein                 14          3         1879         \n"},
        {"", "                                                                   \n"},
        // A value longer than its field goes on into the next one.
        {"Langer Ortsname mit 23Z12345678901 2",
         "Langer Ortsname mit 23Z    1234567       8901            2         \n"},
    };
    for (const Case& c : cases) EXPECT_EQ(listRecordText(c.typed), c.record) << c.typed;
}

TEST(FileFormats, ListRecordsReadBackAsEntries) {
    const auto place = parsePlaceLine(listRecordText("Aachen                 -6.08 50.78 1 2"));
    ASSERT_TRUE(place);
    EXPECT_EQ(place->name, "Aachen             ");
    EXPECT_FLOAT_EQ(place->longitude, -6.08f);
    EXPECT_FLOAT_EQ(place->latitude, 50.78f);
    EXPECT_EQ(place->zoneJanuary, 1);
    EXPECT_EQ(place->zoneJune, 2);

    const std::string jubilee = listRecordText("Carl Friedrich Gauß     30 4 1777");
    EXPECT_EQ(plat::charCount(jubilee), 25u + 9u + 11u + 13u + 9u + 1u);
    const auto entry = parseAnniversaryLine(jubilee);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->day, 30);
    EXPECT_EQ(entry->month, 4);
    EXPECT_EQ(entry->year, 1777);
    EXPECT_EQ(entry->name.rfind("Carl Friedrich Gauß ", 0), 0u);
}

}  // namespace
}  // namespace ziru
