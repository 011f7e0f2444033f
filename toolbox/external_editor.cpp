// The external editor for the list files, started with an argument vector.
#include "toolbox/external_editor.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/console.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

constexpr const char* TERMINAL_EDITOR = "sensible-editor";
constexpr const char* DESKTOP_EDITOR = "xdg-open";

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

}  // namespace

std::string defaultEditor() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) return DESKTOP_EDITOR;
    for (const char* name : {"VISUAL", "EDITOR"}) {
        const std::string editor = environment(name);
        if (!plat::splitWords(editor).empty()) return editor;
    }
    return TERMINAL_EDITOR;
}

void editExternally(plat::Pc& pc, const std::string& fileName) {
    const std::string editor = pc.setting(EDITOR_SETTING, defaultEditor());
    std::vector<std::string> argv = plat::splitWords(editor);
    int status = -1;
    if (!argv.empty()) {
        argv.push_back(fileName);
        status = plat::runProgram(argv);
    }
    if (status < 0) {
        messageAndKey(pc.console(), "Der Editor \"" + editor + "\" wurde nicht gefunden (" + EDITOR_SETTING + ").");
    } else if (status != 0) {
        messageAndKey(pc.console(),
                      "Der Editor \"" + editor + "\" ist mit Status " + std::to_string(status) + " beendet worden.");
    }
}

}  // namespace toolbox
