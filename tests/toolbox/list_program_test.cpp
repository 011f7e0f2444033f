// The list editor and the sorter through the tool box program: the passes over ziru.ort and
// ziru.jub with their keys, the write-back in the fixed column layout, the work files, a
// refused record, a list that cannot be written, and sorting in CP437 byte order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "core/formats/file_formats.h"
#include "platform/textfile.h"
#include "tests/toolbox/installation.h"
#include "toolbox/list_sort.h"

namespace {

using namespace tbtest;

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// A record in the fixed column layout (names in CP437, one byte a character).
std::string laid(const char* name, const char* a, const char* b, const char* c, const char* d = "") {
    char line[160];
    std::snprintf(line, sizeof line, "%-25s %8s %10s %12s %8s", name, a, b, c, d);
    return line;
}

// Six places; the names in the first 23 columns, the values after them, spaced freely.
const std::vector<std::string> PLACES = {
    "Aachen                   -6.08 50.78 1 2",
    "Berlin                    -13.40       52.52 1 2",
    "K\x94ln                     -6.96 50.94 1 2",
    "M\x81nchen                  -11.58  48.14  1  2",
    "Wien                      -16.37 48.21 1 2",
    "Z\x81rich                    -8.54 47.38 1 2",
};
const std::vector<std::string> PLACES_LAID = {
    laid("Aachen", "-6.08", "50.78", "1", "2"),   laid("Berlin", "-13.40", "52.52", "1", "2"),
    laid("K\x94ln", "-6.96", "50.94", "1", "2"),  laid("M\x81nchen", "-11.58", "48.14", "1", "2"),
    laid("Wien", "-16.37", "48.21", "1", "2"),    laid("Z\x81rich", "-8.54", "47.38", "1", "2"),
};

std::vector<std::string> without(std::vector<std::string> v, size_t index) {
    v.erase(v.begin() + static_cast<long>(index));
    return v;
}
std::vector<std::string> with(std::vector<std::string> v, size_t index, const std::string& line) {
    v.insert(v.begin() + static_cast<long>(index), line);
    return v;
}

std::vector<std::string> linesOf(const std::string& crlfText) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < crlfText.size()) {
        const size_t end = crlfText.find("\r\n", start);
        lines.push_back(crlfText.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class PlaceListEditor : public testing::Test {
protected:
    Installation inst_;
    void SetUp() override { inst_.dir().write("ziru.ort", crlf(PLACES)); }
    // Menu key 6, then the keys; the tool box ends at its exit menu.
    std::string edit(const std::string& keys) {
        const auto r = inst_.run("6" + keys);
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 0);
        return inst_.dir().read("ziru.ort");
    }
};

TEST_F(PlaceListEditor, EscOnTheFirstRecordAndNWritesTheListInTheFixedLayout) {
    EXPECT_EQ(edit("{Esc}n"), crlf(PLACES_LAID));
    EXPECT_EQ(inst_.dir().read("list.dat"), crlf(PLACES));
    EXPECT_EQ(inst_.dir().read("list.txt"), crlf(PLACES));
}

TEST(ShippedPlaceList, EscAndNKeepsEveryPlaceAsTheClockReadsIt) {
    Installation inst;
    const auto before = ziru::readPlaceList(inst.dir().file("ziru.ort").string());
    ASSERT_TRUE(before);
    ASSERT_EQ(before->size(), 329u);
    const auto r = inst.run("6{Esc}n");
    ASSERT_FALSE(r.timedOut);
    const auto after = ziru::readPlaceList(inst.dir().file("ziru.ort").string());
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), before->size());
    for (size_t i = 0; i < before->size(); ++i) {
        const ziru::PlaceEntry &a = (*before)[i], &b = (*after)[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.longitude, a.longitude) << a.name;
        EXPECT_EQ(b.latitude, a.latitude) << a.name;
        EXPECT_EQ(b.zoneJanuary, a.zoneJanuary) << a.name;
        EXPECT_EQ(b.zoneJune, a.zoneJune) << a.name;
    }
    for (const std::string& line : linesOf(inst.dir().read("ziru.ort")))
        EXPECT_EQ(line.size(), 67u) << "the fixed columns: " << line;
}

