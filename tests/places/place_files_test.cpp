// The readers and writers of ziru.ort and ziru.dat, on good, odd and bad input, and the data
// files shipped in data/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "core/places.h"
#include "platform/textfile.h"
#include "dialogs/headless.h"

namespace {

using dlgtest::WorkingDir;
using ziru::PlaceEntry;

// Blank-separated words.
std::vector<std::string> words(const std::string& s) {
    // Extraction with >> skips whole runs of blanks and tabs, so the column padding of a list line
    // gives no empty words, and a blank string gives an empty vector.
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One leading minus is skipped before the digits are checked; a plus sign is refused. An empty
// string and a lone "-" fail because no character is left after the sign. With leadingZeroAllowed
// false, anything whose first digit is 0 is refused: "08" and "-05", but also a plain "0".
bool isInteger(const std::string& w, bool leadingZeroAllowed = true) {
    const size_t start = !w.empty() && w[0] == '-' ? 1 : 0;
    if (start == w.size() || (!leadingZeroAllowed && w[start] == '0')) return false;
    return std::all_of(w.begin() + static_cast<long>(start), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number with exactly two decimals, as the shipped list writes them.
bool isTwoDecimals(const std::string& w) {
    // For "-7.00" the point is at index 2 and the size is 5, so 2 + 3 == 5 holds. At least one
    // digit has to stand before the point: ".50" and "-.50" fail in the first isInteger call.
    const size_t point = w.find('.');
    return point != std::string::npos && point + 3 == w.size() && isInteger(w.substr(0, point)) &&
           isInteger(w.substr(point + 1));
}

// ASCII and the umlauts: the letters the stroked font draws.
bool drawableByTheStrokedFont(const std::string& utf8) {
    // The comparison is done in CP437, where each umlaut is a single byte; in UTF-8 a search by
    // char would compare halves of letters. Bytes above 127 are negative where char is signed and
    // greater than '~' where it is not, so the two range tests send them to the umlaut search on
    // either kind of platform.
    const std::string umlauts = plat::toCp437("äöüÄÖÜß");
    for (const char c : plat::toCp437(utf8)) {
        if ((c < ' ' || c > '~') && umlauts.find(c) == std::string::npos) return false;
    }
    return true;
}

// Fills a name with blanks to the full width of the name field, counted in characters and not
// bytes: "Zürich" is 7 bytes but 6 characters, and gets 13 blanks to reach 19. The name must not
// be longer than the field, because a negative difference would turn into a huge string length.
std::string padded(const std::string& name) { return name + std::string(ziru::PLACE_NAME_CHARS - plat::charCount(name), ' '); }

// One line of the list and the entry expected from it. The expected name includes its trailing
// blanks, since the parser keeps the field as it stands. The text in what also becomes the test's
// name, so it must stay distinct after the replacement of special characters.
struct PlaceLineCase {
    const char* what;
    std::string line;
    std::string name;
    float longitude, latitude;
    int16_t zoneJanuary, zoneJune;
};

class PlaceLine : public testing::TestWithParam<PlaceLineCase> {};

TEST_P(PlaceLine, Parses) {
    const PlaceLineCase& c = GetParam();
    const auto e = ziru::parsePlaceLine(c.line);
    // Must be fatal, because the lines below dereference the optional.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->name, c.name);
    EXPECT_FLOAT_EQ(e->longitude, c.longitude);
    EXPECT_FLOAT_EQ(e->latitude, c.latitude);
    EXPECT_EQ(e->zoneJanuary, c.zoneJanuary);
    EXPECT_EQ(e->zoneJune, c.zoneJune);
}

// The 15 characters of the name and 4 blanks. The stored layout case writes its line out by hand,
// so this checks that the blanks up to the field width belong to the name and the rest are skipped
// before the longitude.
const std::string KOELN = padded("Köln (Beispiel)");

// Unconverted fields are 0; the scan stops at the first number that does not convert.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceLine,
    testing::Values(
        PlaceLineCase{"stored layout", "Köln (Beispiel)               -7.0       50.93           1        2", KOELN,
                      -7.0f, 50.93f, 1, 2},
        PlaceLineCase{"commas", padded("Berlin") + "-13.40,52.52,1,2", padded("Berlin"), -13.4f, 52.52f, 1, 2},
        PlaceLineCase{"southern zones", padded("Sydney") + " -151.21 -33.87 11 10", padded("Sydney"), -151.21f, -33.87f,
                      11, 10},
        PlaceLineCase{"tabs", padded("Ort") + "\t5.5\t-3.25\t0\t1", padded("Ort"), 5.5f, -3.25f, 0, 1},
        PlaceLineCase{"exactly one character after a number", padded("Ort") + " 7.0 , 50", padded("Ort"), 7.0f, 0.0f, 0,
                      0},
        PlaceLineCase{"nothing after the longitude", padded("Ort") + "-7.5", padded("Ort"), -7.5f, 0.0f, 0, 0},
        PlaceLineCase{"short line keeps its text as the name", "Berlin 13 52", "Berlin 13 52", 0.0f, 0.0f, 0, 0},
        PlaceLineCase{"no numbers", padded("Ort") + " Länge Breite", padded("Ort"), 0.0f, 0.0f, 0, 0},
        PlaceLineCase{"zone stops the scan", padded("Ort") + " 1.5 2.5 x 2", padded("Ort"), 1.5f, 2.5f, 0, 0},
        PlaceLineCase{"zones beyond 16 bits are clamped", padded("Ort") + " 1 2 70000 -99999", padded("Ort"), 1.0f,
                      2.0f, 32767, -32768},
        PlaceLineCase{"float beyond range is clamped", padded("Ort") + " 1e999 -1e999 1 2", padded("Ort"),
                      std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 1, 2},
        PlaceLineCase{"nan and inf do not convert", padded("Ort") + " nan 2 1 2", padded("Ort"), 0.0f, 0.0f, 0, 0},
        PlaceLineCase{"zones are decimal", padded("Ort") + " 1 2 08 010", padded("Ort"), 1.0f, 2.0f, 8, 10},
        PlaceLineCase{"UTF-8 umlauts count as one character", padded("Zürich") + "-8.54 47.38 1 2", padded("Zürich"),
                      -8.54f, 47.38f, 1, 2},
        PlaceLineCase{"numbers start after 97 characters: not read",
                      padded("Weit") + std::string(70, ' ') + "-7.0 50 1 2", padded("Weit"), -7.0f, 50.0f, 0, 0},
        PlaceLineCase{"a 10000-digit line", std::string(10000, '1'), std::string(19, '1'),
                      std::numeric_limits<float>::max(), 0.0f, 0, 0}),
    [](const testing::TestParamInfo<PlaceLineCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and wants
        // each name once per suite, so "UTF-8 umlauts" becomes "UTF_8_umlauts". The cast is needed
        // because isalnum is undefined for negative char values.
        std::string n;
        for (const char ch : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(PlaceLine, BlankLinesAreNoEntries) {
    EXPECT_FALSE(ziru::parsePlaceLine("").has_value());
    EXPECT_FALSE(ziru::parsePlaceLine("   \t ").has_value());
    // One visible character is enough for an entry, even behind a leading blank.
    EXPECT_TRUE(ziru::parsePlaceLine(" x").has_value());
}

// Runs bytes through the real file reader. The file name is relative, so dir has to exist before
// the write and live until the list is read. The check is an EXPECT because a fatal assertion
// cannot be used in a function that returns a value; a list that is not there is reported and
// becomes an empty one, at which the size checks of the callers stop.
std::vector<PlaceEntry> listFromBytes(const std::string& bytes) {
    WorkingDir dir;
    dlgtest::writeBytes("ziru.ort", bytes);
    const auto list = ziru::readPlaceList("ziru.ort");
    EXPECT_TRUE(list.has_value());
    return list.value_or(std::vector<PlaceEntry>{});
}

TEST(PlaceList, MissingFileIsNoList) {
    WorkingDir dir;
    // No value means no file; a file without content is a list without entries, as the next test
    // shows.
    EXPECT_FALSE(ziru::readPlaceList("ziru.ort").has_value());
}

TEST(PlaceList, EmptyFileIsAnEmptyList) { EXPECT_TRUE(listFromBytes("").empty()); }

TEST(PlaceList, LineEndsOfEveryKindGiveTheSameEntries) {
    const std::string a = padded("Aachen") + " -6.08 50.78 1 2";
    const std::string b = padded("Bern") + " -7.45 46.95 1 2";
    const auto stored = listFromBytes(a + "\r\n" + b + "\r\n");
    ASSERT_EQ(stored.size(), 2u);
    // In turn: bare line feeds, a last line without an end, and blank lines at the end, which must
    // not add entries.
    for (const std::string& other : {a + "\n" + b + "\n", a + "\r\n" + b, a + "\n" + b + "\n\n\n"}) {
        const auto list = listFromBytes(other);
        ASSERT_EQ(list.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(list[i].name, stored[i].name);
            // Exact equality is right here, as both values are converted from the same text.
            EXPECT_EQ(list[i].longitude, stored[i].longitude);
        }
    }
    // Ties the result to a known value; the loop above compares the lists with each other only.
    EXPECT_FLOAT_EQ(stored[1].longitude, -7.45f);
}

TEST(PlaceList, Cp437AndUtf8FilesGiveTheSameName) {
    const std::string rest = " -8.54 47.38 1 2\r\n";
    // Nothing but the name bytes tells the two files apart: the ü is one byte in the first and two
    // in the second. Both have to arrive as the same UTF-8 name.
    const auto cp437 = listFromBytes(plat::toCp437(padded("Zürich")) + rest);
    const auto utf8 = listFromBytes(padded("Zürich") + rest);
    ASSERT_EQ(cp437.size(), 1u);
    ASSERT_EQ(utf8.size(), 1u);
    EXPECT_EQ(cp437[0].name, padded("Zürich"));
    EXPECT_EQ(utf8[0].name, padded("Zürich"));
    // The second byte of the ü must not shift the start of the numbers, so the name field is
    // measured in characters.
    EXPECT_FLOAT_EQ(utf8[0].latitude, 47.38f);
}

// A long line is one entry, whatever follows it: nothing of it reaches the next entry.
TEST(PlaceList, LongLinesDoNotSpillIntoTheNextEntry) {
    // The x's follow the 4 directly, so the last zone also shows that a number ends at the first
    // character that does not belong to it.
    const std::string longLine = padded("Lang") + " -1 2 3 4" + std::string(10000, 'x');
    const auto list = listFromBytes(longLine + "\r\n" + padded("Kurz") + " 5 6 7 8\r\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[0].longitude, -1.0f);
    EXPECT_EQ(list[0].zoneJune, 4);
    EXPECT_EQ(list[1].name, padded("Kurz"));
    EXPECT_FLOAT_EQ(list[1].longitude, 5.0f);
    EXPECT_EQ(list[1].zoneJune, 8);
}

TEST(PlaceList, NoLineEndAtAllIsOneEntry) {
    const auto list = listFromBytes(std::string(10000, 'a'));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, std::string(19, 'a'));
    EXPECT_EQ(list[0].longitude, 0.0f);
}

// Binary bytes are read as CP437 characters; every entry keeps the field widths.
TEST(PlaceList, BinaryFileGivesEntriesWithinTheFieldWidths) {
    // The seed is fixed and the sequence of mt19937 is laid down by the C++ standard, so every run
    // reads the same 65536 bytes and a failure can be repeated.
    std::mt19937 random(4711);
    std::string bytes(1 << 16, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    const auto list = listFromBytes(bytes);
    EXPECT_FALSE(list.empty());
    for (const PlaceEntry& e : list) EXPECT_LE(plat::charCount(e.name), ziru::PLACE_NAME_CHARS);
}

// The settings lines, already split, and the whole place expected after they are applied to
// BEFORE.
struct SettingsCase {
    const char* what;
    std::vector<std::string> lines;
    ziru::Place expected;
};

// The starting value of the settings tests. A field that keeps 2.5, 3 or 4 was left alone, while
// one that was read but did not convert is 0, so the two outcomes can be told apart.
const ziru::Place BEFORE{"vorher", 1.5f, 2.5f, 3, 4};

class SettingsLines : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsLines, Apply) {
    const SettingsCase& c = GetParam();
    // Works on a copy, so that each case starts from the same place. With the lines "Berlin" and
    // "-13.4" the name and the longitude are replaced, while latitude 2.5 and zones 3 and 4
    // remain. Ten lines are two records of five, and the second overwrites the first.
    ziru::Place p = BEFORE;
    ziru::applySettingsLines(c.lines, p);
    EXPECT_EQ(p.name, c.expected.name);
    EXPECT_FLOAT_EQ(p.longitude, c.expected.longitude);
    EXPECT_FLOAT_EQ(p.latitude, c.expected.latitude);
    EXPECT_EQ(p.zoneJanuary, c.expected.zoneJanuary);
    EXPECT_EQ(p.zoneJune, c.expected.zoneJune);
}

// The name is cut at 23 characters and a value line at 18; a value that does not convert is 0;
// lines missing at the end leave their fields; blank lines at the end are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLines,
    testing::Values(
        SettingsCase{"one record", {"Köln", "-7.820000", "50.930000", "1", "2"}, {"Köln", -7.82f, 50.93f, 1, 2}},
        SettingsCase{"padded name keeps its blanks", {"Köln               ", "-7", "50", "1", "2"},
                     {"Köln               ", -7.0f, 50.0f, 1, 2}},
        SettingsCase{"the second record wins",
                     {"Köln", "-7", "51", "1", "2", "Sydney", "-151.21", "-33.87", "11", "10"},
                     {"Sydney", -151.21f, -33.87f, 11, 10}},
        SettingsCase{"a long name line does not become the longitude",
                     {"Ein sehr langer Ortsname, länger als der Puffer", "-7.82", "50.93", "1", "2"},
                     {"Ein sehr langer Ortsnam", -7.82f, 50.93f, 1, 2}},
        SettingsCase{"a 10000-character name line", {std::string(10000, 'N'), "-7", "50", "1", "2"},
                     {std::string(23, 'N'), -7.0f, 50.0f, 1, 2}},
        SettingsCase{"values that do not convert are 0", {"Ort", "abc", "", "x", "-"}, {"Ort", 0.0f, 0.0f, 0, 0}},
        SettingsCase{"a value line is read up to 18 characters",
                     {"Ort", "-7.820000000000000000001", std::string(18, ' ') + "5", "1", "2"},
                     {"Ort", -7.82f, 0.0f, 1, 2}},
        SettingsCase{"zones are decimal and clamped", {"Ort", "1", "2", "0x10", "70000"}, {"Ort", 1.0f, 2.0f, 0, 32767}},
        SettingsCase{"missing lines at the end keep their fields", {"Berlin", "-13.4"}, {"Berlin", -13.4f, 2.5f, 3, 4}},
        SettingsCase{"blank lines at the end are ignored", {"Ort", "-7", "50", "1", "2", "", "  "},
                     {"Ort", -7.0f, 50.0f, 1, 2}},
        SettingsCase{"an empty file changes nothing", {}, BEFORE}),
    [](const testing::TestParamInfo<SettingsCase>& info) {
        std::string n;
        for (const char ch : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST(SettingsText, SixDecimalsAndWholeZones) {
    EXPECT_EQ(ziru::settingsText({"Köln", -7.82f, 50.93f, 1, 2}), "Köln\n-7.820000\n50.930000\n1\n2\n");
    // The float nearest to -151.21 shows as -151.210007 with six decimals. The text carries the
    // stored float and is not rounded back to what was typed, which is why the reading tests
    // compare with FLOAT_EQ.
    EXPECT_EQ(ziru::settingsText({"Sydney", -151.21f, -33.87f, 11, 10}), "Sydney\n-151.210007\n-33.869999\n11\n10\n");
}

TEST(Settings, ReadWhatWasWrittenInTheStoredForm) {
    WorkingDir dir;
    ziru::ClockState st;
    // Without a file the read has to report false; this must come before the write below.
    EXPECT_FALSE(ziru::readSettings(st));

    ASSERT_TRUE(plat::writeTextFileAtomic(ziru::SETTINGS_FILE, ziru::settingsText({"Köln", -7.82f, 50.93f, 1, 2})));
    // settingsText ends its lines with a bare line feed and holds UTF-8; the writer turns both
    // into the stored form, CR LF and CP437, where ö is the byte 0x94. The escape ends before the
    // "l" because that is no hexadecimal digit.
    EXPECT_EQ(dlgtest::readBytes(ziru::SETTINGS_FILE), "K\x94ln\r\n-7.820000\r\n50.930000\r\n1\r\n2\r\n");
    ASSERT_TRUE(ziru::readSettings(st));
    EXPECT_EQ(st.place.name, "Köln");
    EXPECT_FLOAT_EQ(st.place.longitude, -7.82f);
    EXPECT_FLOAT_EQ(st.place.latitude, 50.93f);
    EXPECT_EQ(st.place.zoneJanuary, 1);
    EXPECT_EQ(st.place.zoneJune, 2);
}

TEST(Settings, ReadsLinuxLineEndsAndUtf8) {
    WorkingDir dir;
    // The last line has no end, and its zone must still be read.
    dlgtest::writeBytes(ziru::SETTINGS_FILE, "Zürich\n-8.54\n47.38\n1\n2");
    ziru::ClockState st;
    ASSERT_TRUE(ziru::readSettings(st));
    EXPECT_EQ(st.place.name, "Zürich");
    EXPECT_EQ(st.place.zoneJune, 2);
}

TEST(Settings, EmptyAndBinaryFilesAreReadWithoutHarm) {
    WorkingDir dir;
    ziru::ClockState st;
    st.place = BEFORE;
    dlgtest::writeBytes(ziru::SETTINGS_FILE, "");
    // An empty file counts as read, unlike a missing one, yet leaves the place as it was.
    EXPECT_TRUE(ziru::readSettings(st));
    EXPECT_EQ(st.place.name, BEFORE.name);

    std::mt19937 random(815);
    std::string bytes(1 << 16, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    dlgtest::writeBytes(ziru::SETTINGS_FILE, bytes);
    EXPECT_TRUE(ziru::readSettings(st));
    EXPECT_LE(plat::charCount(st.place.name), ziru::SETTINGS_NAME_CHARS);
}

// The paging: how many pages a list shows before the first comes back.
struct PagingCase {
    size_t entries;
    std::vector<int> pages;
};

// The cases fix where a further page begins: the second appears from 149 entries on and the third
// from 299, a step of 150.
class Paging : public testing::TestWithParam<PagingCase> {};

TEST_P(Paging, CyclesBackToTheFirstPage) {
    std::vector<int> shown{0};
    // Follows the pages until 0 returns; for 299 entries the way is 0, 1, 2, 0 and shown holds the
    // first three. The limit of 10 ends the loop if the paging does not come back to 0, and the
    // comparison then fails instead of the test hanging.
    for (int page = ziru::nextPlacePage(0, GetParam().entries); page != 0 && shown.size() < 10;
         page = ziru::nextPlacePage(page, GetParam().entries)) {
        shown.push_back(page);
    }
    EXPECT_EQ(shown, GetParam().pages);
}

// A full last page (149 or 150 entries, 300) is followed by an empty one.
INSTANTIATE_TEST_SUITE_P(Cases, Paging,
                         testing::Values(PagingCase{0, {0}}, PagingCase{1, {0}}, PagingCase{148, {0}},
                                         PagingCase{149, {0, 1}}, PagingCase{150, {0, 1}}, PagingCase{151, {0, 1}},
                                         PagingCase{298, {0, 1}}, PagingCase{299, {0, 1, 2}},
                                         PagingCase{301, {0, 1, 2}}, PagingCase{329, {0, 1, 2}}));

// Unlike the zones in the files, a typed number takes its base from its prefix: "0x1A" is 1 * 16 +
// 10 = 26, "010" is octal 8, and "08" gives 0 because 8 is no octal digit. Reading stops at the
// first character that does not fit, and numbers beyond 32 bits are clamped.
TEST(Selection, ReadAsTheIntegerConversion) {
    const std::vector<std::pair<const char*, int32_t>> cases{
        {"", 0},    {"12", 12},    {"  7", 7}, {"+5", 5},      {"-3", -3},
        {"0", 0},   {"0x1A", 26},  {"010", 8}, {"08", 0},      {"12abc", 12},
        {"abc", 0}, {"99999999999999999999", INT32_MAX},       {"-99999999999999999999", INT32_MIN}};
    for (const auto& [typed, expected] : cases) EXPECT_EQ(ziru::parseSelection(typed), expected) << typed;
}

// The shipped place list: the stored format, real places, sound zones.
class ShippedPlaceList : public testing::Test {
protected:
    static std::string path() { return std::string(ZIRU_SOURCE_DIR) + "/data/ziru.ort"; }
    // A list that cannot be read comes back empty, so a test has to check the size before it loops
    // over the entries, or it would pass without looking at anything.
    static std::vector<PlaceEntry> entries() { return ziru::readPlaceList(path()).value_or(std::vector<PlaceEntry>{}); }
    // Compares the full padded field, so a longer name that merely begins with the same letters
    // does not match. The pointer leads into the caller's list and is good only while that vector
    // lives unchanged; do not pass the temporary from entries().
    static const PlaceEntry* find(const std::vector<PlaceEntry>& list, const std::string& name) {
        for (const PlaceEntry& e : list)
            if (e.name == padded(name)) return &e;
        return nullptr;
    }
};

TEST_F(ShippedPlaceList, IsStoredAsCp437WithCrLf) {
    const std::string bytes = dlgtest::readBytes(path());
    // Must stop the test on an empty string, where size() - 2 would wrap around.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++lines;
            // Protects the look at the byte before the line feed.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "line " << lines;
        }
    }
    EXPECT_NE(bytes.find(plat::toCp437(padded("Zürich"))), std::string::npos);
    // 0xC3 is the first byte of each German umlaut and of ß in UTF-8, so its absence, together
    // with the CP437 name found above, shows the encoding.
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 lead byte";
    EXPECT_GT(lines, 150u);
}

TEST_F(ShippedPlaceList, EveryLineIsAnEntryWithSoundValues) {
    const auto lines = plat::readTextLines(path());
    ASSERT_TRUE(lines.has_value());
    const auto list = entries();
    // Equal sizes mean that no line was dropped as blank, so entry i belongs to line i. The loop
    // below relies on this pairing.
    ASSERT_EQ(list.size(), lines->size());
    std::set<std::string> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const PlaceEntry& e = list[i];
        const std::string& line = (*lines)[i];
        SCOPED_TRACE(line);
        EXPECT_NE(e.name[0], ' ');
        EXPECT_TRUE(drawableByTheStrokedFont(e.name));
        EXPECT_EQ(plat::charCount(e.name), ziru::PLACE_NAME_CHARS);
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(e.name).second) << "twice";
        // Exactly four numbers after the name: longitude, latitude, the two zones.
        const auto fields = words(line.substr(e.name.size()));
        // Fatal, since four fields are indexed below. The line is cut by the byte length of the
        // name and not by 19, because an umlaut takes two bytes in UTF-8.
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_TRUE(isTwoDecimals(fields[0]) && isTwoDecimals(fields[1]));
        EXPECT_TRUE(isInteger(fields[2]) && isInteger(fields[3]));
        EXPECT_LE(std::abs(e.longitude), 180.0f);
        EXPECT_LE(std::abs(e.latitude), 90.0f);
        EXPECT_GE(e.zoneJanuary, -12);
        EXPECT_LE(e.zoneJanuary, 14);
        // Summer time adds one hour in the summer of the place's own hemisphere.
        const int summer = e.latitude >= 0 ? e.zoneJune - e.zoneJanuary : e.zoneJanuary - e.zoneJune;
        // Köln gives 2 - 1 = 1; Sydney, with its negative latitude, is taken the other way round
        // as 11 - 10 = 1; Buenos Aires gives -3 - (-3) = 0.
        EXPECT_TRUE(summer == 0 || summer == 1) << summer;
        // West positive: local mean time lies within 1.6 hours of standard time, which catches a
        // sign error wherever the place is not close to its zone meridian.
        EXPECT_LT(std::abs(-e.longitude / 15.0f - std::min(e.zoneJanuary, e.zoneJune)), 1.6f);
    }
}

TEST_F(ShippedPlaceList, HasTheCapitalsAndKnownPlaces) {
    const auto list = entries();
    EXPECT_GT(list.size(), 150u);
    for (const char* capital :
         {"Kiel", "Hamburg", "Bremen", "Hannover", "Schwerin", "Berlin", "Potsdam", "Magdeburg", "Düsseldorf",
          "Wiesbaden", "Mainz", "Saarbrücken", "Stuttgart", "München", "Erfurt", "Dresden", "Wien", "Graz", "Linz",
          "Salzburg", "Innsbruck", "Klagenfurt", "Bregenz", "Eisenstadt", "St. Pölten", "Bern", "Zürich", "Genf",
          "Basel", "Köln", "Frankfurt am Main", "Leipzig", "Nürnberg"}) {
        EXPECT_NE(find(list, capital), nullptr) << capital;
    }
    struct Known {
        const char* name;
        float longitude, latitude;
        int16_t zoneJanuary, zoneJune;
    };
    for (const Known& k : {Known{"Köln", -6.96f, 50.94f, 1, 2}, Known{"Sydney", -151.21f, -33.87f, 11, 10},
                           Known{"Buenos Aires", 58.38f, -34.60f, -3, -3}, Known{"New York", 74.01f, 40.71f, -5, -4},
                           Known{"Tokio", -139.69f, 35.69f, 9, 9}, Known{"Kapstadt", -18.42f, -33.92f, 2, 2},
                           Known{"London", 0.13f, 51.51f, 0, 1}}) {
        const PlaceEntry* e = find(list, k.name);
        // Fatal, because the entry is dereferenced in the lines below.
        ASSERT_NE(e, nullptr) << k.name;
        EXPECT_FLOAT_EQ(e->longitude, k.longitude) << k.name;
        EXPECT_FLOAT_EQ(e->latitude, k.latitude) << k.name;
        EXPECT_EQ(e->zoneJanuary, k.zoneJanuary) << k.name;
        EXPECT_EQ(e->zoneJune, k.zoneJune) << k.name;
    }
    // Every continent, both hemispheres.
    int south = 0, west = 0, east = 0;
    for (const PlaceEntry& e : list) {
        // Each comparison adds 0 or 1. West is positive, so New York at 74.01 counts as west and
        // Tokio at -139.69 as east, while Köln counts as neither. Sydney counts as both south and
        // east.
        south += e.latitude < 0;
        west += e.longitude > 30;
        east += e.longitude < -100;
    }
    EXPECT_GE(south, 20);
    EXPECT_GE(west, 20);
    EXPECT_GE(east, 20);
}

// The names fit the 130-pixel columns of the selection page beside the numbers.
TEST_F(ShippedPlaceList, NamesFitTheirColumn) {
    plat::Surface s;
    // The style has to be set before anything is measured, as the widths below depend on it.
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, 4);
    const auto list = entries();
    // The number of the last entry has the most digits, so its width is used for all rows. If it
    // were 24 pixels wide, a name could take up to 100: 5 + 100 is below 130 - 24 = 106.
    const int numberWidth = s.textWidth(std::to_string(list.size()));
    for (const PlaceEntry& e : list) EXPECT_LT(5 + s.textWidth(e.name), 130 - numberWidth) << e.name;
}

TEST(ShippedData, InformationFileIsGermanCp437WithShortLines) {
    const std::string path = std::string(ZIRU_SOURCE_DIR) + "/data/ziru.inf";
    const std::string bytes = dlgtest::readBytes(path);
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 lead byte";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const auto lines = plat::readTextLines(path);
    ASSERT_TRUE(lines.has_value());
    std::string all;
    for (const std::string& line : *lines) {
        EXPECT_LE(plat::charCount(line), 79u) << line;
        // The carriage returns of the file have to be gone after readTextLines.
        EXPECT_EQ(line.find('\r'), std::string::npos);
        // The line feed between the lines keeps a term that is broken over two lines from being
        // found, so each term below has to stand whole on one line.
        all += line + "\n";
    }
    for (const char* needed : {"Dämmerung", "~/.local/share/zyklora-uhr", "ZIRU_VIEWER", "ZIRU_PRINTER", "ZIRU_EDITOR",
                               "ziru.exe", "ziru_h.exe", "ziru.dat", "ziru.ort", "ziru.jub", "ziru.bis", "14Tage.txt",
                               "1Jahr.txt", "v.ex", "[Esc]", "[*]", "[o]", "[h]", "ÖSTLICH NEGATIV"}) {
        EXPECT_NE(all.find(needed), std::string::npos) << needed;
    }
}

TEST(ShippedData, AnniversaryListHasNameDayMonthYearLines) {
    const auto lines = plat::readTextLines(std::string(ZIRU_SOURCE_DIR) + "/data/ziru.jub");
    ASSERT_TRUE(lines.has_value());
    for (const std::string& line : *lines) {
        // A name without digits, a blank, then day, month, year without leading zeros (the
        // clock reads those as octal numbers).
        const size_t digit = line.find_first_of("0123456789");
        ASSERT_NE(digit, std::string::npos) << line;
        // At least one character and the blank have to come before the first digit; this also
        // keeps digit - 1 in range.
        ASSERT_GT(digit, 1u);
        // Also refuses a signed day, as the minus would stand where the blank is expected.
        EXPECT_EQ(line[digit - 1], ' ');
        const auto fields = words(line.substr(digit));
        ASSERT_EQ(fields.size(), 3u) << line;
        // The second argument refuses leading zeros: "8" passes, "08" does not.
        for (const std::string& f : fields) EXPECT_TRUE(isInteger(f, false)) << line;
        EXPECT_LE(fields[0].size(), 2u);
        EXPECT_LE(fields[1].size(), 2u);
        EXPECT_LE(plat::charCount(line), 78u);
    }
}

}  // namespace
