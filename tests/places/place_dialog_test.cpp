// The place selection on the graphics screen, the first-run message boxes and the first run,
// driven in-process by a headless PC typing a key script in a temporary working directory.
// When the script is used up, the next wait for a key ends the "program" (plat::ProgramExit),
// so the screen can be looked at as it stood at that wait.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/places.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "dialogs/headless.h"
#include "zeiten/times_profile.h"

namespace {

using dlgtest::headlessPc;
using dlgtest::WorkingDir;
using ziru::PlaceEntry;

constexpr int LIST_COLOUR = 3, PROMPT_COLOUR = 12, WELCOME_COLOUR = 14;
constexpr int BELOW_THE_TYPED_NUMBER = 16;

// "Ort 001" ... with longitude -i/10, latitude 40 + i/100 and zones that differ per entry.
std::vector<PlaceEntry> writePlaceList(size_t n) {
    std::string text;
    for (size_t i = 1; i <= n; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "Ort %03zu%12s%8.2f %10.2f %12d %8d\r\n", i, "", -static_cast<double>(i) / 10,
                      40.0 + static_cast<double>(i) / 100, static_cast<int>(i % 5), static_cast<int>(i % 5) + 1);
        text += line;
    }
    dlgtest::writeBytes(ziru::PLACE_LIST_FILE, text);
    return ziru::readPlaceList(ziru::PLACE_LIST_FILE).value();
}

// Runs f until it returns (nullopt) or ends the program (its status).
template <typename F>
std::optional<int> runUntilEnd(F&& f) {
    try {
        f();
    } catch (const plat::ProgramExit& e) {
        return e.status;
    }
    return std::nullopt;
}

// From row `top` down; below row 15 (the prompt's rule) the typed number does not reach.
bool sameScreen(const plat::Surface& a, const plat::Surface& b, int top = 0) {
    for (int y = top; y <= a.maxY(); ++y)
        for (int x = 0; x <= a.maxX(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

plat::Surface pageOf(const std::vector<PlaceEntry>& entries, int page) {
    plat::Surface ref;
    ziru::drawPlacePage(ref, entries, page, ref.maxX());
    return ref;
}

class PlaceListDialog : public testing::Test {
protected:
    WorkingDir dir_;
    ziru::ClockState st_;

    void SetUp() override { st_.place = {"Heim", -7.0f, 50.0f, 1, 2}; }

    // The screen at the first wait for a key after the script.
    std::unique_ptr<plat::Pc> screenAfter(const std::string& keys) {
        auto pc = headlessPc(keys);
        EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), 0);
        return pc;
    }
};

TEST_F(PlaceListDialog, TakesTheNumberedEntryWithItsZonesApart) {
    const auto entries = writePlaceList(151);
    for (const auto& [keys, number] : std::vector<std::pair<std::string, size_t>>{
             {"12{Enter}", 12}, {"{Enter}151{Enter}", 151}, {"{Enter}{Enter}1{Enter}", 1}, {"0x0A{Enter}", 10}}) {
        SCOPED_TRACE(keys);
        st_.listPlaceActive = 0;
        auto pc = headlessPc(keys);
        EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), std::nullopt);
        const PlaceEntry& e = entries[number - 1];
        EXPECT_EQ(st_.place.name, e.name);
        EXPECT_EQ(st_.place.longitude, e.longitude);
        EXPECT_EQ(st_.place.latitude, e.latitude);
        EXPECT_EQ(st_.listZoneJanuary, e.zoneJanuary);
        EXPECT_EQ(st_.listZoneJune, e.zoneJune);
        EXPECT_EQ(st_.place.zoneJanuary, 1) << "the settings zones stay";
        EXPECT_EQ(st_.place.zoneJune, 2);
        EXPECT_EQ(st_.listPlaceActive, 1);
        EXPECT_TRUE(pc->scriptExhausted());
    }
    EXPECT_FALSE(plat::fileExists(ziru::SETTINGS_FILE));
}

TEST_F(PlaceListDialog, EnterPagesForwardAndBackToTheFirstPage) {
    const auto entries = writePlaceList(151);
    const plat::Surface first = pageOf(entries, 0), second = pageOf(entries, 1);
    EXPECT_FALSE(sameScreen(first, second));
    EXPECT_TRUE(sameScreen(screenAfter("")->surface(), first));
    EXPECT_TRUE(sameScreen(screenAfter("{Enter}")->surface(), second));
    EXPECT_TRUE(sameScreen(screenAfter("{Enter}{Enter}")->surface(), first));
    EXPECT_TRUE(sameScreen(screenAfter("0{Enter}")->surface(), second)) << "0 is the same as nothing";
    EXPECT_TRUE(sameScreen(screenAfter("Nummer{Enter}")->surface(), second));
}