TEST_F(PlaceListEditor, AKeepsTheListByteForByteAndListTxtHoldsTheEdits) {
    EXPECT_EQ(edit("{Enter}-{Esc}a"), crlf(PLACES));
    EXPECT_EQ(inst_.dir().read("list.txt"), crlf(without(PLACES, 1)));
}

TEST_F(PlaceListEditor, MinusOnRecordThreeDeletesIt) {
    EXPECT_EQ(edit("{Enter}{Enter}-{Esc}n"), crlf(without(PLACES_LAID, 2)));
}

TEST_F(PlaceListEditor, PlusOnRecordThreeAddsTheTypedRecordAfterIt) {
    const std::string typed = "Neustadt               -8.14 49.35 1 2";
    const std::string record = laid("Neustadt", "-8.14", "49.35", "1", "2");
    EXPECT_EQ(edit("{Enter}{Enter}+" + typed + "{Enter}j{Esc}n"), crlf(with(PLACES_LAID, 3, record)));
    EXPECT_EQ(inst_.dir().read("list.txt"), crlf(with(PLACES, 3, record)));
}

// Typed with single blanks: the record is shown laid out before the question, and taken so.
TEST_F(PlaceListEditor, ARecordTypedWithBlanksBetweenTheFieldsIsShownAndTakenLaidOut) {
    const std::string typed = "G\u00f6rlitz-S\u00fcd -14.99 51.15 1 2";
    edit("+" + typed + "{Enter}");
    EXPECT_TRUE(rowShows(inst_.picture(), 9, plat::fromCp437(laid("G\x94rlitz-S\x81" "d", "-14.99", "51.15", "1", "2")), 13));
    EXPECT_EQ(edit("+" + typed + "{Enter}j{Esc}n"),
              crlf(with(PLACES_LAID, 1, laid("G\x94rlitz-S\x81" "d", "-14.99", "51.15", "1", "2"))));
}

TEST_F(PlaceListEditor, EscAtTheQuestionAfterPlusAddsNothing) {
    EXPECT_EQ(edit("{Enter}+Anderswo -7.0 50.0 1 2{Enter}{Esc}{Esc}n"), crlf(PLACES_LAID));
}

TEST_F(PlaceListEditor, EscWhileTypingLeavesTheRecordAsItWas) {
    EXPECT_EQ(edit("{Enter}+Anderswo -7.0{Esc}{Esc}n"), crlf(PLACES_LAID));
    EXPECT_EQ(edit("{Enter}cAnders{Esc}{Esc}n"), crlf(PLACES_LAID));
}

TEST_F(PlaceListEditor, BackspaceOnRecordFiveShowsRecordFourAgainWithTheEarlierChanges) {
    const std::string changed = "Berlin-Mitte           -13.40 52.52 1 2";
    const std::string keys = "{Enter}c" + changed + "{Enter}j{Enter}{Enter}{Backspace}";
    edit(keys);
    EXPECT_TRUE(rowShows(inst_.picture(), 8, plat::fromCp437(PLACES[3]), 14)) << "record 4 again";
    std::vector<std::string> expected = PLACES_LAID;
    expected[1] = laid("Berlin-Mitte", "-13.40", "52.52", "1", "2");
    EXPECT_EQ(edit(keys + "{Esc}n"), crlf(expected));
}

// After a deletion the record before the one where Backspace was pressed is still the one shown.
TEST_F(PlaceListEditor, BackspaceAfterADeletionShowsTheRecordBefore) {
    edit("{Enter}-{Enter}{Enter}{Backspace}");
    EXPECT_TRUE(rowShows(inst_.picture(), 8, plat::fromCp437(PLACES[3]), 14));
    EXPECT_EQ(edit("{Enter}-{Enter}{Enter}{Backspace}{Backspace}{Esc}n"), crlf(without(PLACES_LAID, 1)));
}

TEST_F(PlaceListEditor, BackspaceOnRecordOneEndsTheEditing) {
    EXPECT_EQ(edit("{Backspace}n"), crlf(PLACES_LAID));
    EXPECT_EQ(inst_.dir().read("list.txt"), crlf(PLACES));
}

