// The external editor for the list files, started with an argument vector on a private copy.
#include "toolbox/external_editor.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/console.h"
#include "platform/fd_io.h"
#include "platform/pc.h"
#include "platform/programs.h"
#include "platform/textfile.h"
#include "toolbox/list_files.h"
#include "toolbox/text_screen.h"

namespace toolbox {

namespace {

constexpr const char* TERMINAL_EDITOR = "sensible-editor";
constexpr const char* TERMINAL_EMULATOR = "x-terminal-emulator";
constexpr const char* DESKTOP_EDITOR = "xdg-open";
constexpr const char* COPY_DIRECTORY_PATTERN = "ziru-liste-XXXXXX";
constexpr int AGAIN_KEY = 'j';

std::string environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? v : "";
}

EditorEnvironment currentEnvironment(const plat::Pc& pc) {
    EditorEnvironment env;
    env.setting = pc.setting(EDITOR_SETTING, "");
    env.visual = environment("VISUAL");
    env.editor = environment("EDITOR");
    env.terminal = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    return env;
}

// A fresh directory of our own under TMPDIR holding the copy under the list's name, so that
// the editor shows that name. Only the entries of that directory are removed with it.
class PrivateCopy {
public:
    explicit PrivateCopy(const std::string& fileName) {
        const std::string tmp = environment("TMPDIR");
        std::string dir = (tmp.empty() ? std::string("/tmp") : tmp) + "/" + COPY_DIRECTORY_PATTERN;
        if (::mkdtemp(dir.data()) == nullptr) return;
        dir_ = dir;
        const size_t slash = fileName.rfind('/');
        path_ = dir_ + "/" + (slash == std::string::npos ? fileName : fileName.substr(slash + 1));
    }
    ~PrivateCopy() {
        if (dir_.empty()) return;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string name = e->d_name;
                if (name != "." && name != "..") ::unlink((dir_ + "/" + name).c_str());
            }
            ::closedir(d);
        }
        ::rmdir(dir_.c_str());
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;

    const std::string& path() const { return path_; }

    // The bytes as the new copy; false when the directory or the file cannot be made.
    bool create(std::string_view bytes) const {
        if (dir_.empty()) return false;
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const bool written = plat::writeAll(fd, bytes);
        return ::close(fd) == 0 && written;
    }

private:
    std::string dir_;
    std::string path_;
};

std::string commandText(const std::vector<EditorCommand>& commands) {
    std::string text;
    for (const EditorCommand& c : commands) {
        if (c.argv.empty()) continue;
        if (!text.empty()) text += " oder ";
        text += "\"" + c.argv.front() + "\"";
    }
    return text.empty() ? "\"\"" : text;
}

// Runs the first editor that starts on the file and waits for the editing to end; false (after
// a message) when none starts or the editor reports a failure.
bool runEditor(plat::Pc& pc, const std::string& path) {
    plat::Console& con = pc.console();
    const std::vector<EditorCommand> commands = editorCommands(currentEnvironment(pc));
    for (const EditorCommand& c : commands) {
        if (c.argv.empty()) continue;
        std::vector<std::string> argv = c.argv;
        argv.push_back(path);
        const int status = plat::runProgram(argv);
        if (status < 0) continue;
        con.clear();
        if (status != 0) {
            messageAndKey(con, "Der Editor \"" + c.argv.front() + "\" ist mit Status " + std::to_string(status) +
                                   " beendet worden; die Liste bleibt unverändert.");
            return false;
        }
        if (c.mayReturnEarly) messageAndKey(con, "Die Liste ist im Editor geöffnet. Erst speichern und den Editor schließen.");
        return true;
    }
    con.clear();
    messageAndKey(con, "Der Editor " + commandText(commands) + " wurde nicht gefunden (" + EDITOR_SETTING + ").");
    return false;
}

// The edited lines of the copy, or why they cannot be read (the characters CP437 lacks are
// the list's write to name).
struct Edited {
    std::vector<std::string> lines;
    std::string problem;
};

Edited readCopy(const std::string& path) {
    Edited out;
    const plat::FileBytes file = plat::readFileBytes(path);
    if (file.status != plat::ReadStatus::Read) {
        out.problem = "Die bearbeitete Kopie " + path + " fehlt oder ist unlesbar.";
        return out;
    }
    std::optional<std::vector<std::string>> lines = plat::utf8Lines(file.bytes);
    if (!lines) {
        out.problem = "Die bearbeitete Kopie ist kein UTF-8: " + plat::nameForeignChars(plat::foreignChars(file.bytes)) + ".";
        return out;
    }
    out.lines = std::move(*lines);
    return out;
}

// The reason, that the list stays, and whether the user edits the copy again.
bool editAgain(plat::Console& con, const std::string& fileName, const std::string& problem) {
    con.clear();
    return messageAndAsk(con, problem + "\n Die Liste " + fileName + " bleibt unverändert.",
                         "[j] = weiter bearbeiten, andere Taste = die Änderungen verwerfen") == AGAIN_KEY;
}

}  // namespace

std::vector<EditorCommand> editorCommands(const EditorEnvironment& env) {
    const std::vector<std::string> own = plat::splitWords(env.setting);
    if (!own.empty()) return {{own, false}};
    std::vector<std::string> chosen;
    for (const std::string* v : {&env.visual, &env.editor}) {
        chosen = plat::splitWords(*v);
        if (!chosen.empty()) break;
    }
    if (env.terminal) return {{chosen.empty() ? std::vector<std::string>{TERMINAL_EDITOR} : chosen, false}};
    std::vector<EditorCommand> commands;
    if (!chosen.empty()) {
        std::vector<std::string> inTerminal = {TERMINAL_EMULATOR, "-e"};
        inTerminal.insert(inTerminal.end(), chosen.begin(), chosen.end());
        commands.push_back({inTerminal, true});
    }
    commands.push_back({{DESKTOP_EDITOR}, true});
    return commands;
}

void editExternally(plat::Pc& pc, const std::string& fileName) {
    plat::Console& con = pc.console();
    const std::optional<ListLock> lock = lockLists(con);
    if (!lock) return;
    const std::optional<std::vector<std::string>> original = readList(con, fileName, IfMissing::Empty);
    if (!original) return;
    std::string error;
    if (!plat::canWriteTextFile(fileName, &error)) {
        con.clear();
        messageAndKey(con, error);
        return;
    }
    const PrivateCopy copy(fileName);
    if (!copy.create(joinLines(*original))) {
        con.clear();
        messageAndKey(con, "Die Arbeitskopie der Liste kann nicht angelegt werden.");
        return;
    }
    for (;;) {
        if (!runEditor(pc, copy.path())) return;
        const Edited edited = readCopy(copy.path());
        std::string problem = edited.problem;
        if (problem.empty()) {
            if (edited.lines == *original || writeList(fileName, edited.lines, &error)) return;
            problem = error;
        }
        if (!editAgain(con, fileName, problem)) return;
    }
}

}  // namespace toolbox