// Paging and choosing on lists with a partial and with an exactly full last page: the entry
// chosen and the page the dialog stands on at the end.
TEST_F(PlaceListDialog, PagesAndChoicesOverTheWholeList) {
    struct Case {
        size_t listSize;
        const char* keys;
        size_t chosen;  // 0: none, the place stays
        int lastPage;   // the page shown when the dialog returned or waited for more keys
    } cases[] = {
        {400, "7{Enter}", 7, 0},
        {400, "{Enter}{Enter}400{Enter}", 400, 2},  // the partial last page
        {400, "{Enter}{Enter}151{Enter}", 151, 2},  // numbers count over the whole list
        {400, "{Enter}{Enter}401{Enter}1{Enter}", 1, 2},
        {400, "{Enter}{Enter}{Enter}2{Enter}", 2, 0},  // round to the first page
        {450, "{Enter}{Enter}{Enter}450{Enter}", 450, 3},  // the empty page after a full last one
        {450, "{Enter}{Enter}{Enter}{Enter}", 0, 0},
        {400, "{Enter}{Esc}", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.listSize << " " << c.keys);
        const auto entries = writePlaceList(c.listSize);
        st_.place = {"Heim", -7.0f, 50.0f, 1, 2};
        auto pc = headlessPc(c.keys);
        runUntilEnd([&] { ziru::placeListDialog(st_, *pc); });
        EXPECT_EQ(st_.place.name, c.chosen == 0 ? "Heim" : entries[c.chosen - 1].name);
        if (c.chosen != 0) {
            EXPECT_EQ(st_.listZoneJune, entries[c.chosen - 1].zoneJune);
        }
        EXPECT_TRUE(sameScreen(pc->surface(), pageOf(entries, c.lastPage), BELOW_THE_TYPED_NUMBER));
    }
}

// Keys that run a step just before each one is read, on the headless keyboard.
class KeysWithAStep final : public plat::Backend {
public:
    KeysWithAStep(std::unique_ptr<plat::Backend> keys, std::function<void(int read)> step)
        : keys_(std::move(keys)), step_(std::move(step)) {}
    bool keyWaiting() override { return keys_->keyWaiting(); }
    int readKey() override {
        step_(read_++);
        return keys_->readKey();
    }
    void screenChanged() override { keys_->screenChanged(); }
    bool scriptExhausted() const override { return keys_->scriptExhausted(); }
    std::optional<std::string> unusedKeys() const override { return keys_->unusedKeys(); }

private:
    std::unique_ptr<plat::Backend> keys_;
    std::function<void(int)> step_;
    int read_ = 0;
};

// The list is read when the dialog opens: ziru.ort taken away while the first page is shown
// changes nothing of the paging or the choice.
TEST_F(PlaceListDialog, TheListIsReadOnceWhenTheDialogOpens) {
    const auto entries = writePlaceList(400);
    static const char* const KEYS = "{Enter}{Enter}3{Enter}";
    plat::PcSettings settings = testsupport::headlessSettings(KEYS, "2020-12-20 12:00:00");
    settings.video = plat::Video::Sdl;  // the window maker below gives the keyboard
    plat::Pc pc(settings, [](plat::Surface&, const plat::PcClock& clock, const plat::WindowOptions&, plat::EndProgram end,
                             std::string*) -> std::unique_ptr<plat::Backend> {
        return std::make_unique<KeysWithAStep>(plat::makeHeadlessBackend(clock, KEYS, std::move(end)), [](int read) {
            if (read == 0) std::filesystem::remove(ziru::PLACE_LIST_FILE);
        });
    });
    EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, pc); }), std::nullopt);
    EXPECT_FALSE(plat::fileExists(ziru::PLACE_LIST_FILE));
    EXPECT_EQ(st_.place.name, entries[2].name);
    EXPECT_TRUE(sameScreen(pc.surface(), pageOf(entries, 2), BELOW_THE_TYPED_NUMBER));
}

