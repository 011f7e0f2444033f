// The set-up of a working directory as scripts/setup-workdir.sh does it: stripped programs
// that still run, the icon where the desktop looks for it, a launcher that starts the installed
// clock in its working directory from anywhere, a desktop entry that validates and starts the
// launcher, even from a path with blanks and quotes, and a second run that changes nothing
// while an update replaces just the program.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/formats/installation_files.h"
#include "platform/png.h"
#include "platform/programs.h"
#include "support/temp_dir.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

using progtest::WorkDir;

const std::string SETUP = std::string(ZIRU_SOURCE_DIR) + "/scripts/setup-workdir.sh";
const fs::path BUILD = fs::path(ZIRU_BIN_DIR).parent_path();
constexpr const char* ODD_NAME = "Zyklora Uhr $HOME %u \"x\" 'w' \\y `z`";  // what Exec and sh must quote
constexpr int ICON_SIZES[] = {48, 64, 128, 256};

// The value of a key in a desktop entry's text, "" when missing.
std::string entryValue(const std::string& entry, const std::string& key) {
    std::istringstream in(entry);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}

// The program a launcher starts: the string value unescaped (backslash with s, n, t, r or
// itself), then Exec's one quoted word unquoted (backslash before " ` $ or itself, %% for %).
std::string execProgram(const std::string& value) {
    std::string s;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            s += value[i];
            continue;
        }
        const char c = value[++i];
        s += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return "";
    std::string word;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '\\' && i + 2 < s.size()) {
            word += s[++i];
        } else if (s[i] == '%' && s[i + 1] == '%') {
            word += s[++i];
        } else {
            word += s[i];
        }
    }
    return word;
}

// Runs the set-up from a build directory into work, with the user's data directory in data
// and the home directory (for ~/.local/bin) beside it.
int setUp(const fs::path& build, const fs::path& work, const fs::path& data) {
    const fs::path home = data.parent_path() / "home";
    return plat::runProgram({"env", "-u", "XDG_BIN_HOME", "HOME=" + home.string(), "XDG_DATA_HOME=" + data.string(),
                             "bash", SETUP, build.string(), work.string()});
}

std::map<std::string, fs::file_time_type> modificationTimes(const fs::path& root) {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) times[e.path().string()] = e.last_write_time();
    }
    return times;
}

bool hasDebugInformation(const fs::path& program) { return testsupport::readBytes(program).find(".debug_info") != std::string::npos; }

class InstalledWorkDir : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(setUp(BUILD, work(), data()), 0); }
    fs::path work() const { return dir_.path() / ODD_NAME; }
    fs::path data() const { return dir_.path() / "data"; }
    fs::path entryFile() const { return data() / ziru::DESKTOP_ENTRY; }
    fs::path launcher() const { return dir_.path() / "home" / ".local" / "bin" / ziru::LAUNCHER_PROGRAM; }

    WorkDir dir_{"setup"};
};

TEST_F(InstalledWorkDir, InstallsTheProgramsStrippedAndTheyStillRun) {
    const fs::path clock = work() / "ziru.exe";
    ASSERT_TRUE(fs::exists(clock));
    ASSERT_TRUE(hasDebugInformation(BUILD / "bin" / "zeiten"));  // the build keeps it
    EXPECT_FALSE(hasDebugInformation(clock));
    EXPECT_LT(fs::file_size(clock), fs::file_size(BUILD / "bin" / "zeiten"));

    WorkDir run("setup-run");
    fs::copy_file(clock, run.file("ziru.exe"));
    run.homePlace("Berlin", -13.4, 52.5, 1, 2);
    const progtest::RunResult r = progtest::runClock(
        run, {{"ZIRU_CLOCK", "2026-05-23 15:42:10"}, {"ZIRU_SNAPSHOT", run.file("screen.png").string()}});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(progtest::readPicture(run.file("screen.png")).ok);
}

TEST_F(InstalledWorkDir, TheDesktopEntryValidatesNamesTheIconAndStartsTheInstalledClock) {
    if (plat::findFile("desktop-file-validate").empty()) GTEST_SKIP() << "desktop-file-utils is not installed";
    EXPECT_EQ(plat::runProgram({"desktop-file-validate", entryFile().string()}), 0) << testsupport::readBytes(entryFile());

    const std::string entry = testsupport::readBytes(entryFile());
    EXPECT_EQ(execProgram(entryValue(entry, "Exec")), launcher().string()) << entry;
    const std::string icon = entryValue(entry, "Icon");
    ASSERT_FALSE(icon.empty()) << entry;
    for (const int size : ICON_SIZES) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file = data() / "icons" / "hicolor" / dim / "apps" / (icon + ".png");
        const std::string bytes = testsupport::readBytes(file);
        const plat::RgbaImage image =
            plat::readRgbaPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_EQ(image.width, size) << file;
        EXPECT_EQ(image.height, size) << file;
    }
}

