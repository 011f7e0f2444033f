// Menu keys 2 and 3: which editor is started, and, through the tool box program with a
// recording editor, the private UTF-8 copy, its way back into the list in CP437, the
// characters that cannot go back, and the return to the menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "tests/toolbox/installation.h"
#include "toolbox/external_editor.h"

namespace {

using namespace tbtest;
using toolbox::EditorCommand;
using toolbox::EditorEnvironment;
using Argv = std::vector<std::string>;

TEST(EditorCommands, ByTheSettingAndTheTerminal) {
    const struct {
        EditorEnvironment env;
        std::vector<Argv> argvs;
        std::vector<bool> early;
    } cases[] = {
        {{"kate --block", "vim", "nano", false}, {{"kate", "--block"}}, {false}},
        {{"", "vim -u NONE", "nano", true}, {{"vim", "-u", "NONE"}}, {false}},
        {{"", "", "nano", true}, {{"nano"}}, {false}},
        {{" ", "", "", true}, {{"sensible-editor"}}, {false}},
        {{"", "vim", "", false}, {{"x-terminal-emulator", "-e", "vim"}, {"xdg-open"}}, {true, true}},
        {{"", "", "emacs -nw", false}, {{"x-terminal-emulator", "-e", "emacs", "-nw"}, {"xdg-open"}}, {true, true}},
        {{"", "", "", false}, {{"xdg-open"}}, {true}},
    };
    for (const auto& c : cases) {
        const std::vector<EditorCommand> commands = toolbox::editorCommands(c.env);
        ASSERT_EQ(commands.size(), c.argvs.size()) << c.env.setting << "|" << c.env.visual << "|" << c.env.editor;
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(commands[i].argv, c.argvs[i]);
            EXPECT_EQ(commands[i].mayReturnEarly, c.early[i]) << commands[i].argv.front();
        }
    }
}

// The places with an umlaut each, in CP437 with CR LF.
const std::string PLACES =
    "K\x94ln                   -6.96 50.94 1 2\r\n"
    "M\x81nchen                -11.58 48.14 1 2\r\n"
    "Z\x81rich                  -8.54 47.38 1 2\r\n";
const std::string ANNIVERSARIES = "G\x94" "del                  28 4 1906\r\nMozart                 27 1 1756\r\n";

// Logs the copy it gets (its last argument) to editor.log in the working directory, then runs
// the change given as the script's own text.
void writeEditor(const WorkDir& dir, const std::string& change) {
    dir.write("editor", "#!/bin/sh\nfor f; do :; done\necho \"$f\" >> editor.log\n" + change + "\n");
    fs::permissions(dir.file("editor"), fs::perms::owner_all);
}