// A number that matches no entry is refused: the page it was typed on comes again.
TEST_F(PlaceListDialog, NumbersWithoutAnEntryAreAskedAgain) {
    const auto entries = writePlaceList(151);
    EXPECT_TRUE(sameScreen(screenAfter("152{Enter}")->surface(), pageOf(entries, 0)));
    EXPECT_TRUE(sameScreen(screenAfter("-1{Enter}")->surface(), pageOf(entries, 0)));
    EXPECT_TRUE(sameScreen(screenAfter("{Enter}99999999999{Enter}")->surface(), pageOf(entries, 1)));
    EXPECT_EQ(st_.place.name, "Heim");

    auto pc = headlessPc("152{Enter}3{Enter}");
    EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), std::nullopt);
    EXPECT_EQ(st_.place.name, entries[2].name);
}

TEST_F(PlaceListDialog, MissingListEndsTheProgramAfterAMessageAndOneKey) {
    auto pc = headlessPc("xy");
    EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), 0);
    EXPECT_NE(dlgtest::screenText(pc->console()).find("Die Orts-Datei fehlt."), std::string::npos);
    EXPECT_FALSE(pc->scriptExhausted()) << "exactly one key is read";
    EXPECT_EQ(st_.place.name, "Heim");
}

// What a page shows: five columns of 30 numbered names in cyan under the red prompt.
TEST(PlacePage, ShowsFiveColumnsOfThirtyAndThePrompt) {
    WorkingDir dir;
    const auto entries = writePlaceList(151);
    const plat::Surface first = pageOf(entries, 0);
    for (int col = 0; col < 5; ++col) {
        const int x = 25 + 130 * col;
        SCOPED_TRACE(col);
        EXPECT_GT(dlgtest::countColour(first, LIST_COLOUR, x - 24, 22, x + 100, 30), 0) << "first row, baseline 30";
        EXPECT_GT(dlgtest::countColour(first, LIST_COLOUR, x - 24, 457, x + 100, 465), 0) << "last row, baseline 465";
        EXPECT_EQ(dlgtest::countColour(first, LIST_COLOUR, x + 1, 16, x + 4, 470), 0) << "gap between number and name";
    }
    EXPECT_EQ(dlgtest::countColour(first, LIST_COLOUR, 0, 467, first.maxX(), first.maxY()), 0) << "nothing below row 30";
    EXPECT_GT(dlgtest::countColour(first, PROMPT_COLOUR, 30, 0, 500, 10), 0);
    EXPECT_EQ(first.pixel(0, 15), PROMPT_COLOUR);
    EXPECT_EQ(first.pixel(first.maxX(), 15), PROMPT_COLOUR);

    // Page 2: entry 151 alone, in the first row of the first column.
    const plat::Surface second = pageOf(entries, 1);
    EXPECT_GT(dlgtest::countColour(second, LIST_COLOUR, 0, 22, 125, 30), 0);
    EXPECT_EQ(dlgtest::countColour(second, LIST_COLOUR, 0, 16, second.maxX(), second.maxY()), dlgtest::countColour(second, LIST_COLOUR, 0, 16, 125, 31));
    EXPECT_EQ(dlgtest::countColour(pageOf(entries, 1), PROMPT_COLOUR, 0, 0, 639, 15), dlgtest::countColour(first, PROMPT_COLOUR, 0, 0, 639, 15));
}

TEST(PlacePage, AFullLastPageIsFollowedByAnEmptyOne) {
    for (const size_t n : {149u, 150u}) {
        WorkingDir dir;
        const auto entries = writePlaceList(n);
        ASSERT_EQ(ziru::nextPlacePage(0, entries.size()), 1);
        EXPECT_EQ(dlgtest::countColour(pageOf(entries, 1), LIST_COLOUR, 0, 0, 639, 479), 0) << n;
        EXPECT_GT(dlgtest::countColour(pageOf(entries, 1), PROMPT_COLOUR, 0, 0, 639, 15), 0) << n;
    }
}

