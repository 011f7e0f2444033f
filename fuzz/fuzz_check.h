// What the fuzz targets share: a check that aborts with its condition (libFuzzer reports it as
// a crash, the replay fails), the input split into parts, and a working directory of their own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace fuzz
