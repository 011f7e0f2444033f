// The settings file, the place list, the selection by number and the first run.
#include "core/places.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/pc.h"
#include "platform/scan.h"
#include "platform/textfile.h"

namespace ziru {

namespace {

// The selection page (pixels, palette numbers, stroked font sizes).
constexpr int LIST_COLOUR = 3;
constexpr int LIST_FONT_SIZE = 4;
constexpr int LIST_FIRST_X = 25;       // x of the first column's numbers (right end)
constexpr int LIST_COLUMN_STEP = 130;
constexpr int LIST_ROW_STEP = 15;
constexpr int LIST_FIRST_ROW = 2;      // the first entry's baseline is at 2 * 15
constexpr int LIST_NAME_GAP = 5;       // from the number's right end to the name
constexpr int PROMPT_COLOUR = 12;
constexpr int PROMPT_FONT_SIZE = 5;
constexpr int PROMPT_X = 30, PROMPT_Y = 10, PROMPT_RULE_Y = 15;
constexpr const char* PROMPT_TEXT = "Einen Ort auswählen, dessen Nummer eingeben und mit <Enter> bestätigen.";
constexpr size_t SELECTION_INPUT_CHARS = 10;
constexpr const char* PLACE_LIST_MISSING = "Die Orts-Datei fehlt.";
constexpr const char* PLACE_LIST_EMPTY = "Die Orts-Datei enthält keinen gültigen Ort.";
// After "Die Datei " and the settings file's name.
constexpr const char* SETTINGS_UNUSABLE = " enthält keinen gültigen Ort; der Wohnort wird neu ausgewählt.";

// The first-run message boxes.
constexpr int WELCOME_COLOUR = 14;
constexpr int WELCOME_FONT_SIZE = 6;
constexpr int WELCOME_X = 320;
constexpr int WELCOME_LINE_STEP = 20;
constexpr int WELCOME_DEPTH = 1;

// A box: its bar, the y of its first line, its own lines.
struct WelcomeBox {
    plat::Rect bar;
    int firstY;
    std::array<std::string_view, 3> lines;
};
constexpr WelcomeBox WELCOME_BEFORE{
    {40, 230, 600, 300},
    240,
    {"Aus der folgenden Liste muss nun der Wohnort oder", "ein benachbarter Ort ausgesucht werden.",
     "Weiter mit beliebiger Taste."},
};
// Followed by the two lines of the module profile.
constexpr WelcomeBox WELCOME_AFTER{
    {30, 210, 610, 320},
    220,
    {"Herzlichen Glückwunsch !", "Die Installation wurde erfolgreich abgeschlossen.",
     "Die Bedienung des Programms erfolgt über die Tastatur."},
};

constexpr int MESSAGE_COLOUR = 12;
constexpr int FIRST_RUN_FAILED = 1;  // exit status when the home place cannot be stored

std::string workingDirectory() {
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::current_path(ec);
    return ec ? std::string("?") : dir.string();
}

void drawWelcomeBox(plat::Surface& s, const WelcomeBox& box, std::span<const std::string_view> moreLines) {
    s.setTextJustify(plat::JUSTIFY_CENTRE, plat::JUSTIFY_CENTRE);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, WELCOME_FONT_SIZE);
    s.setColour(WELCOME_COLOUR);
    s.setFillStyle(plat::FillPattern::Solid, 0);
    s.bar3d(box.bar.left, box.bar.top, box.bar.right, box.bar.bottom, WELCOME_DEPTH, true);
    int y = box.firstY;
    for (const auto lines : {std::span<const std::string_view>(box.lines), moreLines}) {
        for (std::string_view line : lines) {
            s.text(WELCOME_X, y, line);
            y += WELCOME_LINE_STEP;
        }
    }
}

// The entries of the place list that can be offered: those the coordinates dialog would
// accept, in file order. nullopt when the list cannot be read.
std::optional<std::vector<PlaceEntry>> offeredPlaces(const std::string& path) {
    auto entries = readPlaceList(path);
    if (entries) {
        std::erase_if(*entries, [](const PlaceEntry& e) {
            return !placeAccepted(e.longitude, e.latitude, e.zoneJanuary, e.zoneJune);
        });
    }
    return entries;
}

}  // namespace

bool readSettings(ClockState& st) {
    const auto lines = plat::readTextLines(SETTINGS_FILE);
    if (!lines) return false;
    Place read = st.place;
    applySettingsLines(*lines, read);
    if (!placeAccepted(read)) return false;
    st.place = read;
    return true;
}

bool writeSettings(const ClockState& st, plat::Pc& pc) {
    const std::string text = settingsText(
        {st.place.name, st.place.longitude, st.place.latitude, st.listZoneJanuary, st.listZoneJune});
    std::string error;
    if (plat::writeTextFileAtomic(SETTINGS_FILE, text, &error)) return true;

    plat::Console& con = pc.console();
    const int colour = con.textColourValue();
    con.clear();
    con.textColour(MESSAGE_COLOUR);
    con.printWrapped("\n Der Ort wurde nicht gespeichert.\n\n " + error + "\n Arbeitsverzeichnis: " +
                         workingDirectory() + "\n\n Weiter mit beliebiger Taste.",
                     1);
    con.getWholeKey();
    con.textColour(colour);
    return false;
}