TEST_F(PlaceListEditor, EscAtTheQuestionAfterCKeepsTheRecord) {
    EXPECT_EQ(edit("cAnderswo               1 2 3 4{Enter}{Esc}{Esc}n"), crlf(PLACES_LAID));
}

TEST_F(PlaceListEditor, ANameLongerThanThePlaceListReadsIsRefusedAndAskedForAgain) {
    const std::string tooLong = "Ein sehr langer Ortsname -7.0 50.0 1 2";
    edit("c" + tooLong + "{Enter}j");
    const Picture pic = inst_.picture();
    EXPECT_TRUE(rowShows(pic, 9, std::string(55, '.'), 10)) << "the input is cleared for a new try";
    EXPECT_GT(pic.count(12, 0, 10 * 16, 639, 11 * 16 - 1), 200) << "a message in row 11";
    EXPECT_FALSE(inst_.dir().exists("list.txt")) << "the pass goes on";

    std::vector<std::string> expected = PLACES_LAID;
    expected[0] = laid("Kurzort", "-7.0", "50.0", "1", "2");
    EXPECT_EQ(edit("c" + tooLong + "{Enter}jKurzort -7.0 50.0 1 2{Enter}j{Esc}n"), crlf(expected));
}

// Starts the program as nobody when the tests run as root, who may write anywhere.
constexpr const char* UNPRIVILEGED_START =
    "#!/bin/sh\n"
    "if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 --clear-groups ./ziru_h.exe; fi\n"
    "exec ./ziru_h.exe\n";

// The directory becomes unwritable while the final question waits: the write-back fails, the
// old list stays, and a message says so.
TEST_F(PlaceListEditor, AWriteBackThatCannotBeWrittenKeepsTheOldList) {
    const std::string before = inst_.dir().read("ziru.ort");
    WorkDir starter("toolbox-start");
    starter.write("start", UNPRIVILEGED_START);
    chmod(starter.file("start").c_str(), 0755);
    chmod(starter.path().c_str(), 0777);
    chmod(inst_.dir().path().c_str(), 0777);
    std::thread lock([&] {
        // list.txt is written just before the final question, which waits for its key.
        for (int i = 0; i < 200 && !inst_.dir().exists("list.txt"); ++i) usleep(20000);
        chmod(inst_.dir().path().c_str(), 0555);
    });
    const auto r = progtest::runHeadless(starter.file("start"), inst_.dir(),
                                         {{"ZIRU_KEYS", "6{Esc}{Wait:3}n"},
                                          {"ZIRU_SNAPSHOT", starter.file("end.png").string()},
                                          {"ZIRU_CLOCK", CLOCK}});
    lock.join();
    chmod(inst_.dir().path().c_str(), 0755);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(inst_.dir().read("ziru.ort"), before);
    const Picture pic = progtest::readPicture(starter.file("end.png"));
    ASSERT_TRUE(pic.ok);
    EXPECT_GT(pic.count(12, 0, 16, 639, 63), 500) << "the message in light red";
}

// Five anniversaries, the name in the first 23 columns.
const std::vector<std::string> ANNIVERSARIES = {
    "Goethe                 28 8 1749", "Mozart                 27 1 1756", "Curie                  7 11 1867",
    "Einstein               14 3 1879", "Mondlandung            20 7 1969",
};

TEST(AnniversaryListEditor, ThePassesOnZiruJub) {
    Installation inst;
    inst.dir().write("ziru.jub", crlf(ANNIVERSARIES));
    // 1 kept, 2 deleted, 3 changed, 4 followed by a new one, Backspace on 5 shows the new one
    // again; a name with a digit is refused on the way.
    const std::string keys =
        "7{Enter}-"
        "cApollo 11 20 7 1969{Enter}j"
        "Marie Curie 7 11 1867{Enter}j"
        "+Neujahr 08 01 2000{Enter}j"
        "{Backspace}";
    auto r = inst.run(keys);
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(rowShows(inst.picture(), 8, laid("Neujahr", "8", "1", "2000"), 14));
    r = inst.run(keys + "{Esc}n");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(inst.dir().read("ziru.jub"),
              crlf({laid("Goethe", "28", "8", "1749"), laid("Marie Curie", "7", "11", "1867"),
                    laid("Einstein", "14", "3", "1879"), laid("Neujahr", "8", "1", "2000"),
                    laid("Mondlandung", "20", "7", "1969")}));
}