class ExternalEditor : public testing::Test {
protected:
    Installation inst_;
    void SetUp() override {
        inst_.dir().write("ziru.ort", PLACES);
        inst_.dir().write("ziru.jub", ANNIVERSARIES);
    }
    void run(const std::string& keys) {
        const auto r = inst_.run(keys, {{"ZIRU_EDITOR", inst_.dir().file("editor").string()}});
        EXPECT_FALSE(r.timedOut) << keys;
        EXPECT_EQ(r.status, 0) << keys;
    }
    bool showsTheMenu() const { return differing(inst_.picture(), menuPicture(parkedAllBut(0))) == 0.0; }
    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        std::istringstream in(inst_.dir().read("editor.log"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
};

// The umlaut changed in the UTF-8 copy ("ö" to "ü", which only matches UTF-8) is in the list
// in CP437, every other byte as it was; the copy is gone and the menu is back.
TEST_F(ExternalEditor, AChangedUmlautComesBackInCp437AndTheMenuReturns) {
    writeEditor(inst_.dir(), "sed -i 's/ö/ü/' \"$f\"");
    const struct {
        const char* key;
        const char* list;
        std::string before;
    } cases[] = {{"2", "ziru.ort", PLACES}, {"3", "ziru.jub", ANNIVERSARIES}};
    for (const auto& c : cases) {
        run(c.key);
        std::string expected = c.before;
        expected[expected.find('\x94')] = '\x81';
        EXPECT_EQ(inst_.dir().read(c.list), expected) << c.key;
        EXPECT_TRUE(showsTheMenu()) << c.key;
        const fs::path copy = logged().back();
        EXPECT_EQ(copy.filename(), c.list);
        EXPECT_NE(copy.parent_path(), inst_.dir().path());
        EXPECT_FALSE(fs::exists(copy.parent_path())) << "the private copy is removed";
    }
}

// "€" has no CP437 code: named, the list stays; "j" opens the copy again (the second run of
// the editor writes "EUR"), any other key gives the change up.
TEST_F(ExternalEditor, ACharacterOutsideTheCodePageIsNamedAndTheListStays) {
    writeEditor(inst_.dir(),
                "if [ -e once ]; then sed -i 's/€/EUR/' \"$f\"; else echo 'Euro € 1 1 2002' >> \"$f\"; touch once; fi");
    run("3");
    EXPECT_TRUE(cellsShow(inst_.picture(), 1, 2,
                          " Die Datei ziru.jub kann nicht geschrieben werden: Codepage 437 hat kein Zeichen", 12));
    EXPECT_TRUE(cellsShow(inst_.picture(), 1, 3, " U+20AC (Zeile 3).", 12));
    EXPECT_EQ(inst_.dir().read("ziru.jub"), ANNIVERSARIES);
    fs::remove(inst_.dir().file("once"));
    run("3n");
    EXPECT_EQ(inst_.dir().read("ziru.jub"), ANNIVERSARIES);
    EXPECT_TRUE(showsTheMenu());
    fs::remove(inst_.dir().file("once"));
    run("3j");
    EXPECT_EQ(inst_.dir().read("ziru.jub"), ANNIVERSARIES + "Euro EUR 1 1 2002\r\n");
    EXPECT_TRUE(showsTheMenu());
    const std::vector<std::string> copies = logged();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(copies[2], copies[3]) << "the same copy again";
}

// Where the list is not to change: the copy unchanged (a list kept in UTF-8 with LF stays so,
// byte for byte), the editor ending with a failure, a copy that is no UTF-8 any more.
TEST_F(ExternalEditor, TheListStaysWhereTheEditingDidNotEndWell) {
    const std::string utf8List = "Köln                   -6.96 50.94 1 2\nWien                   -16.37 48.21 1 2\n";
    const struct {
        const char* change;
        const char* keys;
        std::string list;
        std::string message;
    } cases[] = {
        {"true", "2", utf8List, ""},
        {"sed -i 's/Wien/Linz/' \"$f\"; exit 3", "2", PLACES, " Der Editor \""},
        {"printf 'K\\224ln\\n' > \"$f\"", "2", PLACES, " Die bearbeitete Kopie ist kein UTF-8: das Byte 0x94 (Zeile 1)."},
    };
    for (const auto& c : cases) {
        writeEditor(inst_.dir(), c.change);
        inst_.dir().write("ziru.ort", c.list);
        run(c.keys);
        EXPECT_EQ(inst_.dir().read("ziru.ort"), c.list) << c.change;
        if (c.message.empty()) {
            EXPECT_TRUE(showsTheMenu()) << c.change;
        } else {
            EXPECT_TRUE(cellsShow(inst_.picture(), 1, 2, c.message, 12)) << c.change;
            run(std::string(c.keys) + "n");
            EXPECT_TRUE(showsTheMenu()) << c.change;
        }
    }
}

// Without a terminal and ZIRU_EDITOR: VISUAL in the terminal emulator, or where there is none
// the desktop's opener; both may end before the editing, so a key is asked for first.
TEST_F(ExternalEditor, WithoutATerminalTheEditorGetsAWindow) {
    if (isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) GTEST_SKIP() << "a terminal is attached";
    const WorkDir bin("toolbox-bin");
    const std::string recorder = "#!/bin/sh\necho \"$0 $*\" >> " + inst_.dir().file("opened.log").string() + "\n";
    const struct {
        std::vector<const char*> programs;
        const char* opened;
    } cases[] = {
        {{"x-terminal-emulator", "xdg-open"}, "x-terminal-emulator -e vi -n "},
        {{"xdg-open"}, "xdg-open "},
    };
    for (const auto& c : cases) {
        for (const auto& e : fs::directory_iterator(bin.path())) fs::remove(e.path());
        for (const char* program : c.programs) {
            bin.write(program, recorder);
            fs::permissions(bin.file(program), fs::perms::owner_all);
        }
        fs::remove(inst_.dir().file("opened.log"));
        const std::map<std::string, std::string> env = {{"PATH", bin.path().string()}, {"VISUAL", "vi -n"}};
        inst_.run("2", env);
        EXPECT_TRUE(cellsShow(inst_.picture(), 1, 2, " Die Liste ist im Editor geöffnet.", 12)) << c.opened;
        inst_.run("2{Enter}", env);
        EXPECT_TRUE(showsTheMenu()) << c.opened;
        const std::string opened = inst_.dir().read("opened.log");
        const std::string expected = bin.file("").string() + c.opened;
        EXPECT_EQ(opened.substr(0, expected.size()), expected) << opened;
        EXPECT_NE(opened.find("/ziru.ort\n"), std::string::npos) << opened;
    }
}

// A missing editor: its message, then the menu.
TEST_F(ExternalEditor, AMissingEditorIsReportedAndTheMenuReturns) {
    const auto r = inst_.run("2", {{"ZIRU_EDITOR", "no-such-editor-anywhere"}});
    ASSERT_FALSE(r.timedOut);
    EXPECT_TRUE(cellsShow(inst_.picture(), 1, 2, " Der Editor \"no-such-editor-anywhere\" wurde nicht gefunden", 12));
    inst_.run("2{Enter}", {{"ZIRU_EDITOR", "no-such-editor-anywhere"}});
    EXPECT_TRUE(showsTheMenu());
    EXPECT_EQ(inst_.dir().read("ziru.ort"), PLACES);
}

}  // namespace
