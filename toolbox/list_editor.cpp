// The list editor: passes over the list that keep, change, delete or insert records, a step
// back by one record through another pass, and the final question.
#include "toolbox/list_editor.h"

#include <algorithm>
#include <optional>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pc.h"
#include "platform/textfile.h"
#include "toolbox/list_files.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

constexpr const char* PLACE_HEADER = "NAME                         Länge      Breite    UTC+(Januar)_(Juni)";
constexpr const char* PLACE_EXAMPLE = "Köln (Beispiel)               -7.0       50.93           1        2";
constexpr const char* ANNIVERSARY_HEADER = "NAME                            Tag       Monat       Jahr";
constexpr const char* HELP_LINES =
    "   ENTER   = bestätigen und weiter\n"
    "    ESC    = Ende\n"
    "    <=     = zurückblättern\n"
    "\n"
    "  [  c ]   = diesen Datensatz ändern\n"
    "  [  - ]   = diesen Datensatz löschen\n"
    "  [  + ]   = einen neuen Datensatz hinzufügen\n";
// 22 columns for the name, a gap, 42 for the values.
constexpr const char* ENTRY_TEMPLATE = "======================       ==========================================";
constexpr const char* ENTRY_CLEARED = ".......................................................";
constexpr size_t MESSAGE_CHARS = 79;  // a refusal, over the one before it
constexpr const char* ENTRY_QUESTION = " OK ? = [j], [Esc] oder zurück                                    ";

// The counters of one run of the editor.
struct EditorRun {
    int recordCounter = 0;
    int stepBackTarget = 0;  // 0: none; else the record of list.txt the next pass shows first
    bool copyRest = false;
};

void showIntro(plat::Console& con, const std::string& fileName) {
    con.clear();
    con.textColour(9);
    con.print(" Die Datei " + fileName + " wurde gewählt zwecks Kontrolle, Erweiterung oder Änderung.\n");
    con.print(std::string(79, '='));
    con.print("\n\tAm Schluß wird auf Wunsch jede Änderung gespeichert.");
}

void showRecord(plat::Console& con, ListMode mode, const std::string& record) {
    if (mode == ListMode::Places) {
        writeAt(con, 1, 5, 12, PLACE_HEADER);
        con.print("\n");
        con.print(PLACE_EXAMPLE);
    } else {
        writeAt(con, 1, 7, 12, ANNIVERSARY_HEADER);
    }
    writeAt(con, 1, 8, 14, record);
    con.textColour(2);
    con.gotoXY(1, 14);
    con.printPlain(HELP_LINES);
    con.gotoXY(6, 22);
}

// The line over the one before it on the screen, blanks after it to cover the rest.
void overwrite(plat::Console& con, int row, int colour, const std::string& text, size_t before) {
    const size_t n = plat::charCount(text);
    writeAt(con, 1, row, colour, text + std::string(n < before ? before - n : 0, ' '));
}

// A new record typed over the template and shown laid out; nullopt when the entry is abandoned
// with Esc (while typing, or at the question). A record that would not read back is refused with a message and typed again.
std::optional<std::string> enterRecord(plat::Console& con, ListMode mode) {
    con.gotoXY(1, 12);
    con.print("Neuen Datensatz komplett eingeben, abschließend mit <ENTER> bestätigen.");
    for (;;) {
        writeAt(con, 1, 10, 10, ENTRY_TEMPLATE);
        con.gotoXY(1, 9);
        const std::optional<std::string> entered = con.readLineOrEsc(TYPED_RECORD_CHARS);
        if (!entered) return std::nullopt;
        const std::string& typed = *entered;
        const TypedRecord record = typedRecord(mode, typed);
        const size_t typedChars = plat::charCount(typed);
        overwrite(con, 9, 13, record.problem.empty() ? record.line : typed, typedChars);
        overwrite(con, 11, 12, plat::cutChars(record.problem, MESSAGE_CHARS), MESSAGE_CHARS);
        writeAt(con, 1, 12, 3, ENTRY_QUESTION);
        con.gotoXY(5, 12);
        const int key = readKeyEcho(con);
        if (key == plat::KEY_ESC) return std::nullopt;
        if (key == 'j' && record.problem.empty()) return record.line;
        overwrite(con, 9, 10, ENTRY_CLEARED, std::max(typedChars, plat::charCount(record.line)));
    }
}

