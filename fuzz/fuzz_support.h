// What the fuzz targets share: a check that aborts with its condition (libFuzzer reports it as
// a crash, the replay fails), the input split into parts, a working directory of their own,
// files written as given, a displayed date taken from the input, and a headless Pc that types a
// bounded key script.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock_state.h"
#include "core/day_computation.h"
#include "core/dialogs.h"
#include "platform/key_script.h"
#include "platform/pc.h"
#include "platform/textfile.h"

#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

namespace fuzz {

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The parts of an input separated by PART_BREAK (a byte pair no seed's text holds); missing
// parts are empty, so every input gives exactly n parts.
inline constexpr std::string_view PART_BREAK{"\xFF\x00", 2};
inline std::vector<std::string> parts(std::string_view input, size_t n) {
    std::vector<std::string> out;
    while (out.size() + 1 < n) {
        const size_t at = input.find(PART_BREAK);
        if (at == std::string_view::npos) break;
        out.emplace_back(input.substr(0, at));
        input.remove_prefix(at + PART_BREAK.size());
    }
    out.emplace_back(input);
    out.resize(n);
    return out;
}

// A fresh directory made current for the life of the process (the files of one input are
// written and removed in it), removed at the end.
class WorkingDirectory {
public:
    WorkingDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ziru-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~WorkingDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Removes every file of the last input.
    void clear() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(path_, ec)) std::filesystem::remove_all(e.path(), ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The working directory of the process, cleared of the last input's files.
inline const WorkingDirectory& freshDirectory() {
    static const WorkingDirectory dir;
    dir.clear();
    return dir;
}

inline void writeFile(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets the displayed date of st as the dialogs can leave it (any day and month, a year they
// admit) from three 16-bit numbers at the start of the bytes (day, month, year; the defaults
// where the bytes end), and runs the day computation, which repairs and normalises it as the
// frame does. Returns the three numbers.
inline std::array<int16_t, 3> showDate(ziru::ClockState& st, const ziru::ModuleProfile& prof, std::string_view bytes,
                                       std::array<int16_t, 3> v) {
    std::memcpy(v.data(), bytes.data(), std::min(bytes.size(), sizeof v));
    st.displayDate = {v[0], v[1], static_cast<int16_t>(v[2] % (ziru::MAX_ENTRY_YEAR + 1))};
    ziru::dayComputation(st, prof);
    return v;
}

// The keys of a script without its waits (they would cost real time), at most maxKeys of them,
// in script form again.
inline std::string boundedKeys(std::string_view script, size_t maxKeys) {
    std::deque<plat::KeyToken> keys;
    for (const plat::KeyToken& t : plat::parseKeyScript(script).tokens) {
        if (t.kind == plat::KeyToken::Kind::Byte && keys.size() < maxKeys) keys.push_back(t);
    }
    return plat::formatKeyScript(keys);
}

// A headless Pc at a PC instant (a fixed one when the text is no clock setting) that types
// the keys; once they are used up, the next wait for a key ends the "program" (ProgramExit).
inline std::unique_ptr<plat::Pc> headlessPc(const std::string& keys, std::string_view clock = "") {
    plat::PcSettings s;
    s.video = plat::Video::Headless;
    s.keys = keys;
    s.clock = plat::parseClockSetting(clock, nullptr);
    if (!s.clock) s.clock = plat::parseClockSetting("2026-03-01 14:25:07", nullptr);
    return std::make_unique<plat::Pc>(s);
}

// External programs the targets must not start for real: the table viewer and editor and the
// printer are commands that do nothing.
inline void harmlessCommands() {
    for (const char* name : {"ZIRU_VIEWER", "ZIRU_EDITOR", "ZIRU_PRINTER", "ZIRU_SET_CLOCK"}) setenv(name, "true", 1);
    unsetenv("ZIRU_SNAPSHOT");
}

// Runs f until it returns (false) or ends the program (true).
template <typename F>
bool endsTheProgram(F&& f) {
    try {
        f();
    } catch (const plat::ProgramExit&) {
        return true;
    }
    return false;
}

// A field of one line as it reads back from the stored format: in CP437, and without CRs at
// its end (those are part of the line end there).
inline std::string asStored(const std::string& field) {
    std::string s = plat::fromCp437(plat::toCp437(field));
    while (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

// No temporary file of a write is left in the working directory.
inline bool noTemporaries() {
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        if (e.path().filename().string().find(".tmp-") != std::string::npos) return false;
    }
    return true;
}

}  // namespace fuzz
