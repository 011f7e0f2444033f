// A fresh directory for one test under the system's temporary directory, removed afterwards
// (optionally the current directory while it lives), and whole-file helpers.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testsupport {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes bytes exactly as given (use "\r\n" for the stored line ends).
inline void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class TempDir {
public:
    enum class Current { No, Yes };
    explicit TempDir(const std::string& tag = "test", Current current = Current::No) {
        std::string pattern = (fs::temp_directory_path() / ("ziru-" + tag + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        if (current == Current::Yes) {
            old_ = fs::current_path();
            fs::current_path(path_);
        }
    }
    ~TempDir() {
        std::error_code ec;
        if (!old_.empty()) fs::current_path(old_, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path file(const std::string& name) const { return path_ / name; }
    void write(const std::string& name, const std::string& bytes) const { writeBytes(file(name), bytes); }
    std::string read(const std::string& name) const { return readBytes(file(name)); }
    bool exists(const std::string& name) const { return fs::exists(file(name)); }

private:
    fs::path path_;
    fs::path old_;
};

}  // namespace testsupport
