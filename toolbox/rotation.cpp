// The module slots, their rotation by a link and a rename, and the repair.
#include "toolbox/rotation.h"

#include <sys/stat.h>
#include <unistd.h>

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

// Whether both names are one file (the same inode), as after a link.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    // Inode numbers are unique only within one device, so both numbers must agree. lstat compares
    // a symbolic link as itself, and a missing file on either side gives false.
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

const std::string KEEPS_DIAL = "; das Ziffernblatt bleibt, wie es ist.";

}  // namespace

// The system call refuses an existing target, so parking cannot overwrite a file that already has
// the parked name.
bool FileOps::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()) == 0; }

bool FileOps::rename(const std::string& from, const std::string& to) { return plat::renameFile(from, to); }

bool FileOps::remove(const std::string& path) { return plat::deleteFile(path); }

bool Presence::allParked() const { return !installedModule().has_value(); }

std::optional<size_t> Presence::installedModule() const {
    for (size_t i = 0; i < MODULE_COUNT; ++i)
        if (!parked[i]) return i;
    return std::nullopt;
}

Presence lookUpPresence() {
    Presence p;
    for (size_t i = 0; i < MODULE_COUNT; ++i) p.parked[i] = plat::fileExists(PARKED_NAMES[i]);
    p.companion = plat::fileExists(COMPANION_PROGRAM);
    return p;
}

std::string rotationLine(const Presence& found) {
    const std::optional<size_t> installed = found.installedModule();
    return installed ? ROTATION_LINES[*installed] : "";
}

std::optional<Rotation> rotationFor(const Presence& found) {
    const std::optional<size_t> installed = found.installedModule();
    if (!installed) return std::nullopt;
    // The order is a ring: with module 3 installed the next is (3 + 1) % 4 = 0. With module 0
    // installed, ziru.exe is parked under name 0 and the file with name 1 takes its place.
    const size_t next = (*installed + 1) % MODULE_COUNT;
    return Rotation{{MODULE_PROGRAM, PARKED_NAMES[*installed]}, {PARKED_NAMES[next], MODULE_PROGRAM}};
}

RotationResult rotate(const Rotation& r, FileOps& ops) {
    // This is tested before anything is changed, so a missing next module needs no undoing.
    if (!plat::fileExists(r.install.from)) return RotationResult::NextModuleMissing;
    // Without ziru.exe there is nothing to park; the next module is installed all the same.
    const bool parking = plat::fileExists(r.park.from);
    // The link must come before the rename. It gives the installed module a second name; the
    // rename then takes only the name ziru.exe away from it. Without the link the rename would
    // drop the module's last name and lose the file.
    if (parking && !ops.link(r.park.from, r.park.to)) return RotationResult::NotParked;
    if (ops.rename(r.install.from, r.install.to)) return RotationResult::Rotated;
    // The parked name is removed only if this call created it; ziru.exe still names the module, so
    // no content is lost.
    if (parking) ops.remove(r.park.to);
    return RotationResult::Failed;
}

RotationResult rotate(const Rotation& r) {
    FileOps ops;
    return rotate(r, ops);
}

std::string rotationMessage(RotationResult result, const Rotation& r) {
    switch (result) {
    case RotationResult::Rotated: break;
    case RotationResult::NextModuleMissing:
        return "Die Datei " + r.install.from + " fehlt" + KEEPS_DIAL + "\n Das installierte Uhrmodul wird wieder gestartet.";
    case RotationResult::NotParked:
        return "Das Uhrmodul kann nicht als " + r.park.to + " abgelegt werden" + KEEPS_DIAL +
               "\n Das installierte Uhrmodul wird wieder gestartet.";
    case RotationResult::Failed: return "Die Uhrmodule lassen sich nicht umbenennen" + KEEPS_DIAL;
    }
    // Rotated leaves the switch by its break and gets the empty text here.
    return "";
}

bool repairInstallation(FileOps& ops) {
    // A POSIX rename between two names of the same file does nothing and reports success. v.ex
    // would then stay, and the next start would again find all four modules parked, so the extra
    // name is removed instead.
    if (sameFile(PARKED_NAMES[0], MODULE_PROGRAM)) return ops.remove(PARKED_NAMES[0]);
    return ops.rename(PARKED_NAMES[0], MODULE_PROGRAM);
}

bool repairInstallation() {
    FileOps ops;
    return repairInstallation(ops);
}

}  // namespace toolbox
