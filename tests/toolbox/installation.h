// A working directory set up by scripts/setup-workdir.sh with all five programs, for the tool
// box's program tests, and the pictures those tests compare with.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/programs.h"
#include "platform/surface.h"
#include "platform/textfile.h"
#include "support/program_run.h"
#include "toolbox/menu.h"

namespace tbtest {

namespace fs = std::filesystem;
using progtest::Picture;
using progtest::WorkDir;

constexpr const char* CLOCK = "2026-03-01 14:25:10";

struct Module {
    const char* program;  // in the build's bin directory
    const char* parked;
};
constexpr std::array<Module, 4> MODULES = {{{"zeiten", "v.ex"}, {"sterne", "v.ey"}, {"menschen", "v.ez"}, {"wetter", "v.ew"}}};

inline fs::path programOf(const Module& m) { return fs::path(ZIRU_BIN_DIR) / m.program; }

class Installation {
public:
    Installation() {
        const int status = plat::runProgram({"env", "XDG_DATA_HOME=" + dataHome().string(),
                                             "XDG_BIN_HOME=" + home_.file("bin").string(), "bash",
                                             std::string(ZIRU_SOURCE_DIR) + "/scripts/setup-workdir.sh",
                                             fs::path(ZIRU_BIN_DIR).parent_path().string(), work_.path().string()});
        if (status != 0) throw std::runtime_error("setup-workdir.sh failed");
        work_.homePlace("Köln", -6.96, 50.94, 1, 2);
    }

    const WorkDir& dir() const { return work_; }
    fs::path dataHome() const { return home_.file("xdg"); }
    fs::path desktopEntry() const { return dataHome() / "applications/zyklora-uhr.desktop"; }
    fs::path snapshot() const { return home_.file("snapshot.png"); }

    // Runs ./ziru_h.exe (or another program of the working directory) with the keys.
    progtest::RunResult run(const std::string& keys, std::map<std::string, std::string> env = {},
                            const char* program = "ziru_h.exe") const {
        env.emplace("ZIRU_KEYS", keys);
        env.emplace("ZIRU_CLOCK", CLOCK);
        env.emplace("ZIRU_SNAPSHOT", snapshot().string());
        env.emplace("XDG_DATA_HOME", dataHome().string());
        return progtest::runHeadless(work_.file(program), work_, env);
    }
    Picture picture() const { return progtest::readPicture(snapshot()); }

    // The module's own picture: its program started directly in the working directory.
    Picture modulePicture(const Module& m) const {
        const fs::path png = home_.file(std::string(m.program) + ".png");
        progtest::runHeadless(programOf(m), work_,
                              {{"ZIRU_KEYS", ""}, {"ZIRU_CLOCK", CLOCK}, {"ZIRU_SNAPSHOT", png.string()}});
        return progtest::readPicture(png);
    }

    // Which parked names are there.
    std::vector<std::string> parkedNames() const {
        std::vector<std::string> names;
        for (const Module& m : MODULES)
            if (work_.exists(m.parked)) names.push_back(m.parked);
        return names;
    }

    // Installs module i as ziru.exe by renaming, as rotations would have left it.
    void install(size_t i) const {
        for (size_t k = 0; k < MODULES.size(); ++k) {
            if (work_.exists(MODULES[k].parked)) continue;
            fs::rename(work_.file("ziru.exe"), work_.file(MODULES[k].parked));
        }
        fs::rename(work_.file(MODULES[i].parked), work_.file("ziru.exe"));
    }

private:
    WorkDir home_{"toolbox-home"};
    WorkDir work_{"toolbox-work"};
};

// Share of the pixels in which two pictures of the same size differ (1 when the sizes differ).
inline double differing(const Picture& a, const Picture& b) {
    if (!a.ok || !b.ok || a.width != b.width || a.height != b.height) return 1.0;
    size_t n = 0;
    for (size_t i = 0; i < a.index.size(); ++i) n += a.index[i] != b.index[i];
    return static_cast<double>(n) / static_cast<double>(a.index.size());
}

// A console on a text-mode surface that no key ever reaches, for reference pictures.
struct NoKeys : plat::Keyboard {
    bool keyWaiting() override { return false; }
    int readKey() override { return plat::KEY_ESC; }
};

struct TextScreen {
    plat::Surface surface{plat::SCREEN_WIDTH, plat::TEXT_MODE_HEIGHT};
    NoKeys keys;
    plat::Console console{surface, keys};
};

// The whole surface as a picture.
inline Picture pictureOf(const plat::Surface& s) {
    Picture pic;
    pic.width = s.width();
    pic.height = s.height();
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) pic.index.push_back(s.pixel(x, y));
    pic.ok = true;
    return pic;
}

// The pixel rows of one console row as they are in a picture of the text screen.
inline std::vector<uint8_t> rowPixels(const Picture& pic, int row) {
    std::vector<uint8_t> out;
    for (int y = (row - 1) * plat::CELL_HEIGHT; y < row * plat::CELL_HEIGHT; ++y)
        for (int x = 0; x < pic.width; ++x) out.push_back(pic.at(x, y));
    return out;
}
inline std::vector<uint8_t> rowPixels(const plat::Surface& s, int row) { return rowPixels(pictureOf(s), row); }

// Whether console row `row` of the picture shows exactly `text` from column 1 in `colour` on
// `background`, the rest of the row blank.
inline bool rowShows(const Picture& pic, int row, const std::string& text, int colour, int background = 0) {
    if (!pic.ok || pic.height != plat::TEXT_MODE_HEIGHT) return false;
    TextScreen ref;
    ref.console.textBackground(background);
    ref.console.clear();
    ref.console.gotoXY(1, row);
    ref.console.textColour(colour);
    ref.console.print(text);
    return rowPixels(pic, row) == rowPixels(ref.surface, row);
}

// Whether the cells from (col, row) on show `text` in `colour` on `background` (the rest of
// the row aside).
inline bool cellsShow(const Picture& pic, int col, int row, const std::string& text, int colour, int background = 0) {
    if (!pic.ok || pic.height != plat::TEXT_MODE_HEIGHT) return false;
    TextScreen ref;
    ref.console.gotoXY(col, row);
    ref.console.textColour(colour);
    ref.console.textBackground(background);
    ref.console.print(text);
    const int left = (col - 1) * plat::CELL_WIDTH, right = left + static_cast<int>(plat::charCount(text)) * plat::CELL_WIDTH;
    for (int y = (row - 1) * plat::CELL_HEIGHT; y < row * plat::CELL_HEIGHT; ++y)
        for (int x = left; x < right; ++x)
            if (pic.at(x, y) != ref.surface.pixel(x, y)) return false;
    return true;
}

// The farewell screen's "Ciao".
inline bool saysCiao(const Picture& pic) { return cellsShow(pic, 1, 3, "Ciao", 10); }

// Module i installed, the other three parked.
inline toolbox::Presence parkedAllBut(size_t installed) {
    toolbox::Presence p;
    for (size_t i = 0; i < MODULES.size(); ++i) p.parked[i] = i != installed;
    return p;
}

// The main menu as the tool box draws it for these presence flags.
inline Picture menuPicture(const toolbox::Presence& found) {
    TextScreen ref;
    ref.console.textColour(14);
    ref.console.clear();
    toolbox::drawMenuLines(ref.console, found);
    return pictureOf(ref.surface);
}

}  // namespace tbtest
