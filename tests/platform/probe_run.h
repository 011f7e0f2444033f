// Running the platform probe (tests/platform_helpers) as its own process, and reading its log.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace plattest {

using testsupport::readBytes;

inline const std::string PROBE = std::string(ZIRU_BIN_DIR) + "/platform_probe";

// Environment variables set for the life of the object, then put back.
class EnvGuard {
public:
    void set(const char* name, const std::string& value) {
        remember(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char* name) {
        remember(name);
        unsetenv(name);
    }
    ~EnvGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    void remember(const char* name) {
        const char* v = std::getenv(name);
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The probe's log lines ("start clock=... keys=...", "key=N clock=...").
inline std::vector<std::string> logLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readBytes(path));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The value after "name=" in a log line, up to " keys=" or the end (a clock value holds a blank).
inline std::string field(const std::string& line, const std::string& name) {
    const size_t at = line.find(name + "=");
    if (at == std::string::npos) return "";
    const size_t start = at + name.size() + 1;
    const size_t keysAt = line.find(" keys=", start);
    return line.substr(start, keysAt == std::string::npos ? std::string::npos : keysAt - start);
}

}  // namespace plattest
