// A fresh temporary working directory that the test process changes into and back out of,
// for the functions that read and write the files of the working directory, and a headless PC
// that types a key script.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/pc.h"

namespace placetest {

namespace fs = std::filesystem;

class TempCwd {
public:
    TempCwd() : old_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "ziru-places-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        fs::current_path(path_);
    }
    ~TempCwd() {
        std::error_code ec;
        fs::current_path(old_, ec);
        fs::remove_all(path_, ec);
    }
    TempCwd(const TempCwd&) = delete;
    TempCwd& operator=(const TempCwd&) = delete;

    const fs::path& path() const { return path_; }

    static void write(const std::string& name, const std::string& bytes) {
        std::ofstream out(name, std::ios::binary);
        out << bytes;
    }
    static std::string read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    fs::path old_;
    fs::path path_;
};

// A headless PC whose clock stands at a fixed instant and whose keyboard types keys.
inline std::unique_ptr<plat::Pc> headlessPc(const std::string& keys) {
    plat::PcSettings settings;
    settings.video = plat::Video::Headless;
    settings.keys = keys;
    settings.clock = plat::PcDateTime{2024, 6, 21, 12, 0, 0, 0};
    return std::make_unique<plat::Pc>(settings);
}

}  // namespace placetest