std::string trimmedRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// The entries the clocks read from a list file, in file order, names without trailing blanks.
std::vector<std::string> placesRead(const fs::path& file) {
    std::vector<std::string> out;
    const std::vector<ziru::PlaceEntry> entries = ziru::readPlaceList(file.string()).value();
    for (const ziru::PlaceEntry& e : entries) {
        char values[96];
        std::snprintf(values, sizeof values, "|%.9g|%.9g|%d|%d", e.longitude, e.latitude, e.zoneJanuary, e.zoneJune);
        out.push_back(trimmedRight(e.name) + values);
    }
    return out;
}
std::vector<std::string> anniversariesRead(const fs::path& file) {
    std::vector<std::string> out;
    for (const ziru::AnniversaryEntry& e : ziru::parseAnniversaryList(plat::readTextLines(file.string()).value()))
        out.push_back(trimmedRight(e.name) + "|" + std::to_string(e.day) + "|" + std::to_string(e.month) + "|" +
                      std::to_string(e.year));
    return out;
}

// The shipped list is in the fixed columns already: Esc and "n" leave it as it is.
TEST(ShippedAnniversaryList, EscAndNKeepsEveryAnniversaryAsTheClockReadsIt) {
    Installation inst;
    const std::string before = inst.dir().read("ziru.jub");
    const std::vector<std::string> read = anniversariesRead(inst.dir().file("ziru.jub"));
    ASSERT_EQ(read.size(), 8u);
    EXPECT_EQ(read[4], "Albert Einstein|14|3|1879");
    const auto r = inst.run("7{Esc}n");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(anniversariesRead(inst.dir().file("ziru.jub")), read);
    EXPECT_EQ(inst.dir().read("ziru.jub"), before);
}

