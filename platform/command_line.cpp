// The texts of --help, --version and the usage line, and the choice between them.
#include "platform/command_line.h"

#include <cstdio>
#include <vector>

namespace plat {

namespace {

// Sorts the arguments into one action, then either lets the caller go on or prints a text and
// yields an exit status. answerCommandLine copies the arguments, has commandLineAction classify
// them and gets its texts from helpers that only build strings, so it alone writes to a stream.
// Nothing is kept between calls.
constexpr const char* PRODUCT = "Zyklora-Uhr";
// The path is joined from adjacent literals at compile time, so ZIRU_SOURCE_DIR must expand to a
// string literal.
constexpr const char* SETTINGS_DOCUMENT = ZIRU_SOURCE_DIR "/docs/platform-settings.md";

enum class CommandLineAction { Run, Help, Version, Refuse };

// The action for the arguments after the program name.
CommandLineAction commandLineAction(const std::vector<std::string>& args) {
    if (args.empty()) return CommandLineAction::Run;
    // An option counts only as the sole argument: "--help --version" and "--help x" both fall
    // through to Refuse.
    if (args.size() == 1 && args[0] == "--help") return CommandLineAction::Help;
    if (args.size() == 1 && args[0] == "--version") return CommandLineAction::Version;
    return CommandLineAction::Refuse;
}

// The name the program was started under (argv[0] without its directory), or title when empty.
std::string invokedName(const char* argv0, const ProgramInfo& info) {
    std::string name = argv0 != nullptr ? argv0 : "";
    // "/usr/bin/uhr" has its last slash at 8, so nine characters go and "uhr" stays; "bin/" leaves
    // nothing and yields the title.
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name.empty() ? info.title : name;
}

std::string usageLine(const std::string& name) { return "Aufruf: " + name + " [--help | --version]\n"; }

// What the program is, where it works and where the settings are described.
std::string helpText(const std::string& name, const ProgramInfo& info) {
    return std::string(info.title) + ": " + info.summary + "\n\n" + usageLine(name) +
           "\n"
           "Das Programm arbeitet im aktuellen Verzeichnis, dem Arbeitsverzeichnis der Uhr: dort\n"
           "liegen die Programme und die Dateien ziru.ort, ziru.dat, ziru.jub, ziru.bis und ziru.inf.\n"
           "scripts/setup-workdir.sh richtet es ein (gewöhnlich ~/.local/share/zyklora-uhr), und der\n"
           "Befehl zyklora-uhr startet die Uhr darin.\n"
           "\n"
           "Die Uhr hat keine eigenen Optionen. Die Einstellungen der Plattform (Umgebungsvariablen\n"
           "ZIRU_VIDEO, ZIRU_SCALE, ZIRU_VIEWER, ZIRU_PRINTER, ZIRU_EDITOR und andere) beschreibt\n" +
           SETTINGS_DOCUMENT + "\n";
}

std::string versionText(const ProgramInfo& info) {
    return std::string(PRODUCT) + " " + info.title + " " + ZIRU_VERSION + "\n";
}

}  // namespace

int answerCommandLine(int argc, char** argv, const ProgramInfo& info) {
    std::vector<std::string> args;
    // With argc 0 or 1 the list stays empty, which means Run.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const std::string name = invokedName(argc > 0 ? argv[0] : nullptr, info);
    switch (commandLineAction(args)) {
    // -1 cannot be mistaken for the statuses 0 and USAGE_STATUS; info.refusal is not called here.
    case CommandLineAction::Run: return -1;
    case CommandLineAction::Help: std::fputs(helpText(name, info).c_str(), stdout); return 0;
    case CommandLineAction::Version: std::fputs(versionText(info).c_str(), stdout); return 0;
    case CommandLineAction::Refuse: break;
    }
    // Stands when every argument is a known option, as in "--help --help"; otherwise the first
    // unknown one is named.
    std::string complaint = "--help und --version werden nur allein angenommen.";
    for (const std::string& a : args) {
        if (a != "--help" && a != "--version") {
            complaint = "unbekanntes Argument \"" + a + "\".";
            break;
        }
    }
    // The argument's text goes in through %s, so a percent sign in it is printed as it is.
    std::fprintf(stderr, "%s: %s\n%s", name.c_str(), complaint.c_str(), usageLine(name).c_str());
    return USAGE_STATUS;
}

}  // namespace plat
