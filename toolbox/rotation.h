// Which clock module is installed: the parked names of the four modules, the presence flags
// looked up once at start, the rotation line of the menu, and the two renames of a rotation
// and the repair of an installation with all four modules parked.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace toolbox {

inline constexpr const char* MODULE_PROGRAM = "ziru.exe";
inline constexpr const char* TOOLBOX_PROGRAM = "ziru_h.exe";
inline constexpr const char* COMPANION_PROGRAM = "direvu.exe";

// Zeiten, Sterne, Menschen, Wetter, in the order of the rotation (Wetter is followed by Zeiten).
inline constexpr size_t MODULE_COUNT = 4;
inline constexpr std::array<const char*, MODULE_COUNT> PARKED_NAMES = {"v.ex", "v.ey", "v.ez", "v.ew"};

// What the tool box found at its start (current directory, then PATH); not refreshed later.
struct Presence {
    std::array<bool, MODULE_COUNT> parked{};  // by the index of PARKED_NAMES
    bool companion = false;                   // direvu.exe
    bool allParked() const;
    // The first parked name that was not found: the module that runs as ziru.exe. nullopt when
    // all four were found.
    std::optional<size_t> installedModule() const;
};

Presence lookUpPresence();

// The menu line for the rotation; "" when all four modules are parked.
std::string rotationLine(const Presence& found);

struct Rename {
    std::string from, to;
};
// The two renames that park the installed module and install the next one.
struct Rotation {
    Rename park, install;
};
std::optional<Rotation> rotationFor(const Presence& found);

enum class RotationResult { Rotated, NextModuleMissing, Failed };
// Does the rotation in the working directory. It never leaves the directory without ziru.exe:
// when the next module's file is missing nothing is renamed, and when installing it fails the
// parked module is put back.
RotationResult rotate(const Rotation& r);

// All four parked: v.ex becomes ziru.exe in one rename, replacing whatever ziru.exe was.
bool repairInstallation();

}  // namespace toolbox