// Started from another directory, the launcher runs the installed clock in the working
// directory (where the clock finds its home place) and hands on its arguments.
TEST_F(InstalledWorkDir, TheLauncherStartsTheInstalledClockInItsWorkingDirectory) {
    ASSERT_EQ(fs::status(launcher()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    dir_.write(std::string(ODD_NAME) + "/ziru.dat", "Berlin\r\n-13.400000\r\n52.500000\r\n1\r\n2\r\n");
    dir_.write(std::string(ODD_NAME) + "/ziru.bis", "\r\n0\r\n0\r\n0\r\n");
    WorkDir elsewhere("setup-elsewhere");
    const std::string snapshot = elsewhere.file("screen.png").string();
    const int status = plat::runProgram({"env", "-C", elsewhere.path().string(), "ZIRU_VIDEO=headless", "ZIRU_KEYS=",
                                         "ZIRU_CLOCK=2026-05-23 15:42:10", "ZIRU_SNAPSHOT=" + snapshot,
                                         launcher().string()});
    EXPECT_EQ(status, 0);   // in the empty directory it was called from, the clock refuses to start
    EXPECT_TRUE(progtest::readPicture(snapshot).ok);
    EXPECT_EQ(dir_.read(std::string(ODD_NAME) + "/ziru.dat"), "Berlin\r\n-13.400000\r\n52.500000\r\n1\r\n2\r\n");
    EXPECT_EQ(plat::runProgram({"env", "-C", elsewhere.path().string(), launcher().string(), "--bad"}), 2);
    EXPECT_EQ(plat::runProgram({"env", "-C", elsewhere.path().string(), launcher().string(), "--version"}), 0);
}

TEST_F(InstalledWorkDir, RunningItAgainChangesNothingAndAnUpdateReplacesOnlyTheProgram) {
    const std::string anniversaries = "Eigener Eintrag 1 2 2000\r\n";
    dir_.write(std::string(ODD_NAME) + "/ziru.jub", anniversaries);
    const auto before = modificationTimes(dir_.path());
    ASSERT_EQ(setUp(BUILD, work(), data()), 0);
    EXPECT_EQ(modificationTimes(dir_.path()), before);

    // An update whose Times program differs.
    WorkDir update("setup-update");
    fs::create_directories(update.file("bin"));
    fs::copy_file(BUILD / "bin" / "platform_probe", update.file("bin/zeiten"));
    ASSERT_EQ(setUp(update.path(), work(), data()), 0);
    auto after = modificationTimes(dir_.path());
    const std::string clock = (work() / "ziru.exe").string();
    EXPECT_NE(after[clock], before.at(clock));
    after[clock] = before.at(clock);
    EXPECT_EQ(after, before);
    EXPECT_EQ(dir_.read(std::string(ODD_NAME) + "/ziru.jub"), anniversaries);
}

// The tool box installs another module by two renames: the installed one back to its parked
// name, the parked one to ziru.exe. An update then replaces that module in place as ziru.exe,
// parks the others, and leaves the user's files as they are.
TEST_F(InstalledWorkDir, AnUpdateKeepsTheInstalledStarsModuleAndTheUserFiles) {
    const fs::path w = work();
    const std::string zeiten = testsupport::readBytes(w / "ziru.exe");
    ASSERT_TRUE(fs::exists(w / "v.ey"));
    fs::rename(w / "ziru.exe", w / "v.ex");
    fs::rename(w / "v.ey", w / "ziru.exe");
    const std::map<std::string, std::string> userFiles = {
        {"ziru.dat", "Testort\r\n-7.820000\r\n48.000000\r\n1\r\n2\r\n"},
        {"ziru.ort", "Testort                       -7.82      48.00            1        2\r\n"},
        {"ziru.jub", "Eigener Eintrag 1 2 2000\r\n"},
        {"ziru.bis", "Urlaub\r\n26\r\n6\r\n2030\r\n"},
        {"14Tage.txt", "eine Tabelle\r\n"}};
    for (const auto& [name, bytes] : userFiles) dir_.write(std::string(ODD_NAME) + "/" + name, bytes);

    // An update whose Stars program differs.
    WorkDir update("setup-update");
    fs::create_directories(update.file("bin"));
    fs::copy_file(BUILD / "bin" / "zeiten", update.file("bin/zeiten"));
    fs::copy_file(BUILD / "bin" / "platform_probe", update.file("bin/sterne"));
    ASSERT_EQ(setUp(update.path(), w, data()), 0);
    ASSERT_EQ(plat::runProgram({"strip", "--strip-all", "-o", update.file("stripped").string(),
                                update.file("bin/sterne").string()}),
              0);

    EXPECT_FALSE(fs::exists(w / "v.ey"));
    EXPECT_TRUE(testsupport::readBytes(w / "ziru.exe") == testsupport::readBytes(update.file("stripped")));
    EXPECT_TRUE(testsupport::readBytes(w / "v.ex") == zeiten);
    for (const auto& [name, bytes] : userFiles) EXPECT_EQ(testsupport::readBytes(w / name), bytes) << name;
}

// The programs' build names by the index of the parked names, and the tool box's.
constexpr std::array<const char*, ziru::MODULE_COUNT> MODULE_BUILDS = {"zeiten", "sterne", "menschen", "wetter"};
constexpr const char* TOOLBOX_BUILD = "ziru_h";

// The build's program as the set-up installs it, stripped.
std::string strippedProgram(const WorkDir& scratch, const std::string& build) {
    const fs::path out = scratch.file(build + ".stripped");
    if (!fs::exists(out)) {
        EXPECT_EQ(plat::runProgram({"strip", "--strip-all", "-o", out.string(), (BUILD / "bin" / build).string()}), 0);
    }
    return testsupport::readBytes(out);
}

// The set-up writes the names the programs use: from a working directory where the modules
// before `installed` are parked already, exactly the programs under the installed and parked
// names, the shipped data files, and the desktop entry starting the launcher.
TEST(SetUpNames, TheFilesItMakesAreTheInstallationsOwn) {
    WorkDir scratch("setup-names-programs");
    for (const size_t installed : {size_t{0}, size_t{1}, size_t{3}}) {
        WorkDir dir("setup-names");
        const fs::path work = dir.path() / "work";
        fs::create_directories(work);
        for (size_t i = 0; i < installed; ++i) dir.write(std::string("work/") + ziru::PARKED_NAMES[i], "parked");
        ASSERT_EQ(setUp(BUILD, work, dir.path() / "data"), 0);

        std::map<std::string, std::string> expected = {
            {ziru::TOOLBOX_PROGRAM, strippedProgram(scratch, TOOLBOX_BUILD)}};
        for (size_t i = 0; i < ziru::MODULE_COUNT; ++i)
            expected[i == installed ? ziru::MODULE_PROGRAM : ziru::PARKED_NAMES[i]] =
                strippedProgram(scratch, MODULE_BUILDS[i]);
        for (const char* shipped : {ziru::PLACE_LIST_FILE, ziru::ANNIVERSARY_FILE, ziru::INFO_FILE})
            expected[shipped] = testsupport::readBytes(fs::path(ZIRU_SOURCE_DIR) / "data" / shipped);
        std::map<std::string, std::string> made;
        for (const auto& e : fs::directory_iterator(work))
            made[e.path().filename().string()] = testsupport::readBytes(e.path());
        EXPECT_EQ(made.size(), expected.size()) << "installed " << installed;
        for (const auto& [name, bytes] : expected) {
            ASSERT_TRUE(made.count(name)) << name << ", installed " << installed;
            EXPECT_TRUE(made[name] == bytes) << name << ", installed " << installed;
        }

        const std::string entry = testsupport::readBytes(dir.path() / "data" / ziru::DESKTOP_ENTRY);
        const fs::path launcher = dir.path() / "home" / ".local" / "bin" / ziru::LAUNCHER_PROGRAM;
        EXPECT_TRUE(fs::exists(launcher)) << launcher;
        EXPECT_EQ(execProgram(entryValue(entry, "Exec")), launcher.string()) << entry;
        EXPECT_EQ(entryValue(entry, "StartupWMClass"), ziru::LAUNCHER_PROGRAM) << entry;
    }
}

}  // namespace
