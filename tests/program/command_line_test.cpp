// The command line of the five programs (--help, --version, anything else refused with status
// 2) and a clock module started in a directory that is no working directory of the clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using progtest::WorkDir;

// The modules started without arguments in the foreign-directory test. ziru_h is not among them
// and takes part only in the command-line tests.
constexpr const char* CLOCK_PROGRAMS[] = {"zeiten", "sterne", "menschen", "wetter"};
constexpr const char* ALL_PROGRAMS[] = {"zeiten", "sterne", "menschen", "wetter", "ziru_h"};

struct Outcome {
    // Stays -1 when the fork or the wait fails or a signal ends the program, so such a run matches
    // none of the expected statuses 0, 1 and 2.
    int status = -1;
    std::string out, err;
};

// Runs a built program with args in dir, headless, its standard output and error captured.
Outcome runIn(const WorkDir& dir, const std::string& program, const std::vector<std::string>& args) {
    const std::string path = (fs::path(ZIRU_BIN_DIR) / program).string();
    const std::string outFile = dir.file(".out").string(), errFile = dir.file(".err").string();
    // The entries point into path and args, which stay alive until execv. The casts are there
    // because execv takes pointers to non-const char. An empty argument still gets its own entry,
    // and the null pointer after the loop ends the list.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves with _exit so that it neither runs the test process's exit handlers nor
        // flushes its copied output buffers. 126 (setup failed) and 127 (execv failed) are
        // statuses that no test expects.
        if (out < 0 || err < 0 || chdir(dir.path().c_str()) != 0) _exit(126);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Set after the fork, so the variables reach only the started program and the test process
        // keeps its own environment.
        setenv("ZIRU_VIDEO", "headless", 1);
        setenv("ZIRU_KEYS", "", 1);
        setenv("ZIRU_SNAPSHOT", dir.file("screen.png").c_str(), 1);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    Outcome o;
    int status = 0;
    // WEXITSTATUS has a meaning only after a normal exit, hence the WIFEXITED test before it.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.status = WEXITSTATUS(status);
    o.out = dir.read(".out");
    o.err = dir.read(".err");
    // The capture files lie in the tested directory itself. They have to go before the return, or
    // the help test would not find its directory empty.
    fs::remove(dir.file(".out"));
    fs::remove(dir.file(".err"));
    return o;
}

TEST(CommandLine, HelpSaysWhatTheProgramIsWhereItWorksAndWhereTheSettingsAre) {
    WorkDir dir("help");   // empty: the command line is answered before anything else
    for (const char* program : ALL_PROGRAMS) {
        const Outcome o = runIn(dir, program, {"--help"});
        EXPECT_EQ(o.status, 0) << program;
        EXPECT_EQ(o.err, "") << program;
        EXPECT_NE(o.out.find("Zyklora-Uhr"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find(std::string("Aufruf: ") + program + " [--help | --version]\n"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("Arbeitsverzeichnis"), std::string::npos) << o.out;
        EXPECT_NE(o.out.find("~/.local/share/zyklora-uhr"), std::string::npos) << o.out;
        // The help has to name the document by its path in the source tree, and the file has to
        // exist there.
        const std::string document = std::string(ZIRU_SOURCE_DIR) + "/docs/platform-settings.md";
        EXPECT_NE(o.out.find(document), std::string::npos) << o.out;
        EXPECT_TRUE(fs::exists(document));
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(CommandLine, VersionIsOneLine) {
    WorkDir dir("version");
    // regex_match compares the whole output, so a second line, a missing line end or a version
    // without three numbers fails.
    const std::regex line(R"(Zyklora-Uhr (Zeiten|Sterne|Menschen|Wetter|ziru_h) [0-9]+\.[0-9]+\.[0-9]+\n)");
    for (const char* program : ALL_PROGRAMS) {
        const Outcome o = runIn(dir, program, {"--version"});
        EXPECT_EQ(o.status, 0) << program;
        EXPECT_TRUE(std::regex_match(o.out, line)) << o.out;
        EXPECT_EQ(o.err, "") << program;
    }
}

TEST(CommandLine, OtherArgumentsAreRefusedWithTheUsageLine) {
    WorkDir dir("refused");
    dir.installZeiten();   // a working directory: a program that ran would leave its snapshot
    dir.copyData("ziru.ort");
    dir.homePlace("Köln", -6.96, 50.94, 1, 2);
    // An unknown argument is named even after a valid one: "--help x" complains about "x". Two
    // known ones together get a message of their own.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"-h"}, "unbekanntes Argument \"-h\"."},
        {{"--hilfe"}, "unbekanntes Argument \"--hilfe\"."},
        {{""}, "unbekanntes Argument \"\"."},
        {{"--help", "x"}, "unbekanntes Argument \"x\"."},
        {{"--help", "--version"}, "--help und --version werden nur allein angenommen."},
    };
    for (const char* program : ALL_PROGRAMS) {
        for (const auto& c : cases) {
            const Outcome o = runIn(dir, program, c.args);
            EXPECT_EQ(o.status, 2) << program << " " << c.says;
            EXPECT_EQ(o.out, "") << program;
            // The whole error output is compared: for zeiten with -h, the line 'zeiten:
            // unbekanntes Argument "-h".' and then the usage line, nothing more.
            EXPECT_EQ(o.err, std::string(program) + ": " + c.says + "\nAufruf: " + program + " [--help | --version]\n");
            // All runs share one directory, so a snapshot left by one run would also fail the
            // checks of the runs after it.
            EXPECT_FALSE(dir.exists("screen.png")) << program << " " << c.says;
        }
    }
}

TEST(ForeignDirectory, AClockModuleSaysWhereItLookedAndHowToStartAndEndsWithOne) {
    WorkDir dir("foreign");
    dir.write("notizen.txt", "nichts von der Uhr\n");
    for (const char* program : CLOCK_PROGRAMS) {
        const Outcome o = runIn(dir, program, {});
        EXPECT_EQ(o.status, 1) << program;
        // canonical resolves symbolic links in the directory's path, so the message must give the
        // resolved path.
        EXPECT_NE(o.err.find("Im Verzeichnis " + fs::canonical(dir.path()).string() + " fehlt die Orts-Datei ziru.ort"),
                  std::string::npos)
            << o.err;
        EXPECT_NE(o.err.find("zyklora-uhr"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("./ziru.exe"), std::string::npos) << o.err;
        // Nothing was opened or written: no first run, no snapshot of a window.
        EXPECT_FALSE(dir.exists("ziru.dat")) << program;
        EXPECT_FALSE(dir.exists("screen.png")) << program;
    }
}

TEST(ForeignDirectory, AWorkingDirectoryWithOnlyOneOfItsFilesStillStarts) {
    // The place list alone: the first run; the settings alone: the dial.
    WorkDir list("list-only");
    list.copyData("ziru.ort");
    WorkDir settings("settings-only");
    settings.homePlace("Köln", -6.96, 50.94, 1, 2);
    // Pointers, so that the loop uses the two directories themselves and makes no copies.
    for (const WorkDir* dir : {&list, &settings}) {
        const Outcome o = runIn(*dir, "zeiten", {});
        EXPECT_EQ(o.status, 0) << dir->path();
        EXPECT_EQ(o.err.find("fehlt die Orts-Datei"), std::string::npos) << o.err;
        EXPECT_TRUE(dir->exists("screen.png")) << dir->path();
    }
}

}  // namespace
