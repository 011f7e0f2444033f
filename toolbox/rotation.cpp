// The module slots and their rotation by two renames.
#include "toolbox/rotation.h"

#include "platform/programs.h"
#include "platform/textfile.h"

namespace toolbox {

namespace {

// By the index of the installed module: the menu's description of its rotation.
constexpr std::array<const char*, MODULE_COUNT> ROTATION_LINES = {
    "[ v ]  = Zeiten => Sterne => Wetter",
    "[ v ]  = Uhrmodulwechsel     Sterne => Menschen",
    "[ v ]  = Uhrmodulwechsel     Menschen => Wetter",
    "[ v ]  = Uhrmodulwechsel     Wetter => Zeiten",
};

}  // namespace

bool Presence::allParked() const { return !installedModule().has_value(); }

std::optional<size_t> Presence::installedModule() const {
    for (size_t i = 0; i < MODULE_COUNT; ++i)
        if (!parked[i]) return i;
    return std::nullopt;
}

Presence lookUpPresence() {
    Presence p;
    for (size_t i = 0; i < MODULE_COUNT; ++i) p.parked[i] = !plat::findFile(PARKED_NAMES[i]).empty();
    p.companion = !plat::findFile(COMPANION_PROGRAM).empty();
    return p;
}

std::string rotationLine(const Presence& found) {
    const std::optional<size_t> installed = found.installedModule();
    return installed ? ROTATION_LINES[*installed] : "";
}

std::optional<Rotation> rotationFor(const Presence& found) {
    const std::optional<size_t> installed = found.installedModule();
    if (!installed) return std::nullopt;
    const size_t next = (*installed + 1) % MODULE_COUNT;
    return Rotation{{MODULE_PROGRAM, PARKED_NAMES[*installed]}, {PARKED_NAMES[next], MODULE_PROGRAM}};
}

RotationResult rotate(const Rotation& r) {
    if (!plat::fileExists(r.install.from)) return RotationResult::NextModuleMissing;
    const bool parked = plat::renameFile(r.park.from, r.park.to);
    if (plat::renameFile(r.install.from, r.install.to)) return RotationResult::Rotated;
    if (parked) plat::renameFile(r.park.to, r.park.from);
    return RotationResult::Failed;
}

bool repairInstallation() { return plat::renameFile(PARKED_NAMES[0], MODULE_PROGRAM); }

}  // namespace toolbox