// A work file written through a temporary file; says so and waits for a key when it cannot be.
bool writeWorkFile(plat::Console& con, const char* name, const std::vector<std::string>& lines) {
    std::string error;
    if (writeList(name, lines, &error)) return true;
    con.clear();
    messageAndKey(con, error + "\n Die Liste bleibt unverändert.");
    return false;
}

// One pass over the source (the list file, or list.txt after a step back) into list.txt;
// false when the source is missing or a work file cannot be written.
bool editingPass(plat::Console& con, const std::string& fileName, ListMode mode, EditorRun& run) {
    run.recordCounter = 0;
    const std::optional<std::vector<std::string>> source =
        readList(con, run.stepBackTarget == 0 ? fileName : EDITED_FILE);
    if (!source) return false;
    if (!writeWorkFile(con, SOURCE_COPY_FILE, *source)) return false;

    std::vector<std::string> edited;
    for (const std::string& record : *source) {
        ++run.recordCounter;
        // Copied without drawing: the screen was cleared after the last record shown.
        if (run.copyRest || run.recordCounter < run.stepBackTarget) {
            edited.push_back(record);
            continue;
        }
        run.stepBackTarget = 0;
        showRecord(con, mode, record);
        switch (readKeyEcho(con)) {
        case plat::KEY_ESC:
            run.copyRest = true;
            edited.push_back(record);
            break;
        case plat::KEY_BACKSPACE:
            // The record before this one in list.txt, where deletions and insertions of this
            // pass have moved it.
            run.copyRest = true;
            run.stepBackTarget = static_cast<int>(edited.size());
            edited.push_back(record);
            break;
        case '-': break;
        case '+':
            edited.push_back(record);
            con.gotoXY(1, 8);
            con.textColour(7);
            if (std::optional<std::string> typed = enterRecord(con, mode)) edited.push_back(*typed);
            break;
        case 'c': edited.push_back(enterRecord(con, mode).value_or(record)); break;
        default: edited.push_back(record); break;
        }
        con.clear();
    }
    if (!writeWorkFile(con, EDITED_FILE, edited)) return false;
    run.copyRest = false;
    return true;
}

// "a" keeps the old list, "n" takes the new one.
bool takeNewList(plat::Console& con) {
    con.textBackground(0);
    for (;;) {
        con.clear();
        writeAt(con, 9, 9, 3, "alten Datensatz beibehalten");
        writeAt(con, 9, 10, 3, "neuen Datensatz übernehmen");
        writeAt(con, 9, 10, 12, "n");
        writeAt(con, 9, 9, 12, "a");
        writeAt(con, 9, 12, 12, "?");
        con.gotoXY(9, 12);
        const int key = readKeyEcho(con);
        if (key == 'a') return false;
        if (key == 'n') return true;
    }
}

}  // namespace

bool writeBack(const std::string& fileName, ListMode mode, const std::vector<std::string>& edited,
               std::string* error) {
    const WriteBackText written = writeBackText(mode, edited);
    if (written.unreadableLine != 0) {
        if (error)
            *error = "Der Datensatz " + std::to_string(written.unreadableLine) +
                     " kann nicht so geschrieben werden, dass die Uhren ihn lesen.";
        return false;
    }
    return plat::writeTextFileAtomic(fileName, written.text, error, plat::WriteCheck::Exact);
}

void editList(plat::Pc& pc, const std::string& fileName, ListMode mode) {
    plat::Console& con = pc.console();
    const std::optional<ListLock> lock = lockLists(con);
    if (!lock) return;
    showIntro(con, fileName);
    EditorRun run;
    do {
        if (!editingPass(con, fileName, mode, run)) return;
    } while (run.stepBackTarget >= 1);
    if (!takeNewList(con)) return;
    const std::optional<std::vector<std::string>> edited = plat::readTextLines(EDITED_FILE);
    std::string error = "Die Datei " + std::string(EDITED_FILE) + " kann nicht gelesen werden.";
    if (edited && writeBack(fileName, mode, *edited, &error)) return;
    con.clear();
    messageAndKey(con, error + "\n Die alte Liste " + fileName + " ist unverändert.");
}

}  // namespace toolbox