// Lists as a text editor leaves them: every entry reads the same after Esc and "n", and a line
// that is no entry stays as it stands.
TEST(ListEditor, EscAndNKeepsWhatTheClocksReadFromHandWrittenLists) {
    struct Case {
        const char* key;
        const char* file;
        std::vector<std::string> lines;
        std::vector<std::string> (*read)(const fs::path&);
    };
    const std::string sixty(60, 'n');
    const Case cases[] = {
        {"6",
         "ziru.ort",
         {
             "Bonn               -7.10 50.73 1 2",             // the numbers from column 20
             "K\x94ln (Beispiel)    -6.96,50.94,1,2",           // a short name padded to 19
             "Sydney             -151.20833 -33.86785 10 11",   // values longer than their columns
             "Aachen -6.08 50.78 1 2",                          // single blanks: no place for the clocks
             "Orte, von Hand gepflegt",
         },
         placesRead},
        {"7",
         "ziru.jub",
         {
             "Albert Einstein 14 3 1879",
             "Johann Wolfgang von Goethe 28 8 1749",
             "Tag der Deutschen Einheit 3 10 1990",
             "Neujahr 08 010 2000",  // leading zeros, decimal as meant
             sixty + " 1 1 2000",
             "Caesar 15 3 -44",
             "Geburtstage, von Hand gepflegt",
         },
         anniversariesRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Installation inst;
        inst.dir().write(c.file, crlf(c.lines));
        const std::vector<std::string> before = c.read(inst.dir().file(c.file));
        ASSERT_EQ(before.size(), c.lines.size() - (c.key == std::string("7")));
        const auto r = inst.run(std::string(c.key) + "{Esc}n");
        ASSERT_FALSE(r.timedOut);
        EXPECT_EQ(c.read(inst.dir().file(c.file)), before);
        const std::vector<std::string> after = linesOf(inst.dir().read(c.file));
        ASSERT_EQ(after.size(), c.lines.size());
        EXPECT_EQ(after.back(), c.lines.back()) << "no entry: as it stands";
        EXPECT_EQ(after[0], c.key == std::string("6") ? laid("Bonn", "-7.10", "50.73", "1", "2")
                                                      : laid("Albert Einstein", "14", "3", "1879"));
    }
}

// The sorter moves whole lines: every place of the shipped list is read as before.
TEST(ShippedPlaceList, TheSorterKeepsEveryPlace) {
    Installation inst;
    std::vector<std::string> before = placesRead(inst.dir().file("ziru.ort"));
    const auto r = inst.run("4");
    ASSERT_FALSE(r.timedOut);
    std::vector<std::string> after = placesRead(inst.dir().file("ziru.ort"));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

TEST(ListEditor, AMissingListSaysSoAndWritesNoWorkFiles) {
    Installation inst;
    fs::remove(inst.dir().file("ziru.ort"));
    const auto r = inst.run("6");
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(rowShows(inst.picture(), 2, " DIE QUELLDATEI FEHLT !", 9));
    EXPECT_FALSE(inst.dir().exists("list.dat"));
}

bool cp437Less(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

TEST(ListSorter, SortsTheShippedPlaceList) {
    Installation inst;
    const std::vector<std::string> before = linesOf(inst.dir().read("ziru.ort"));
    ASSERT_EQ(before.size(), 329u);
    const auto r = inst.run("4");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    // The menu stays, with the note beside the entry (its first letters under the entry's end).
    const Picture menu = inst.picture();
    EXPECT_TRUE(cellsShow(menu, 7, 17, "[ 4 ] = Ortsliste           alphabetisch sortieren", 10));
    EXPECT_TRUE(cellsShow(menu, 57, 17, " erledigt", 14));
    std::vector<std::string> after = linesOf(inst.dir().read("ziru.ort"));
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end(), cp437Less));
    std::vector<std::string> expected = before;
    std::sort(expected.begin(), expected.end(), cp437Less);
    EXPECT_EQ(after, expected);
}

TEST(ListSorter, SortsA298LineAnniversaryListWithUmlautsAfterZ) {
    Installation inst;
    std::vector<std::string> lines;
    const char* firsts[] = {"\x84", "Z", "z", "a", "\x81", "A", "\x94", "\x8e"};  // ä Z z a ü A ö Ä
    for (int i = 0; i < 298; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%sName %03d %d %d %d", firsts[i % 8], 297 - i, i % 28 + 1, i % 12 + 1,
                      1900 + i);
        lines.push_back(line);
    }
    inst.dir().write("ziru.jub", crlf(lines));
    const auto r = inst.run("5");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> after = linesOf(inst.dir().read("ziru.jub"));
    ASSERT_EQ(after.size(), 298u);
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end(), cp437Less));
    // A, Z, a, z, then ü (129), ä (132), Ä (142), ö (148).
    std::string order;
    for (const std::string& l : after)
        if (order.empty() || order.back() != l[0]) order += l[0];
    EXPECT_EQ(order, "AZaz\x81\x84\x8e\x94");
}

// Read as UTF-8, "├╢" is CP437 "\xC3\xB6", which is UTF-8 "ö": written in CP437 the sorted
// list would read otherwise.
TEST(ListSorter, AListThatWouldReadInAnotherCodePageIsRefusedAndLeftAsItWas) {
    Installation inst;
    const std::string before = "\u251c\u2562rger             -7.10 50.73 1 2\r\nBonn               -7.10 50.73 1 2\r\n";
    inst.dir().write("ziru.ort", before);
    const auto r = inst.run("4");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(inst.dir().read("ziru.ort"), before);
    EXPECT_GT(inst.picture().count(12, 0, 0, 639, 399), 300) << "a message in light red";
}

TEST(ListSorter, AFileBeyondTheBoundIsRefusedAndLeftAsItWas) {
    Installation inst;
    std::vector<std::string> lines(toolbox::MAX_SORT_LINES + 1, "b");
    lines.front() = "z";
    const std::string before = crlf(lines);
    inst.dir().write("ziru.ort", before);
    const auto r = inst.run("4x");
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(inst.dir().read("ziru.ort"), before);
}

}  // namespace