TEST(FirstRunWelcome, BoxesAndTheModulesLines) {
    auto pc = headlessPc("");
    plat::Surface& s = pc->surface();
    ziru::firstRunWelcome(*pc, ziru::TIMES_PROFILE, ziru::FirstRunStage::BeforeSelection);
    EXPECT_EQ(s.pixel(40, 265), WELCOME_COLOUR);
    EXPECT_EQ(s.pixel(600, 265), WELCOME_COLOUR);
    EXPECT_GT(dlgtest::countColour(s, WELCOME_COLOUR, 100, 232, 540, 290), 200) << "three lines of text";
    EXPECT_EQ(dlgtest::countColour(s, WELCOME_COLOUR, 0, 0, 639, 225), 0);

    s.clear();
    ziru::firstRunWelcome(*pc, ziru::TIMES_PROFILE, ziru::FirstRunStage::AfterSelection);
    EXPECT_EQ(s.pixel(30, 265), WELCOME_COLOUR);
    EXPECT_EQ(s.pixel(610, 265), WELCOME_COLOUR);
    const plat::Surface times = s;

    ziru::ModuleProfile other = ziru::TIMES_PROFILE;
    other.dialogs.firstRunLines[0] = "Die Hotkeys stehen am unteren Bildrand der Zyklora-Uhr.";
    other.dialogs.firstRunLines[1] = "Weiter mit beliebiger Taste.";
    s.clear();
    ziru::firstRunWelcome(*pc, other, ziru::FirstRunStage::AfterSelection);
    int sameTop = 0, differentBottom = 0;
    for (int y = 211; y < 320; ++y) {
        for (int x = 31; x < 610; ++x) {
            const bool differs = s.pixel(x, y) != times.pixel(x, y);
            if (y < 268) sameTop += !differs;
            if (y >= 268) differentBottom += differs;
        }
    }
    EXPECT_EQ(sameTop, (268 - 211) * (610 - 31));
    EXPECT_GT(differentBottom, 100);
}

// A list without one usable entry (empty, blank lines, places off the Earth or in no civil
// zone) leads out as a missing list does: a message, one key, the end of the program.
TEST_F(PlaceListDialog, AListWithoutAUsablePlaceEndsAfterAMessageAndOneKey) {
    for (const std::string& list : {std::string(""), std::string("\r\n   \r\n\t\r\n"),
                                    std::string("Weit weg           1e20 50 1 2\r\n"),
                                    std::string("Keine Zone         -7 50 20000 -20000\r\n")}) {
        dlgtest::writeBytes(ziru::PLACE_LIST_FILE, list);
        auto pc = headlessPc("1{Enter}{Enter}1{Enter}");
        EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), 0) << list;
        EXPECT_NE(dlgtest::screenText(pc->console()).find("Die Orts-Datei enthält keinen gültigen Ort."),
                  std::string::npos)
            << list;
        EXPECT_EQ(st_.place.name, "Heim");
    }
}

// Entries outside what the coordinates dialog accepts are not offered; the others keep their
// order and are numbered without gaps.
TEST_F(PlaceListDialog, EntriesOffTheEarthOrInNoCivilZoneAreNotOffered) {
    dlgtest::writeBytes(ziru::PLACE_LIST_FILE,
                        "Zu weit westlich   181.0 50 1 2\r\n"
                        "Ganz im Osten      -180.9 -90.5 12 13\r\n"
                        "Zu weit noerdlich  10 91 1 2\r\n"
                        "Zone zu klein      10 50 -13 -12\r\n"
                        "Zone zu gross      10 50 14 15\r\n"
                        "Am Rand der Zonen  10 50 -12 14\r\n");
    auto pc = headlessPc("2{Enter}");
    EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *pc); }), std::nullopt);
    EXPECT_EQ(st_.place.name, "Am Rand der Zonen  ");
    EXPECT_EQ(st_.listZoneJanuary, -12);
    EXPECT_EQ(st_.listZoneJune, 14);
    auto first = headlessPc("1{Enter}");
    EXPECT_EQ(runUntilEnd([&] { ziru::placeListDialog(st_, *first); }), std::nullopt);
    EXPECT_EQ(st_.place.name, "Ganz im Osten      ");
}

class FirstRun : public testing::Test {
protected:
    WorkingDir dir_;
    ziru::ClockState st_;
};

TEST_F(FirstRun, StoresTheChosenPlaceAndWaitsForAKey) {
    const auto entries = writePlaceList(151);
    // An extended key at the first wait does not leave its scan code for the selection.
    auto pc = headlessPc("{F1}3{Enter}yz");
    EXPECT_EQ(runUntilEnd([&] { ziru::firstRun(st_, *pc, ziru::TIMES_PROFILE); }), std::nullopt);
    const PlaceEntry& e = entries[2];
    char expected[160];
    std::snprintf(expected, sizeof expected, "%s\r\n%f\r\n%f\r\n%d\r\n%d\r\n", e.name.c_str(),
                  static_cast<double>(e.longitude), static_cast<double>(e.latitude), e.zoneJanuary, e.zoneJune);
    EXPECT_EQ(dlgtest::readBytes(ziru::SETTINGS_FILE), expected);
    EXPECT_EQ(dlgtest::readBytes(ziru::SETTINGS_FILE).substr(0, 32), "Ort 003            \r\n-0.300000\r\n");
    EXPECT_EQ(st_.listPlaceActive, 1);
    EXPECT_FALSE(pc->scriptExhausted()) << "one key after the second box";
    EXPECT_EQ(pc->surface().pixel(30, 265), WELCOME_COLOUR) << "the second box stays";

    ziru::ClockState next;
    ASSERT_TRUE(ziru::readSettings(next));
    EXPECT_EQ(next.place.name, e.name);
    EXPECT_EQ(next.place.zoneJanuary, e.zoneJanuary);
    EXPECT_EQ(next.place.zoneJune, e.zoneJune);
}