int nextPlacePage(int page, size_t entryCount) {
    const int next = page + 1;
    // The list reader counts one read past the last entry, hence entryCount + 1.
    return static_cast<size_t>(PLACES_PER_PAGE) * static_cast<size_t>(next) > entryCount + 1 ? 0 : next;
}

void drawPlacePage(plat::Surface& s, const std::vector<PlaceEntry>& entries, int page, int screenMaxX) {
    s.clear();
    s.setColour(LIST_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, LIST_FONT_SIZE);
    const size_t first = static_cast<size_t>(page) * PLACES_PER_PAGE;
    const size_t last = std::min(entries.size(), first + PLACES_PER_PAGE);
    for (size_t i = first; i < last; ++i) {
        const int k = static_cast<int>(i - first);
        const int x = LIST_FIRST_X + LIST_COLUMN_STEP * (k / PLACES_PER_COLUMN);
        const int y = LIST_ROW_STEP * (LIST_FIRST_ROW + k % PLACES_PER_COLUMN);
        s.setTextJustify(plat::JUSTIFY_RIGHT, plat::JUSTIFY_BOTTOM);
        s.text(x, y, std::to_string(i + 1));
        s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
        s.text(x + LIST_NAME_GAP, y, entries[i].name);
    }
    s.setColour(PROMPT_COLOUR);
    s.setTextStyle(plat::FONT_STROKED, plat::TextDir::Horizontal, PROMPT_FONT_SIZE);
    s.setTextJustify(plat::JUSTIFY_LEFT, plat::JUSTIFY_BOTTOM);
    s.text(PROMPT_X, PROMPT_Y, PROMPT_TEXT);
    s.line(0, PROMPT_RULE_Y, screenMaxX, PROMPT_RULE_Y);
}

int32_t parseSelection(std::string_view typed) {
    int32_t selection = 0;
    plat::LineScanner(typed).integer(selection);
    return selection;
}

bool placeListDialog(ClockState& st, plat::Pc& pc, bool escapable) {
    const int16_t wasListPlace = st.listPlaceActive;
    st.listPlaceActive = 1;
    plat::Surface& s = pc.surface();
    plat::Console& con = pc.console();
    s.clear();
    // Read once: a page turn draws from the list in memory, so paging costs a page, not a file.
    const auto entries = offeredPlaces(PLACE_LIST_FILE);
    if (!entries || entries->empty()) {
        con.gotoXY(1, 1);
        con.print(entries ? PLACE_LIST_EMPTY : PLACE_LIST_MISSING);
        con.getWholeKey();
        pc.exit(0);
    }
    int page = 0;
    int shownPage = 0;
    int32_t selection = 0;
    for (;;) {
        if (selection != 0) {
            if (selection >= 1 && static_cast<size_t>(selection) <= entries->size()) {
                const PlaceEntry& e = (*entries)[static_cast<size_t>(selection - 1)];
                st.place.name = e.name;
                st.place.longitude = e.longitude;
                st.place.latitude = e.latitude;
                st.listZoneJanuary = e.zoneJanuary;
                st.listZoneJune = e.zoneJune;
                return true;
            }
            page = shownPage;  // no such entry: ask again on the page it was typed on
        }
        drawPlacePage(s, *entries, page, static_cast<int>(st.screenMaxX));
        shownPage = page;
        page = nextPlacePage(page, entries->size());
        con.gotoXY(1, 1);
        const std::optional<std::string> typed = con.readLineOrEsc(SELECTION_INPUT_CHARS);
        if (typed) {
            selection = parseSelection(*typed);
        } else if (escapable) {
            st.listPlaceActive = wasListPlace;
            return false;
        }
    }
}

void firstRunWelcome(plat::Pc& pc, const ModuleProfile& prof, FirstRunStage stage) {
    if (stage == FirstRunStage::BeforeSelection) {
        drawWelcomeBox(pc.surface(), WELCOME_BEFORE, {});
    } else {
        drawWelcomeBox(pc.surface(), WELCOME_AFTER, prof.dialogs.firstRunLines);
    }
}

void firstRun(ClockState& st, plat::Pc& pc, const ModuleProfile& prof) {
    pc.console().clear();
    pc.surface().clear();
    // A ziru.dat that is there was not usable: unreadable, or its place is refused.
    if (plat::fileExists(SETTINGS_FILE))
        pc.console().printWrapped(std::string("\n Die Datei ") + SETTINGS_FILE + SETTINGS_UNUSABLE, 1);
    firstRunWelcome(pc, prof, FirstRunStage::BeforeSelection);
    pc.console().getWholeKey();
    placeListDialog(st, pc, false);
    if (!writeSettings(st, pc)) pc.exit(FIRST_RUN_FAILED);
    firstRunWelcome(pc, prof, FirstRunStage::AfterSelection);
    pc.console().getWholeKey();
}

}  // namespace ziru
