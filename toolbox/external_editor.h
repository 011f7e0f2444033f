// Menu keys 2 and 3: a list file in the user's own editor (ZIRU_EDITOR). The editor works on a
// private UTF-8 copy; when it ends, the copy goes back into the list in its stored form (CP437,
// CR LF), or the list stays as it was and the user is told why.
#pragma once

#include <string>
#include <vector>

namespace plat {
class Pc;
}

namespace toolbox {

inline constexpr const char* EDITOR_SETTING = "ZIRU_EDITOR";

// What the choice of the editor depends on.
struct EditorEnvironment {
    std::string setting;  // ZIRU_EDITOR
    std::string visual;   // VISUAL
    std::string editor;   // EDITOR
    bool terminal = false;  // standard input and output are a terminal
};

// One way of starting the editor, the file name going last. mayReturnEarly: the command can
// end while the editing goes on (the desktop's opener, a terminal emulator that hands the
// window to a server), so the tool box asks for a key before it takes the copy back.
struct EditorCommand {
    std::vector<std::string> argv;
    bool mayReturnEarly = false;
};

// The commands to try in order; the first that starts is the editor. ZIRU_EDITOR alone when it
// is set. With a terminal: VISUAL, EDITOR or Debian's sensible-editor. Without one: the
// terminal editor of VISUAL or EDITOR in x-terminal-emulator -e, then the desktop's xdg-open.
std::vector<EditorCommand> editorCommands(const EditorEnvironment& env);

// The copy, the editor and the way back; every end returns to the menu.
void editExternally(plat::Pc& pc, const std::string& fileName);

}  // namespace toolbox
