// Which clock module is installed: the parked names of the four modules, the presence flags
// looked up once at start, the rotation line of the menu, the rotation (a link and a rename,
// so that ziru.exe exists at every instant) and the repair of an installation with all four
// modules parked.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/formats/installation_files.h"

namespace toolbox {

using ziru::COMPANION_PROGRAM;
using ziru::MODULE_COUNT;
using ziru::MODULE_PROGRAM;
using ziru::PARKED_NAMES;
using ziru::TOOLBOX_PROGRAM;

// What the tool box found at its start in the working directory (never along PATH: a file of
// that name elsewhere says nothing about this installation); not refreshed later.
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
// Parking gives the installed module its parked name (a hard link, ziru.exe stays); installing
// renames the next module over ziru.exe.
struct Rotation {
    Rename park, install;
};
std::optional<Rotation> rotationFor(const Presence& found);

// The file operations of a rotation and a repair, one system call each; tests replace them to
// stop between two of them as a kill would.
class FileOps {
public:
    virtual ~FileOps() = default;
    virtual bool link(const std::string& from, const std::string& to);  // fails when `to` exists
    virtual bool rename(const std::string& from, const std::string& to);
    virtual bool remove(const std::string& path);
};

enum class RotationResult { Rotated, NextModuleMissing, NotParked, Failed };
// Does the rotation in the working directory; ziru.exe exists at every instant, so a kill at
// any point leaves a module that starts. Nothing changes when the next module's file is
// missing or the installed one cannot get its parked name (NotParked); when installing fails,
// the parked name is removed again (Failed).
RotationResult rotate(const Rotation& r, FileOps& ops);
RotationResult rotate(const Rotation& r);

// The message for a rotation that did not happen; "" for Rotated.
std::string rotationMessage(RotationResult result, const Rotation& r);

// All four parked: v.ex becomes ziru.exe in one rename, replacing whatever ziru.exe was. When
// v.ex is ziru.exe under a second name (a rotation stopped after parking Zeiten), v.ex is removed.
bool repairInstallation(FileOps& ops);
bool repairInstallation();

}  // namespace toolbox