// A ziru.dat whose place lies outside what the coordinates dialog accepts is no home place.
TEST_F(FirstRun, SettingsOutsideTheDialogsLimitsAreNotRead) {
    struct Case {
        const char* file;
        bool read;
    } cases[] = {
        {"Rand\r\n-180.9\r\n-90.5\r\n-12\r\n14\r\n", true},
        {"X\r\n1e20\r\n50\r\n1\r\n2\r\n", false},
        {"X\r\n181\r\n50\r\n1\r\n2\r\n", false},
        {"X\r\n-7\r\n91\r\n1\r\n2\r\n", false},
        {"X\r\n-7\r\n50\r\n-32768\r\n2\r\n", false},
        {"X\r\n-7\r\n50\r\n1\r\n15\r\n", false},
    };
    for (const Case& c : cases) {
        dlgtest::writeBytes(ziru::SETTINGS_FILE, c.file);
        ziru::ClockState st;
        st.place = {"vorher", 1.0f, 2.0f, 0, 0};
        EXPECT_EQ(ziru::readSettings(st), c.read) << c.file;
        EXPECT_EQ(st.place.name, c.read ? "Rand" : "vorher") << c.file;
    }
}

// The first run over an unusable ziru.dat says so beside the first box.
TEST_F(FirstRun, OverAnUnusableSettingsFileItSaysSo) {
    writePlaceList(3);
    dlgtest::writeBytes(ziru::SETTINGS_FILE, "X\r\n1e20\r\n50\r\n1\r\n2\r\n");
    auto pc = headlessPc("");
    EXPECT_EQ(runUntilEnd([&] { ziru::firstRun(st_, *pc, ziru::TIMES_PROFILE); }), 0);
    const std::string text = dlgtest::screenText(pc->console());
    EXPECT_NE(text.find("ziru.dat enthält keinen gültigen Ort"), std::string::npos) << text;
    EXPECT_EQ(pc->surface().pixel(40, 265), WELCOME_COLOUR) << "the first box";
}

TEST_F(FirstRun, WithoutAPlaceListItEndsAndLeavesNoSettings) {
    auto pc = headlessPc("xy");
    EXPECT_EQ(runUntilEnd([&] { ziru::firstRun(st_, *pc, ziru::TIMES_PROFILE); }), 0);
    EXPECT_FALSE(std::filesystem::exists(ziru::SETTINGS_FILE));
}

// ziru.dat cannot be written (here a directory has its name): a message, a key, status 1.
TEST_F(FirstRun, AFailedWriteIsReportedAndEndsTheProgram) {
    writePlaceList(5);
    std::filesystem::create_directory(ziru::SETTINGS_FILE);
    auto pc = headlessPc("x2{Enter}kz");
    EXPECT_EQ(runUntilEnd([&] { ziru::firstRun(st_, *pc, ziru::TIMES_PROFILE); }), 1);
    const std::string text = dlgtest::screenText(pc->console());
    EXPECT_NE(text.find("Der Ort wurde nicht gespeichert."), std::string::npos) << text;
    EXPECT_NE(text.find("ziru.dat"), std::string::npos);
    EXPECT_NE(text.find(dir_.path().filename().string()), std::string::npos) << "names the working directory";
    EXPECT_EQ(dlgtest::wordsBrokenAtTheEdge(pc->console()), std::vector<std::string>{}) << text;
    EXPECT_FALSE(pc->scriptExhausted()) << "one key after the message";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2)
        << "no temporary file left";
}

TEST_F(FirstRun, WriteSettingsReturnsFalseAndLeavesTheConsoleColour) {
    std::filesystem::create_directory(ziru::SETTINGS_FILE);
    auto pc = headlessPc("k");
    pc->console().textColour(7);
    st_.place = {"Ort", -1.0f, 2.0f, 0, 0};
    EXPECT_FALSE(ziru::writeSettings(st_, *pc));
    EXPECT_EQ(pc->console().textColourValue(), 7);
    EXPECT_TRUE(pc->scriptExhausted());
}

}  // namespace
