// Running the built programs headless in a temporary working directory, and reading back
// the PNG snapshots they leave, for the program tests.
#pragma once

#include <png.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace progtest {

namespace fs = std::filesystem;

// A fresh working directory under the system's temporary directory, removed afterwards.
class WorkDir : public testsupport::TempDir {
public:
    explicit WorkDir(const std::string& tag) : TempDir(tag) {}

    // The Times module as the installed clock, ziru.exe.
    void installZeiten() const { installModule("zeiten"); }
    // A clock module (the program's build name) as the installed clock, ziru.exe.
    void installModule(const std::string& program) const {
        fs::copy_file(fs::path(ZIRU_BIN_DIR) / program, file("ziru.exe"),
                      fs::copy_options::overwrite_existing);
    }
    void copyData(const std::string& name) const {
        fs::copy_file(fs::path(ZIRU_SOURCE_DIR) / "data" / name, file(name),
                      fs::copy_options::overwrite_existing);
    }
    // A home place in ziru.dat and a switched-off timer, so that the clock starts straight away.
    void homePlace(const std::string& name, double longitude, double latitude, int zoneJan,
                   int zoneJun) const {
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s\r\n%f\r\n%f\r\n%i\r\n%i\r\n", name.c_str(), longitude,
                      latitude, zoneJan, zoneJun);
        write("ziru.dat", buf);
        timerOff();
    }
    // A switched-off timer in ziru.bis, so that the clock does not ask for one.
    void timerOff() const { write("ziru.bis", "\r\n0\r\n0\r\n0\r\n"); }
};

struct RunResult {
    int status = -1;     // exit status, or -1 when killed or not started
    bool timedOut = false;
};

// Runs program (a path) in dir with the headless backend and the given extra environment;
// kills it after timeoutSeconds.
inline RunResult runHeadless(const fs::path& program, const WorkDir& dir,
                             const std::map<std::string, std::string>& env,
                             int timeoutSeconds = 60) {
    RunResult result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        if (chdir(dir.path().c_str()) != 0) _exit(126);
        setenv("ZIRU_VIDEO", "headless", 1);
        unsetenv("ZIRU_KEYS");
        unsetenv("ZIRU_CLOCK");
        unsetenv("ZIRU_SNAPSHOT");
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        const std::string p = program.string();
        execl(p.c_str(), p.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    for (int waited = 0; waited < timeoutSeconds * 20; ++waited) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
            return result;
        }
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    result.timedOut = true;
    return result;
}

// The bytes of a file that a detached program (a viewer) writes whole, by a rename: waited for
// up to ten seconds, since nothing tells when it has run; "" when it never comes.
inline std::string awaitFile(const fs::path& path) {
    for (int i = 0; i < 400 && !fs::exists(path); ++i) usleep(25000);
    return testsupport::readBytes(path);
}

// Runs ./ziru.exe of the working directory.
inline RunResult runClock(const WorkDir& dir, const std::map<std::string, std::string>& env,
                          int timeoutSeconds = 60) {
    return runHeadless(dir.file("ziru.exe"), dir, env, timeoutSeconds);
}

// A palette-indexed picture read back from a snapshot.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> index;   // row-major palette indices
    int bitDepth = 0;
    int paletteSize = 0;
    bool palette = false;   // palette-indexed colour type
    bool ok = false;
    uint8_t at(int x, int y) const { return index[static_cast<size_t>(y) * width + x]; }
    int count(int colour, int l, int t, int r, int b) const {
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) n += at(x, y) == colour;
        return n;
    }
};

inline Picture readPicture(const fs::path& path) {
    Picture pic;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return pic;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return pic;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    pic.width = static_cast<int>(png_get_image_width(png, info));
    pic.height = static_cast<int>(png_get_image_height(png, info));
    pic.bitDepth = png_get_bit_depth(png, info);
    png_colorp palette = nullptr;
    int n = 0;
    if (png_get_PLTE(png, info, &palette, &n) != 0) pic.paletteSize = n;
    pic.palette = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (!pic.palette) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return pic;
    }
    if (pic.bitDepth < 8) png_set_packing(png);
    png_read_update_info(png, info);
    std::vector<png_bytep> rows(static_cast<size_t>(pic.height));
    pic.index.resize(static_cast<size_t>(pic.width) * pic.height);
    for (int y = 0; y < pic.height; ++y) rows[y] = &pic.index[static_cast<size_t>(y) * pic.width];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    pic.ok = true;
    return pic;
}

}  // namespace progtest
