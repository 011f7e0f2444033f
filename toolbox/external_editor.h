// Menu keys 2 and 3: a list file in the user's own editor (ZIRU_EDITOR).
#pragma once

#include <string>

namespace plat {
class Pc;
}

namespace toolbox {

inline constexpr const char* EDITOR_SETTING = "ZIRU_EDITOR";

// The editor's command line when ZIRU_EDITOR is unset: with a terminal on standard input and
// output, VISUAL, EDITOR or Debian's sensible-editor; without one, the desktop's xdg-open.
std::string defaultEditor();

// Runs the editor with the file name as its last argument and waits for it; a missing editor
// or one that fails is reported with a key.
void editExternally(plat::Pc& pc, const std::string& fileName);

}  // namespace toolbox
